/// The emergency room: an ambulance unloading, a stretcher pushed by touch, and the four first aids.
#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/emergency/ambulance.h"
#include "game/emergency/emergency_tutorial.h"
#include "game/emergency/first_aid.h"
#include "game/emergency/stretcher.h"
#include "game/items/medicine.h"
#include "game/items/medicine_manager.h"
#include "game/player/player_controller.h"
#include "game/staff/worker.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

const GalleryPage kEmergency("emergency", [](Studio& studio) {
  using enum MedicineType;
  std::string floor = ReadFile(ContentPath("../tests/floors/emergency.yaml")).value();
  // Cuts from this key to the end of the text, so it must come after everything the page needs. If
  // the key is absent, `erase` throws and the page stops.
  floor.erase(floor.find("levels:"));
  LaunchGame();
  RegisterFloor(ContentNode::Parse(floor));
  studio.Run(5);
  Find<EmergencyTutorialManager>()->UnlockObject();

  Thumb thumb;
  const Object& doctor = PlayerController::Instance()->object();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  const auto walk = [&](const Object& walker, Vec3 goal) { until([&] { return thumb.WalkTo(walker, goal); }); };
  const auto shootAfter = [&](float seconds, const std::string& name) {
    studio.Run(seconds);
    studio.Shoot("emergency_" + name);
  };
  // Replaces the whole list with one entry, so the next patient to be given a need can get no
  // other. It has to be called before that patient is made.
  const auto nextNeeds = [](MedicineType medicine) { MedicineManager::Instance()->m_EmergencyDiseasies = {medicine}; };

  walk(doctor, {11.6f, 0, -0.8f});
  // Set before the ambulance is put to work, because its first patient takes the need that stands
  // then.
  nextNeeds(Andrenaline);
  Find<AmbulanceCarManager>(Search::IncludeInactive)->Upgrade();
  shootAfter(2.05f, "unloading");
  // The times add up: this picture is 2.95 seconds after the upgrade.
  shootAfter(0.9f, "unloaded");

  // Kept as a reference, since the waits below watch its size grow as further stretchers arrive.
  const auto& stretchers = AiMedicalStretcherSpawner::Instance()->Stretchers();
  MedicalStretcherController& first = *stretchers.front();
  nextNeeds(SpecBandage);
  walk(doctor, first.Handle().Position());
  studio.Run(0.6f);
  // From here the thumb steers the stretcher and not the doctor, who has taken hold of its handle.
  walk(first.object(), {12.4f, 0, 5.5f});
  shootAfter(0, "pushing");
  // The comma makes the wait steer on each check but end on the second part: it is over when the
  // patient has left the stretcher, even if the goal was not reached.
  until([&] { return thumb.WalkTo(first.object(), {9.4f, 0, 9.5f}), !first.IsPacientPick(); });
  walk(doctor, {12.4f, 0, 7});

  for (Worker* worker : FindAll<Worker>(Search::IncludeInactive)) {
    if (worker->object().name == "porter") worker->Upgrade();
  }
  // Sets the last two needs in turn: the syrup once there are two stretchers and the shock once
  // there are three. With the two set earlier, that makes four different first aids.
  for (const MedicineType medicine : {SpecialSyrup, ElectricShock}) {
    const size_t count = medicine == SpecialSyrup ? 2 : 3;
    until([&] { return stretchers.size() >= count; });
    nextNeeds(medicine);
  }
  const auto& areas = DiagnozeZoneDoctorManager::Instance()->m_DiagnozeAreaList;
  until([&] { return std::ranges::all_of(areas, &DiagnozeArea::NeedsMedicine); });
  App().Resize({1500, 900});
  shootAfter(0.5f, "waiting");

  // The areas are given what they ask for within one step, so the treatments run together and the
  // next pictures show them at 1.7, 2.12 and 6.72 seconds.
  for (DiagnozeArea* area : areas) {
    area->TreatPatient(*MedicinePooler::Instance()->PopInAt(area->ReturnNeededMedicineType(), *area->m_AiMovePosition));
  }
  shootAfter(1.7f, "first_aid");
  shootAfter(0.42f, "first_aid_later");
  shootAfter(4.6f, "to_the_ward");
});

}  // namespace
}  // namespace bedside

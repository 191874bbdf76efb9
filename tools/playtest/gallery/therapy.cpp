/// The therapy rooms at work: a patient talked to on the couch, one asleep in a sleeping bed, and one in the brain
/// scanner and then in a bed of the scan room.
#include "game/rooms/therapy.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/patients/activity_spot.h"
#include "game/player/player_controller.h"
#include "game/rooms/bed_treatment.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

/// Opens the floor, fetches its medicine and serves the station until the bar is full.
template <class Station>
Station& Serve(Studio& studio, Thumb& thumb, const char* floor, const char* shot) {
  LaunchGame();
  // ReadFile returns an optional, so a floor file that cannot be read throws at value() instead of
  // leading to an empty floor.
  RegisterFloor(ContentNode::Parse(ReadFile(ContentPath(std::string("../tests/floors/") + floor)).value()));
  // The lookups below are dereferenced at once, so the floor needs this time to bring its player,
  // station and medicine into being.
  studio.Run(5);
  const PlayerController& player = *PlayerController::Instance();
  const Object& doctor = player.object();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  // The station may still be inactive at this point, hence the wider search; the pick up position
  // is looked for without it.
  Station& station = *Find<Station>(Search::IncludeInactive);
  const MedicinePickUpPosition& pills = *Find<MedicinePickUpPosition>();
  until([&] { return station.IsPacientReadyForDiagnoze(); });
  // WalkTo steers a little on each call and returns true on arrival, so it is the condition that
  // is polled as well as the action.
  until([&] { return thumb.WalkTo(doctor, pills.object().Position()); });
  // The doctor stays at the pick up until no slot is empty, and so sets off with a full load.
  until([&] { return !player.m_MedicineHolder->IsEmptySlot(); });
  until([&] { return thumb.WalkTo(doctor, station.object().Position() + Vec3(0.3f, 0, 0)); });
  // The picture is taken while the station is being served; the wait after it ends once the
  // station no longer reports a patient ready.
  studio.Run(1.2f);
  studio.Shoot(shot);
  until([&] { return !station.IsPacientReadyForDiagnoze(); });
  return station;
}

const GalleryPage kTherapy("therapy", [](Studio& studio) {
  Thumb thumb;
  // Serve takes this page's only picture, so its returned station is not needed.
  Serve<TherapyDiagnoze>(studio, thumb, "therapy.yaml", "therapy_couch");
});

const GalleryPage kSleep("sleep", [](Studio& studio) {
  Thumb thumb;
  SleepingTherapy& station = Serve<SleepingTherapy>(studio, thumb, "sleep.yaml", "sleep_station");
  const Object& doctor = PlayerController::Instance()->object();
  // The bed is reached through the station: from its first waiting position up to the parent, then
  // down to the treatment among the children. The list of positions must not be empty.
  auto& sleep =
      *station.m_WaitingMedicinePositions.front()->object().Parent()->GetInChildren<SleepingPatientTreatment>();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  // The bed has to become active before the doctor is sent to it, and the picture waits until the
  // patient is healthy.
  until([&] { return sleep.IsObjectActivate(); });
  until([&] { return thumb.WalkTo(doctor, sleep.ReturnAiMovingPosition()->Position()); });
  until([&] { return sleep.IsPatientHealthy(); });
  studio.Run(2);
  studio.Shoot("sleeping_bed");
});

const GalleryPage kBrainScan("brain_scan", [](Studio& studio) {
  Thumb thumb;
  BrainScanTherapy& scanner = Serve<BrainScanTherapy>(studio, thumb, "brain_scan.yaml", "brain_scanner");
  const Object& doctor = PlayerController::Instance()->object();
  auto& bed = *scanner.m_WaitingMedicinePositions.front()->object().Parent()->GetInChildren<PacientTreatment>();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  until([&] { return bed.IsObjectActivate(); });
  until([&] { return thumb.WalkTo(doctor, bed.ReturnAiMovingPosition()->Position()); });
  // Unlike the sleeping bed, this one is shot shortly after the doctor arrives, without waiting
  // for the patient to get well.
  studio.Run(0.3f);
  studio.Shoot("brain_scan_bed");
});

}  // namespace
}  // namespace bedside

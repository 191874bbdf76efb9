/// The child floor's other rooms at work: a child in a bed with its parent beside it, the dentist with the items laid
/// out, a child at play with the clown, and a patient on the ultrasound couch.
#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/items/medicine.h"
#include "game/patients/activity_spot.h"
#include "game/player/player_controller.h"
#include "game/rooms/child_diagnosis.h"
#include "game/rooms/child_therapy.h"
#include "game/rooms/dentist.h"
#include "game/rooms/ultrasound.h"
#include "game/staff/child_room_doctor.h"
#include "game/staff/station_doctor.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// Returns the text rather than a parsed floor, so that a page can edit it before it is opened.
std::string TestFloor(const std::string& name) {
  return ReadFile(ContentPath("../tests/floors/" + name + ".yaml")).value();
}

// Takes the floor's text, not its name. The five seconds let the game settle before a page looks
// for its objects.
void Open(Studio& studio, const std::string& floor) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(floor));
  studio.Run(5);
}

/// The doctor walks to just south of the spot, so that the camera shows it.
void LookAt(Studio& studio, Thumb& thumb, const Object& spot) {
  // The offset of 1.5 east and 2.5 south also keeps the doctor from standing on the spot itself.
  const Object& doctor = PlayerController::Instance()->object();
  studio.RunUntil([&] { return thumb.WalkTo(doctor, spot.Position() + Vec3(1.5f, 0, -2.5f)); });
}

/// As a nurse hands it over.
void Hand(IPatientTreatment& treatment, MedicineType type) {
  // The item starts one unit of height above the place where a worker would stand to hand it over.
  Medicine& item = *MedicinePooler::Instance()->ReturnMedicine(type);
  item.object().SetPosition(treatment.ReturnAiMovingPosition()->Position() + kUp);
  item.object().SetActive(true);
  // The treatment's count is raised before the item is given, so both calls are needed for one
  // item.
  treatment.IncreaseMedineGivedCount(type);
  treatment.GiveMedicineToPacient(item);
}

// Turns the diagnosis floor into one where the child needs a bed, by changing its text before it
// is opened.
const GalleryPage kChildBed("child_bed", [](Studio& studio) {
  std::string floor = TestFloor("child_diagnosis");
  // The length 19 is that of the text searched for, and must change with it. If the floor no
  // longer contains that text, `find` returns npos and `replace` throws, so the page stops instead
  // of showing the wrong room.
  floor.replace(floor.find("diseases: [KidPill]"), 19, "diseases: [KidPill1]");
  // The same kind of swap, 16 characters long; the new item is put in front and the rest of the
  // list stays.
  floor.replace(floor.find("unlocked: [Pill,"), 16, "unlocked: [KidPill1, Pill,");
  Open(studio, floor);
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  Find<AiChildRoomDoctorController>(Search::IncludeInactive)->Upgrade();
  ChildInChairPacientTreatment* bed = nullptr;
  for (ChildInChairPacientTreatment* each : FindAll<ChildInChairPacientTreatment>(Search::IncludeInactive)) {
    // Beds and chairs share one type, and this flag tells them apart. The floor must have a bed,
    // since the pointer is used right after the loop.
    if (!each->m_InChair) bed = each;
  }
  until([&] { return bed->IsObjectActivate(); });
  Thumb thumb;
  // Comes after the bed is in use, so the doctor's walk does not have to be timed against the
  // patient's.
  LookAt(studio, thumb, bed->object());
  studio.Run(1.5f);
  studio.Shoot("child_bed");
});

const GalleryPage kDentist("dentist", [](Studio& studio) {
  Open(studio, TestFloor("dentist"));
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  DentistOperationTreatment& chair = *Find<DentistOperationTreatment>(Search::IncludeInactive);
  DentistOperation& station = *Find<DentistOperation>(Search::IncludeInactive);
  Thumb thumb;
  LookAt(studio, thumb, chair.object());
  // The recipe is read further down, so there has to be an active patient in the chair first.
  until([&] { return chair.IsObjectActivate(); });
  studio.Run(1);
  studio.Shoot("dentist_family");
  // Hands over the whole recipe one item at a time: a line that needs two of a kind makes two
  // rounds, and each waits until the giving is over before the next item starts.
  for (const MedicineRequirement& line : chair.ReturnPacientRecept()->m_Medicine) {
    for (int i = 0; i < line.m_MedicineNeeded; ++i) {
      Hand(chair, line.m_MedicineType);
      until([&] { return !chair.IsMedicineGiving(); });
    }
  }
  until([&] { return station.IsPacientReadyForDiagnoze(); });
  studio.Run(0.5f);
  studio.Shoot("dentist_items");
  // The dentist is hired only after the picture of the items, so that he cannot begin while they
  // are still to be shown.
  Find<AiDiagnozeDoctor>(Search::IncludeInactive)->Upgrade();
  studio.Run(1.5f);
  studio.Shoot("dentist_at_work");
});

// Shows two moments of one visit: the clown at work at the station, then the child playing with
// the toy.
const GalleryPage kChildTherapy("child_therapy", [](Studio& studio) {
  Open(studio, TestFloor("child_therapy"));
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  AiChildRoomDoctorController& clown = *Find<AiChildRoomDoctorController>(Search::IncludeInactive);
  // Hired at the start, unlike the doctors on the dentist and ultrasound pages, because his work
  // has to run before the toy can be used.
  clown.Upgrade();
  ChildTherapyDiagnoze& station = *Find<ChildTherapyDiagnoze>(Search::IncludeInactive);
  ChildTherapyTreatment& toy = *Find<ChildTherapyTreatment>(Search::IncludeInactive);
  Thumb thumb;
  LookAt(studio, thumb, toy.object());
  // The patient being ready is not enough for the picture, so the clown's own state is awaited
  // next.
  until([&] { return station.IsPacientReadyForDiagnoze(); });
  // At work at his place, not on his way past the parent's chair.
  until([&] { return clown.State() == AiChildRoomDoctorController::AiOperationDoctorStates::Operate; });
  studio.Run(1);
  studio.Shoot("child_therapy_clown");
  until([&] { return toy.IsObjectActivate(); });
  // The clown brings bears; a child who wants cubes is given them as a nurse would.
  if (toy.ReturnPacientRecept()->StillNeeds(MedicineType::LetterCube)) Hand(toy, MedicineType::LetterCube);
  // Holds for both wishes: the bear that the clown brings and the cube handed over above.
  until([&] { return toy.IsPatientHealthy(); });
  studio.Run(2);
  studio.Shoot("child_therapy_play");
});

const GalleryPage kUltrasound("ultrasound", [](Studio& studio) {
  Open(studio, TestFloor("ultrasound"));
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  UltraSoundDiagnoze& scan = *Find<UltraSoundDiagnoze>(Search::IncludeInactive);
  Thumb thumb;
  LookAt(studio, thumb, scan.object());
  until([&] { return scan.IsPacientReadyForDiagnoze(); });
  // The doctor is hired once the patient is ready, so the picture falls a fixed 1.2 seconds after
  // he is taken on.
  Find<AiDiagnozeDoctor>(Search::IncludeInactive)->Upgrade();
  studio.Run(1.2f);
  studio.Shoot("ultrasound");
});

}  // namespace
}  // namespace bedside

/// The child diagnosis room at work: a family called in, the child examined by the doctor, then treated on a seat
/// with its parent beside it.
#include "game/rooms/child_diagnosis.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/items/medicine.h"
#include "game/patients/activity_spot.h"
#include "game/player/player_controller.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

const GalleryPage kChildDiagnosis("child_diagnosis", [](Studio& studio) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(ReadFile(ContentPath("../tests/floors/child_diagnosis.yaml")).value()));
  studio.Run(5);

  Thumb thumb;
  const Object& doctor = PlayerController::Instance()->object();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  ChildDiagnozeTreatment& item = *Find<ChildDiagnozeTreatment>(Search::IncludeInactive);
  ChildDiagnoze& station = *Find<ChildDiagnoze>(Search::IncludeInactive);
  ChildInChairPacientTreatment& seat = *Find<ChildInChairPacientTreatment>(Search::IncludeInactive);
  until([&] { return item.IsObjectActivate(); });
  studio.Run(1);
  studio.Shoot("child_diagnosis_family");

  // The bear is handed over as a nurse would.
  Medicine& bear = *MedicinePooler::Instance()->ReturnMedicine(MedicineType::TeddyBear);
  bear.object().SetPosition(item.ReturnAiMovingPosition()->Position() + kUp);
  bear.object().SetActive(true);
  item.GiveMedicineToPacient(bear);
  until([&] { return station.IsPacientReadyForDiagnoze(); });
  until([&] { return thumb.WalkTo(doctor, station.object().Position()); });
  studio.Run(0.8f);
  studio.Shoot("child_diagnosis_examining");
  until([&] { return seat.IsObjectActivate(); });
  until([&] { return thumb.WalkTo(doctor, seat.object().Position() + Vec3(0, 0, -2.5f)); });
  studio.Run(1);
  studio.Shoot("child_diagnosis_seat");
});

}  // namespace
}  // namespace bedside

/// The births at work: a mother brought up for her delivery, her blanket laid out, the delivery, mother and newborn on
/// their stretchers, the newborn fed in its cot, and the mother going home with her baby in her arms.
#include "game/rooms/births.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "engine/navigation/nav_agent.h"
#include "game/emergency/stretcher.h"
#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/player/player_controller.h"
#include "game/rooms/mothers.h"
#include "game/staff/worker.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

const GalleryPage kBirths("births", [](Studio& studio) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(ReadFile(ContentPath("../tests/floors/births.yaml")).value()));
  studio.Run(3);

  Thumb thumb;
  const Object& doctor = PlayerController::Instance()->object();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  const auto goTo = [&](Vec3 place) { until([&] { return thumb.WalkTo(doctor, place); }); };
  ChildBirthOperation& station = *Find<ChildBirthOperation>(Search::IncludeInactive);
  OperationChildBirthTreatment& preparation = *Find<OperationChildBirthTreatment>(Search::IncludeInactive);
  auto& newborn = *Find<BornChiltPatientTreatment>(Search::IncludeInactive);
  auto& reunion = *Find<WomenWaitingChildPatientTreatment>(Search::IncludeInactive);
  for (Worker* worker : FindAll<Worker>(Search::IncludeInactive)) worker->Upgrade();

  // Beside the delivery bed, to see her come in and her blanket laid out by the nurse.
  goTo(station.object().Position() + Vec3(2, 0, -3));
  until([&] { return preparation.IsObjectActivate(); });
  studio.Shoot("births_arriving");
  until([&] { return station.IsPacientReadyForDiagnoze(); });
  studio.Run(1.5f);
  studio.Shoot("births_delivering");
  until([&] { return station.MotherStretcher() && station.MotherStretcher()->IsPickUpOpen(); });
  studio.Shoot("births_stretchers");

  // In the nursery, the newborn fed in its cot; then its mother by her bed, going home with it.
  goTo(newborn.object().Position() + Vec3(-1, 0, -3));
  until([&] { return newborn.IsObjectActivate(); });
  studio.Run(2);
  studio.Shoot("births_newborn");
  goTo(reunion.object().Position() + Vec3(1, 0, -3));
  until([&] { return reunion.IsObjectActivate(); });
  studio.Run(0.8f);
  studio.Shoot("births_waiting");
  // Her baby's cradle opens for her, with its picture on the pad.
  const ChildSpawnerController& cradle = *Find<ChildSpawnerController>(Search::IncludeInactive);
  until([&] { return cradle.m_PickUp->object().IsActive(); });
  // Before the nurse can fetch it.
  PlayerController& player = *PlayerController::Instance();
  player.m_NavMeshAgent->SetEnabled(false);
  player.object().SetPosition(cradle.m_PickUp->object().Position() + Vec3(0, 0, -3));
  player.m_NavMeshAgent->SetEnabled(true);
  studio.Run(0.6f);
  studio.Shoot("births_cradle");
  AiPatientController* mother = reunion.m_AiPatientActivitie->ReturnAiController();
  until([&] { return reunion.IsPatientHealthy(); });
  studio.Run(1.2f);
  if (mother) goTo(mother->object().Position() + Vec3(0, 0, -3));
  studio.Shoot("births_reunion");
});

}  // namespace
}  // namespace bedside

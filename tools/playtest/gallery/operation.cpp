/// The operation room at work: a patient brought up on a stretcher, its items laid out, the operation, and a hard
/// patient lifted off the table for an after-operation bed.
#include "game/rooms/operation.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/emergency/stretcher.h"
#include "game/items/medicine.h"
#include "game/player/player_controller.h"
#include "game/rooms/elevator_patients.h"
#include "game/staff/surgeon.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

/// Lays every missing item out, as a carrier would.
void LayOut(Studio& studio, Treatment& treatment) {
  for (MedicineRequirement& line : treatment.ReturnPacientRecept()->m_Medicine) {
    while (line.Missing() > 0) {
      Medicine& item = *MedicinePooler::Instance()->ReturnMedicine(line.m_MedicineType);
      item.object().SetPosition(treatment.ReturnAiMovingPosition()->Position() + kUp);
      item.object().SetActive(true);
      treatment.IncreaseMedineGivedCount(line.m_MedicineType);
      treatment.GiveMedicineToPacient(item);
      studio.Run(0.6f);
    }
  }
}

const GalleryPage kOperation("operation", [](Studio& studio) {
  LaunchGame();
  std::string floor = ReadFile(ContentPath("../tests/floors/operation.yaml")).value();
  floor.replace(floor.find("diseases: [Bandage]"), 19, "diseases: []");
  RegisterFloor(ContentNode::Parse(floor));
  studio.Run(3);

  Thumb thumb;
  const Object& doctor = PlayerController::Instance()->object();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  PatientOperation& station = *Find<PatientOperation>(Search::IncludeInactive);
  OperationTreatment& preparation = *Find<OperationTreatment>(Search::IncludeInactive);
  // From beside the table, to see the stretcher come in; then on the pad once the items are laid out.
  until([&] { return thumb.WalkTo(doctor, station.object().Position() + Vec3(2, 0, -2)); });
  until([&] { return !Find<AiPatientReceiverSpawner>()->Porters().empty(); });
  studio.Run(2);
  studio.Shoot("operation_arriving");
  until([&] { return preparation.IsObjectActivate(); });
  if (!preparation.IsObjectActivate()) return;
  LayOut(studio, preparation);
  studio.Shoot("operation_laid_out");
  until([&] { return thumb.WalkTo(doctor, station.object().Position()); });
  studio.Run(0.8f);
  studio.Shoot("operation_working");
  until([&] { return station.RecoveryStretcher() && station.RecoveryStretcher()->IsPickUpOpen(); });
  studio.Shoot("operation_recovery_stretcher");

  // The surgeon takes the next while the doctor wheels the stretcher off.
  auto& surgeon = *Find<AiOperationRoomDoctorController>(Search::IncludeInactive);
  surgeon.Upgrade();
  until([&] { return thumb.WalkTo(doctor, station.RecoveryStretcher()->Handle().Position()); });
  until([&] { return preparation.IsObjectActivate(); });
  if (!preparation.IsObjectActivate()) return;
  LayOut(studio, preparation);
  until([&] { return surgeon.State() == AiOperationRoomDoctorController::AiOperationDoctorStates::Operate; });
  studio.Run(0.8f);
  studio.Shoot("operation_surgeon");
});

}  // namespace
}  // namespace bedside

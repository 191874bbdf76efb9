/// The child-room doctor brings a child the item that its spot waits for, from one stand, and serves the spot's
/// station; the clown does the same in the child therapy room, with toys.
#pragma once

#include <vector>

#include "game/staff/errand.h"
#include "game/staff/station_doctor.h"

namespace bedside {

class IMedicineMachine;
class IPatientTreatment;
struct OverrideSet;

enum class ChildRoomStep {
  FindPatientTreatment,
  GoTakeMedicine,
  GiveMedicine,
  FindDiagnozeSpot,
  GoOperate,
  Operate,
  Upgrade,
  idle,
};

class AiChildRoomDoctorController final
    : public ErrandWorker<AiChildRoomDoctorController, ChildRoomStep, Serving<Carrier>> {
 public:
  using AiOperationDoctorStates = ChildRoomStep;
  /// A station and the place where its child takes an item.
  struct IDiagnozeSpot {
    IMedicineMachine* m_MedicineMachine = nullptr;
    IPatientTreatment* m_PatientTreatment = nullptr;
  };

  AiChildRoomDoctorController()
      : ErrandWorker(
            {.scope = Scope::CHILD_DOCTOR, .global = kWork, .local = kWork, .buffed = kWalk | kWork, .atStart = false},
            kJob, Step::FindDiagnozeSpot) {}

  std::vector<IDiagnozeSpot> m_MedicineMachines;               ///< In order of priority.
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;  ///< Offers what the children need.
  const OverrideSet* m_AnimationDefault = nullptr;             ///< Put on before he serves; optional.

 private:
  std::string Activity() const override;
  void Arrive(IMedicineMachine& station) override;
  void FindStation();
  void FindChild();
  void Fetch();
  void Give();
  void GoToStation() { StartServing(*m_SelectedMedicineMachine, true, Step::Operate); }
  void ServeStation() { Serve(*m_SelectedMedicineMachine, true, Step::FindDiagnozeSpot); }

  static constexpr const char* kWaiting = "waiting for a child";
  static constexpr std::array<Row, 8> kJob = {{
      {Step::FindPatientTreatment, &AiChildRoomDoctorController::FindChild, kWaiting},
      {Step::GoTakeMedicine, &AiChildRoomDoctorController::Fetch, ""},
      {Step::GiveMedicine, &AiChildRoomDoctorController::Give, "bringing a child what it needs"},
      {Step::FindDiagnozeSpot, &AiChildRoomDoctorController::FindStation, kWaiting},
      {Step::GoOperate, &AiChildRoomDoctorController::GoToStation, "walking to a child"},
      {Step::Operate, &AiChildRoomDoctorController::ServeStation, "examining a child"},
      {Step::Upgrade, &AiChildRoomDoctorController::Wait, kWaiting},
      {Step::idle, &AiChildRoomDoctorController::Wait, kWaiting},
  }};

  IPatientTreatment* m_SelectedPatientDiagnozeTreatment = nullptr;
  IMedicineMachine* m_SelectedMedicineMachine = nullptr;
};

}  // namespace bedside

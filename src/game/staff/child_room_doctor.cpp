#include "game/staff/child_room_doctor.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/rooms/station.h"
#include "game/rooms/treatment_contract.h"

namespace bedside {

namespace {

using enum AiChildRoomDoctorController::AiOperationDoctorStates;

/// After a hand-over, before he turns to the station.
constexpr float kAfterGivingSeconds = 0.5f;

}  // namespace

void AiChildRoomDoctorController::Work() {
  switch (m_AiWareHouseStates) {
    case FindDiagnozeSpot: return FindStation();
    case FindPatientTreatment: return FindChild();
    case GoTakeMedicine: return Fetch();
    case GiveMedicine: return Give();
    case GoOperate:
      if (!MovoToTarget()) return;
      if (m_AnimationDefault) m_Animator->SetOverrides(m_AnimationDefault);
      m_Animator->SetBool("StartOperate", true);
      m_SelectedMedicineMachine->ActivateOperationEffect();
      m_AiWareHouseStates = Operate;
      return;
    case Operate:
      m_SelectedMedicineMachine->ClientService(m_PacientServiceSpeed * Time::Delta());
      if (m_SelectedMedicineMachine->IsPacientReadyForDiagnoze()) return;
      m_Animator->SetBool("StartOperate", false);
      m_SelectedMedicineMachine->DisableOperationEffect();
      m_AiWareHouseStates = FindDiagnozeSpot;
      return;
    case AiOperationDoctorStates::Upgrade:
    case idle: return;
  }
}

std::string AiChildRoomDoctorController::Activity() const {
  switch (m_AiWareHouseStates) {
    case GoTakeMedicine: return "fetching " + std::string(NameOf(m_MedicinePickUpPosition->ReturnType()));
    case GiveMedicine: return "bringing a child what it needs";
    case GoOperate: return "walking to a child";
    case Operate: return "examining a child";
    default: return "waiting for a child";
  }
}

void AiChildRoomDoctorController::Go(AiOperationDoctorStates state, const Object* target) {
  m_AiWareHouseStates = state;
  m_Target = target;
}

void AiChildRoomDoctorController::FindStation() {
  WalkHome();
  for (const IDiagnozeSpot& spot : m_MedicineMachines) {
    if (!spot.m_MedicineMachine->IsPacientReadyForDiagnoze()) continue;
    m_SelectedMedicineMachine = spot.m_MedicineMachine;
    return Go(GoOperate, m_SelectedMedicineMachine->ReturnAiMovingPosition());
  }
  m_AiWareHouseStates = FindPatientTreatment;
}

void AiChildRoomDoctorController::FindChild() {
  WalkHome();
  if (!m_MedicinePickUpPosition) {
    m_AiWareHouseStates = FindDiagnozeSpot;
    return;
  }
  const MedicineType kind = m_MedicinePickUpPosition->ReturnType();
  for (const IDiagnozeSpot& spot : m_MedicineMachines) {
    IPatientTreatment& place = *spot.m_PatientTreatment;
    if (!place.IsObjectActivate() || place.IsMedicineGiving()) continue;
    // He brings only the kind of his stand, so a child who waits for another kind is left to the others: given his,
    // it would hold the place for good.
    const PacientTreatmentRecept* recipe = place.ReturnPacientRecept();
    if (!recipe || !recipe->StillNeeds(kind)) continue;
    m_SelectedPatientDiagnozeTreatment = &place;
    m_SelectedMedicineMachine = spot.m_MedicineMachine;
    if (IsCarrying()) return Go(GiveMedicine, place.ReturnAiMovingPosition());
    return Go(GoTakeMedicine, m_MedicinePickUpPosition->m_AiMovePosition);
  }
  m_AiWareHouseStates = FindDiagnozeSpot;
}

void AiChildRoomDoctorController::Fetch() {
  if (m_SelectedPatientDiagnozeTreatment->IsPatientHealthy()) return Go(FindDiagnozeSpot);
  if (!MovoToTarget() || IsPickingUp()) return;
  PickUp(*m_MedicinePickUpPosition,
         [this] { Go(GiveMedicine, m_SelectedPatientDiagnozeTreatment->ReturnAiMovingPosition()); });
}

void AiChildRoomDoctorController::Give() {
  if (m_SelectedPatientDiagnozeTreatment->IsPatientHealthy()) return Go(FindDiagnozeSpot);
  if (!MovoToTarget()) return;
  // The place records what it is given, so he does not.
  if (Medicine* item = Unload(m_MedicinePickUpPosition->ReturnType())) {
    m_SelectedPatientDiagnozeTreatment->GiveMedicineToPacient(*item);
  }
  m_AiWareHouseStates = idle;
  After(kAfterGivingSeconds, [this] {
    if (m_AiWareHouseStates != idle) return;
    Go(GoOperate, m_SelectedMedicineMachine->ReturnAiMovingPosition());
  });
}

}  // namespace bedside

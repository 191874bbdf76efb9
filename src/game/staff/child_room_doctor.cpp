#include "game/staff/child_room_doctor.h"

#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/rooms/treatment_contract.h"

namespace bedside {

namespace {

using enum ChildRoomStep;

/// After a hand-over, before he turns to the station.
constexpr float kAfterGivingSeconds = 0.5f;

}  // namespace

std::string AiChildRoomDoctorController::Activity() const {
  if (State() == GoTakeMedicine) return "fetching " + std::string(NameOf(m_MedicinePickUpPosition->ReturnType()));
  return ErrandWorker::Activity();
}

void AiChildRoomDoctorController::Arrive(IMedicineMachine& /*station*/) {
  if (m_AnimationDefault) m_Animator->SetOverrides(m_AnimationDefault);
}

void AiChildRoomDoctorController::FindStation() {
  WalkHome();
  for (const IDiagnozeSpot& spot : m_MedicineMachines) {
    if (!spot.m_MedicineMachine->IsPacientReadyForDiagnoze()) continue;
    m_SelectedMedicineMachine = spot.m_MedicineMachine;
    return Go(GoOperate, m_SelectedMedicineMachine->ReturnAiMovingPosition());
  }
  Switch(FindPatientTreatment);
}

void AiChildRoomDoctorController::FindChild() {
  WalkHome();
  if (!m_MedicinePickUpPosition) return Switch(FindDiagnozeSpot);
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
  Switch(FindDiagnozeSpot);
}

void AiChildRoomDoctorController::Fetch() {
  FetchFor(m_SelectedPatientDiagnozeTreatment, *m_MedicinePickUpPosition, GiveMedicine, FindDiagnozeSpot);
}

void AiChildRoomDoctorController::Give() {
  if (m_SelectedPatientDiagnozeTreatment->IsPatientHealthy()) return Go(FindDiagnozeSpot);
  if (!MovoToTarget()) return;
  // The place records what it is given, so he does not.
  Hand(*m_SelectedPatientDiagnozeTreatment, m_MedicinePickUpPosition->ReturnType(), Tally::ByTaker);
  Switch(idle);
  After(kAfterGivingSeconds, [this] {
    if (State() != idle) return;
    Go(GoOperate, m_SelectedMedicineMachine->ReturnAiMovingPosition());
  });
}

}  // namespace bedside

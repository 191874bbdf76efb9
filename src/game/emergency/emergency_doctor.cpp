/*
 * Steps the doctor through claiming a patient, fetching the medicine and handing it over. Somebody
 * else may treat the patient at any moment, so both walking states check the need again before
 * they go on. Medicine already in hand is redirected to another patient who needs it, or taken to
 * the bin if there is none.
 */
#include "game/emergency/emergency_doctor.h"

#include "game/emergency/first_aid.h"
#include "game/items/pick_up_position.h"
#include "game/items/trash.h"

namespace bedside {

using State = AIEmergencyDoctorController::AiPatientReceiverStates;

AIEmergencyDoctorController::AIEmergencyDoctorController()
    : Carrier({.pace = Pace::EveryPhysicsStep,
               .scope = Scope::EMERGENCY_DOCTOR,
               .global = kWalk,
               .local = kWalk,
               .saved = true,
               .hireBurst = true}) {}

void AIEmergencyDoctorController::Work() {
  switch (m_AiPacientReceiverStates) {
    case State::FindPatientInDiagnozeZone: return FindPatient();
    case State::TakeMedicine: return TakeMedicine();
    case State::GiveMedicineToPatient: return GiveMedicine();
    case State::DropMedicine:
      // Throwing away is tried only after he has arrived, and he stays in this state until it
      // succeeds.
      if (MovoToTarget() && ThrowAwayOne()) Enter(State::FindPatientInDiagnozeZone, nullptr);
  }
}

std::string AIEmergencyDoctorController::Activity() const {
  if (m_AiPacientReceiverStates == State::FindPatientInDiagnozeZone) return "waiting for a patient";
  if (m_AiPacientReceiverStates == State::DropMedicine) return "going to the bin";
  return (m_AiPacientReceiverStates == State::TakeMedicine ? "fetching " : "bringing ") +
         std::string(NameOf(m_MedicineType));
}

void AIEmergencyDoctorController::Enter(State state, const Object* target) {
  m_AiPacientReceiverStates = state;
  m_Target = target;
}

// The type is compared as well, because the slot may by now hold a different patient with a
// different need.
bool AIEmergencyDoctorController::IsStillNeeded() const {
  return m_DiagnozeArea->NeedsMedicine() && m_DiagnozeArea->ReturnNeededMedicineType() == m_MedicineType;
}

void AIEmergencyDoctorController::FindPatient() {
  WalkHome();
  DiagnozeZoneDoctorManager& room = *DiagnozeZoneDoctorManager::Instance();
  // This also claims the patient, and gives only one whose medicine has an active pick-up spot, so
  // the spot found below is not null.
  m_DiagnozeArea = room.ReturnDiagnozeArea();
  if (!m_DiagnozeArea) return;
  m_MedicineType = m_DiagnozeArea->ReturnNeededMedicineType();
  m_MedicinePickUpPosition = room.ReturnMedicinePickUpPosition(m_MedicineType);
  Enter(State::TakeMedicine, m_MedicinePickUpPosition->m_AiMovePosition);
}

void AIEmergencyDoctorController::TakeMedicine() {
  // Once a pick-up has begun, only its callback may change the state. If the need lapses
  // meanwhile, GiveMedicine deals with it.
  if (IsPickingUp()) return;
  if (!IsStillNeeded()) return Enter(State::FindPatientInDiagnozeZone, nullptr);
  if (!MovoToTarget()) return;
  PickUp(*m_MedicinePickUpPosition, [this] { Enter(State::GiveMedicineToPatient, m_DiagnozeArea->m_AiMovePosition); });
}

void AIEmergencyDoctorController::GiveMedicine() {
  if (!IsStillNeeded()) {
    m_DiagnozeArea = DiagnozeZoneDoctorManager::Instance()->ReturnDiagnozeArea(m_MedicineType);
    if (!m_DiagnozeArea) return Enter(State::DropMedicine, m_TrashBox->ReturnAiMovePosition());
    // Only the target changes, so he turns towards the new patient within the same step.
    m_Target = m_DiagnozeArea->m_AiMovePosition;
  }
  if (!MovoToTarget()) return;
  // This state is entered only from the pick-up callback, so he has the medicine to unload.
  m_DiagnozeArea->TreatPatient(*Unload(m_MedicineType));
  Enter(State::FindPatientInDiagnozeZone, nullptr);
}

}  // namespace bedside

/*
 * Takes a bed through its free state: it is offered to the bed manager, receives a patient from a
 * stretcher and switches its object off once the patient has settled. ActivateEmptyBed starts the
 * round again. The flag m_IsFreeBed keeps the first frame from offering a bed that
 * ActivateEmptyBed has already offered.
 */
#include "game/rooms/empty_bed.h"

#include "engine/animation/animator.h"
#include "game/items/rug_plane.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/bed_manager.h"

namespace bedside {

void EmptyBed::OnFirstFrame() {
  if (m_IsFreeBed) Offer();
}

void EmptyBed::ActivateEmptyBed() {
  object().SetActive(true);
  m_IsAiComing = m_PlayerUsingBed = false;
  m_CanPlayerUseBed = true;
  Offer();
}

bool EmptyBed::IsEmpty() const { return IsObjectActivate() && !m_AiPatientActivitie->IsUsingEnvironment(); }

void EmptyBed::Offer() {
  m_IsFreeBed = false;
  if (!m_ChildBed) PatientBedManager::Instance()->AddEmptyBed();
}

void EmptyBed::SetBedActivitieToAiCharacter(AiPatientController& patient) {
  constexpr float kLiftHeight = 1, kLiftSeconds = 1.5f;
  patient.SetInterenctiveEmergencyPatient(*m_AiPatientActivitie, true);
  m_AiPatientActivitie->EnvironmentUsingStarts(patient);
  if (m_Animator) m_Animator->SetTrigger("MoveInBed");

  const Object& start = m_AiPatientActivitie->ReturnInteractivePosition();
  tween::Kill(patient.object());
  tween::LocalJump(patient.object(), start.LocalPosition(), kLiftHeight, 1, kLiftSeconds).SetEase(Ease::OutQuad);
  // The turn lasts as long as the jump, so its end means that the patient is in place.
  tween::LocalRotate(patient.object(), start.LocalRotation(), kLiftSeconds).OnComplete([this, &patient] {
    FinishMovingIn(patient);
  });
}

// Prescribes by the bed's own severity, not the patient's. Switching the object off at the end
// makes IsEmpty false, whatever the activity spot reports.
void EmptyBed::FinishMovingIn(AiPatientController& patient) {
  patient.SetRecept(m_Recept->ReturnRecept(m_ReceptDeseaseType));
  patient.FollowRecept(false);
  patient.SetPositionLabel(m_AiPatientActivitie->m_ReceptSpotLabel->Position());
  m_ActivatePatientTreatment();
  object().SetActive(false);
  if (m_Animator) m_Animator->SetTrigger("MoveInBedEnd");
}

void EmptyBed::ActivateRugPlane() { m_RugPlane->SetLit(true); }

void EmptyBed::DiActivateRugPlane() { m_RugPlane->SetLit(false); }

void EmptyBed::ResetRugPlane() { m_RugPlane->ResetRugPlane(); }

}  // namespace bedside

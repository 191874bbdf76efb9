/*
 * Carries a bed's request through to a patient lying in it. The bed asks the spawner, which after
 * a delay takes a patient, a porter and a stretcher, and gives the porter the stretcher and the
 * bed. From then on the porter's OnFrame drives the trip; on arrival Push calls back into the bed,
 * whose lift ends in MovedIn. The patient travels as the controller of the stretcher's activity
 * spot, which is how Push finds it again. ActivateEmptyBed closes the circle with a new request.
 */
#include "game/rooms/elevator_patients.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "game/foundation/game_manager.h"
#include "game/items/medicine_manager.h"
#include "game/patients/activity_spot.h"
#include "game/patients/ai_mover.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/bedside_devices.h"
#include "game/rooms/elevator_doors.h"
#include "game/rooms/stretcher_contract.h"

namespace bedside {

namespace {

using State = AiOperatintPatientReceiver::AiPatientReceiverStates;

constexpr float kLiftHeight = 1, kLiftSeconds = 1.5f;
constexpr float kBackRadius = 0.5f;

}  // namespace

void ElevatorBed::OnFirstFrame() { Request(); }

void ElevatorBed::Request() { m_AiOperatingPatientSpawner->SpawnOperatingPatient(*this); }

void ElevatorBed::ActivateEmptyBed() {
  object().SetActive(true);
  Request();
  SwitchMonitors(false);
}

void ElevatorBed::SwitchMonitors(bool on) const {
  for (LifeMonitor* monitor : m_LifeMonitor) on ? monitor->ActivateMonitor() : monitor->DiActivateMonitor();
}

void ElevatorBed::SetBedActivitieToAiCharacter(AiPatientController& patient) {
  patient.SetInterenctiveEmergencyPatient(*m_AiPatientActivitie, true);
  m_AiPatientActivitie->EnvironmentUsingStarts(patient);
  const Object& start = m_AiPatientActivitie->ReturnInteractivePosition();
  // Stops tweens still running on the patient, which would pull against the lift.
  tween::Kill(patient.object());
  // The targets are local, so the patient must by now share a parent with the interactive
  // position. Jump and turn both last 1.5 seconds, so the end of the turn stands for the end of
  // both.
  tween::LocalJump(patient.object(), start.LocalPosition(), kLiftHeight, 1, kLiftSeconds).SetEase(Ease::OutQuad);
  tween::LocalRotate(patient.object(), start.LocalRotation(), kLiftSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([this, &patient] { MovedIn(patient); });
}

// The treatment starts last, when the blanket, the prescription and the label position are already
// set.
void EmptyOperationBed::MovedIn(AiPatientController& patient) {
  SwitchMonitors(true);
  ShowBlankets(m_SurgaryBlanket, patient.ReturnDeseasesType(), true);
  patient.SetRecept(m_Recept->ReturnRecept(patient.ReturnDeseasesType()));
  patient.FollowRecept(false);
  patient.SetPositionLabel(m_AiPatientActivitie->m_ReceptSpotLabel->Position());
  m_OperationTreatment->ActivatePacientTreatment();
}

// The porter returned, new or reused, is still inactive and so still counts as free. The caller
// has to activate it before asking again, or it gets the same one twice.
AiOperatintPatientReceiver& AiPatientReceiverSpawner::CreateCharacter() {
  for (AiOperatintPatientReceiver* porter : m_AiOperatingControllerList) {
    if (!porter->object().IsActive()) return *porter;
  }
  return *m_AiOperatingControllerList.emplace_back(&m_AiOperatingPatientReceiver());
}

// Shuffles by sorting on random keys, then takes the first kind that is either just introduced or
// unlocked. The introduced kind has no priority: when an unlocked one stands before it, that one
// is returned and the introduction stays pending for a later call.
OperationDeseasesTypes AiOperatingPatientSpawner::ReturnDeseasesType() const {
  std::vector<std::pair<float, OperationDeseasesTypes>> keyed;
  for (const OperationDeseasesTypes& kind : m_DeseasesTypes) keyed.emplace_back(Random::Value(), kind);
  std::ranges::stable_sort(keyed, {}, &std::pair<float, OperationDeseasesTypes>::first);
  std::optional<MedicineType>& introduced = GameManager::Instance()->m_IntriduceMedicineIndex;
  for (const auto& [key, kind] : keyed) {
    // An empty optional matches no kind. The reset uses the introduction up, which changes the
    // game manager although this method is const.
    if (introduced == kind.m_MedicineType) {
      introduced.reset();
      return kind;
    }
    if (MedicineManager::Instance()->IsMedicine(kind.m_MedicineType)) return kind;
  }
  return m_DeseasesTypes.front();
}

// The delay holds five seconds for each request still waiting, and Spawn takes them off again.
// Three beds asking at once wait 0, 5 and 10 seconds and leave the delay at 15; their three spawns
// bring it back to 0.
void AiOperatingPatientSpawner::SpawnOperatingPatient(ElevatorBed& bed) {
  After(delay, [this, &bed] { Spawn(bed); });
  delay += kSpacingSeconds;
}

void AiOperatingPatientSpawner::Spawn(ElevatorBed& bed) {
  const ElevatorOutInPositions& elevator = *ElevatorOutInPositions::Instance();
  AiPatientCharacterSpawner& pool = *AiPatientCharacterSpawner::Instance();
  AiPatientController& patient = m_Takes ? pool.CreateCharacter(m_Takes) : pool.CreateCharacter();
  AiOperatintPatientReceiver& porter = m_AiPatientReceiverSpawner->CreateCharacter();
  // It leaves by the cabin, as it came, and may take one more thing on its way out.
  patient.OnActivateObject(*elevator.m_OutMovePosition, *elevator.m_InMovePosition);
  const OperationDeseasesTypes kind = ReturnDeseasesType();
  patient.OnDeseaseActivateCharacter(kind.m_MedicineType, kind.m_DeseasesType);

  PatientStretcher& stretcher = PatientStretcher::Take(MedicalStretcherType::Orange);
  aiPatienMedicalStretcherActivity = stretcher.m_AiPatientActivitie;
  stretcher.object().PlaceAt(*elevator.m_OutMovePosition);
  stretcher.object().SetActive(true);
  aiPatienMedicalStretcherActivity->EnvironmentUsingStarts(patient);
  patient.SetInterenctiveEmergencyPatient(*aiPatienMedicalStretcherActivity, false);

  // The handle is read after the stretcher has been placed, so the porter starts at the elevator
  // and not where the stretcher stood before.
  porter.object().PlaceAt(stretcher.Handle());
  porter.ActivatePatientReceiver(stretcher, bed);
  delay = std::max(delay - kSpacingSeconds, 0.f);
}

// A reused porter comes here in the MoveBack state, so the state is set anew. Its own agent is off
// during the push, because the stretcher's agent does the driving.
void AiOperatintPatientReceiver::ActivatePatientReceiver(PatientStretcher& stretcher, ElevatorBed& bed) {
  object().SetActive(true);
  m_AiMover->m_NavMeshAgent->SetEnabled(false);
  m_PatientInMedicalStretcher = &stretcher;
  m_EmptyOperationBed = &bed;
  m_Animator->SetOverrides(m_PushMedicalStretcherOverrideController);
  stretcher.GripByPorter(object());
  m_AiPacientReceiverStates = State::MoveInOperationZone;
}

void AiOperatintPatientReceiver::OnFrame() {
  m_AiPacientReceiverStates == State::MoveInOperationZone ? Push() : WalkBack();
}

void AiOperatintPatientReceiver::Push() {
  PatientStretcher& stretcher = *m_PatientInMedicalStretcher;
  // The porter's own agent is off, so its walk is animated from the stretcher's speed.
  m_AiMover->UpdateAnimator(stretcher.Agent().Velocity());
  if (stretcher.IsGripping()) return;
  const bool hurried = *m_IsRushHour && (*m_IsRushHour)();
  if (!stretcher.RollTo(*m_EmptyOperationBed->m_AiMovePosition, hurried)) return;
  // Fetched before the stretcher is reset, as the bed needs the patient afterwards.
  AiPatientController& patient = *stretcher.m_AiPatientActivitie->ReturnAiController();
  stretcher.DisableMedicalController();
  stretcher.ResetMedicalStretcher();
  std::exchange(m_EmptyOperationBed, nullptr)->SetBedActivitieToAiCharacter(patient);
  m_PatientInMedicalStretcher = nullptr;
  m_AiMover->m_NavMeshAgent->SetEnabled(true);
  m_Animator->SetOverrides(m_DefaultOverrideController);
  m_Target = ElevatorOutInPositions::Instance()->m_InMovePosition;
  m_AiPacientReceiverStates = State::MoveBack;
}

// Without a target the porter switches off at once. Its inactive object is what makes
// CreateCharacter hand it out again.
void AiOperatintPatientReceiver::WalkBack() {
  if (m_Target && !m_AiMover->Approach(*m_Target, kBackRadius)) return;
  m_Target = nullptr;
  m_AiMover->m_NavMeshAgent->SetEnabled(false);
  object().SetActive(false);
}

}  // namespace bedside

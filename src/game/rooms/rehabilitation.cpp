#include "game/rooms/rehabilitation.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_emitter.h"
#include "game/items/medicine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"

namespace bedside {

namespace {

constexpr float kArrivalRadius = 0.5f;
constexpr float kLookAgainSeconds = 1;
/// From reaching the bed until the cast comes off, and from then until the prescription.
constexpr float kCastOffSeconds = 1;
constexpr float kPrescriptionSeconds = 3;
/// Real seconds of an exercise done in place.
constexpr float kExerciseSeconds = 5;
/// The walk between the bars, in game time, and when on it the patient starts to step off.
constexpr float kWalkSeconds = 5;
constexpr float kStepOffSeconds = 3.5f;
constexpr int kTrainingFee = 20;

Routine UntilNear(const AiPatientController& patient, const AiPatientActivitie& spot) {
  while (Distance(patient.object(), spot.ReturnInteractivePosition()) > kArrivalRadius) co_await NextFrame();
}

}  // namespace

void GypsumRebilitationManager::OnEnable() {
  for (RebilitationTreatment* treatment : m_RebilitationTreatment) {
    Listen(treatment->m_HealthyPacient, &GypsumRebilitationManager::ActivateSpawnAfterHealhyPacient);
  }
}

void GypsumRebilitationManager::OnFirstFrame() {
  RoomManager::OnFirstFrame();
  StartRoutine(MoveIntoDiagnoze());
}

AiPatientActivitie* GypsumRebilitationManager::ReturnEmptyBed() const {
  for (AiPatientActivitie* bed : m_PacientDiagnozeZone) {
    if (bed->IsFree()) return bed;
  }
  return nullptr;
}

const GypsumRebilitationManager::RebilitiationPos* GypsumRebilitationManager::ReturnChairFreeAcitivieWaitingMedicine()
    const {
  std::vector<const RebilitiationPos*> order;
  for (const RebilitiationPos& position : m_RebilitationPositions) order.push_back(&position);
  Random::Shuffle(order);
  for (const RebilitiationPos* position : order) {
    const AiPatientActivitie& spot = *position->m_AiPatientActivitie;
    if (spot.IsFree()) return position;
  }
  return nullptr;
}

Routine GypsumRebilitationManager::FillDirectly(bool /*justOpened*/) {
  // With nobody waiting, newcomers go straight to the free beds.
  while (AiPatientActivitie* bed = ReturnEmptyBed()) {
    const PacientList newcomer = Admit(*bed, nullptr, true);
    StartRoutine(ActivateGypsumRemoveSpot(*newcomer.m_AiPatientController));
    co_await Seconds(m_ClientSpawnTime);
  }
}

Routine GypsumRebilitationManager::MoveIntoDiagnoze() {
  // Whenever a bed is free and somebody waits, the one who has waited longest goes; so a bed that is bought while the
  // chairs are full is taken at once, and not only after a patient has been healed.
  while (true) {
    AiPatientActivitie* bed = ReturnEmptyBed();
    if (!bed || m_SpawnedPatientList.empty()) {
      co_await Seconds(kLookAgainSeconds);
      continue;
    }
    AiPatientController& patient = *SendOldestOn(*bed, nullptr).m_AiPatientController;
    StartRoutine(ActivateGypsumRemoveSpot(patient));
    ActivateSpawn();
  }
}

Routine GypsumRebilitationManager::ActivateGypsumRemoveSpot(AiPatientController& patient) {
  AiPatientActivitie& bed = *patient.ReturnPacientActivitie();
  co_await UntilNear(patient, bed);
  co_await Seconds(kCastOffSeconds);
  if (patient.ReturnDeseasesType() == DeseasesType::Hard) patient.DiactivateSkinObjects();
  co_await Seconds(kPrescriptionSeconds);
  patient.FollowRecept(false);
  if (bed.m_ReceptSpotLabel) patient.SetPositionLabel(bed.m_ReceptSpotLabel->Position());
  patient.SetRecept(m_Recep->ReturnRecept(patient.ReturnDeseasesType()));
  bed.object().Get<ActivateRecept>()->ActivatePacientTreatment();
}

void GypsumRebilitationManager::ActivateSpawnAfterHealhyPacient(AiPatientController& patient) {
  StartRoutine(SendToTraining(patient));
}

Routine GypsumRebilitationManager::SendToTraining(AiPatientController& patient) {
  patient.ChangeSkinandAnimationAfterDiagnoze();
  const RebilitiationPos* position = nullptr;
  // Meanwhile it stays in its bed, which nobody else is given.
  while (!(position = ReturnChairFreeAcitivieWaitingMedicine())) co_await Seconds(kLookAgainSeconds);
  SendOn(patient, *position->m_AiPatientActivitie);
  StartRoutine(WatchStation(patient, *position->m_Station));
  ActivateSpawn();
}

Routine GypsumRebilitationManager::WatchStation(AiPatientController& patient, RebilitationStation& station) {
  co_await UntilNear(patient, *patient.ReturnPacientActivitie());
  station.Open();
}

void RebilitationStation::CompleteService() {
  Exercise(*m_PatientActivitie->ReturnAiController());
  Close(Closing::Deactivate);
}

void RebilitationStation::ExerciseInPlace(const OverrideSet* clips, std::function<void(AiPatientController&)> done) {
  AiPatientController& patient = *m_PatientActivitie->ReturnAiController();
  // It has stood at the spot since it came, and now gets into place and starts.
  patient.m_Animator->SetOverrides(clips);
  patient.m_Animator->SetTrigger("StartActivitie");
  After(kExerciseSeconds, [this, &patient, done = std::move(done)] {
    Finish(patient);
    if (done) done(patient);
    patient.ActivateEndActivitie();
  });
}

void RebilitationStation::Finish(AiPatientController& patient) {
  if (AiPatientActivitie* spot = patient.ReturnPacientActivitie()) spot->EnvironmentUsingFinish();
  patient.ChangeSkinHealty();
  if (m_HealhParticalSystem) m_HealhParticalSystem->Stop();
  PayHere(kTrainingFee);
}

void ArmRebilitation::Exercise(AiPatientController& /*patient*/) {
  m_DumbbellAnimator->SetTrigger("StartActivitie");
  if (m_HealhParticalSystem) m_HealhParticalSystem->Play();
  ExerciseInPlace(m_ArmRebilitationAnim,
                  [this](AiPatientController& /*patient*/) { m_DumbbellAnimator->SetTrigger("EndActivitie"); });
}

void YogaRebilitation::Exercise(AiPatientController& /*patient*/) {
  if (m_HealhParticalSystem) m_HealhParticalSystem->Play();
  const OverrideSet* pose = m_ArmRebilitationAnim.empty() ? nullptr : Random::Pick(m_ArmRebilitationAnim);
  ExerciseInPlace(pose, [this](AiPatientController& /*patient*/) {
    if (!m_NotEmergencyPatient) Treatment::OnPatientHealed();
  });
}

void LegRebilitation::Exercise(AiPatientController& patient) {
  patient.m_Animator->SetOverrides(m_LegRebilitationAnim);
  patient.m_Animator->SetTrigger("StartActivitie");
  patient.object().SetParent(m_AiPatientHoldForAnim);
  if (m_HealhParticalSystem) m_HealhParticalSystem->Play();
  // The patient starts to step off before the far end; its clip for that outlasts the walk.
  After(kStepOffSeconds, [&patient] { patient.ActivateEndActivitie(); });
  Object& carrier = *m_AiPatientHoldForAnim;
  const Vec3 home = carrier.LocalPosition();
  tween::Move(carrier, m_MovingDestination->Position(), kWalkSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete([this, &patient, &carrier, home] {
        patient.object().SetParent(nullptr);
        carrier.SetLocalPosition(home);
        Finish(patient);
      });
}

void RebilitationTreatment::ActivatePacientTreatment() {
  Treatment::ActivatePacientTreatment();
  for (const MedicineAnimationList& entry : m_MedicineAnimationList) entry.m_Object->SetActive(false);
}

void RebilitationTreatment::OnItemLanded(Medicine& item) {
  const MedicineType type = item.ReturnMedicineType();
  Treatment::OnItemLanded(item);
  const auto entry = std::ranges::find(m_MedicineAnimationList, type, &MedicineAnimationList::m_MedicineType);
  if (entry == m_MedicineAnimationList.end()) return;
  entry->m_Object->SetActive(true);
  if (m_BedAnimator) m_BedAnimator->SetTrigger(entry->m_AnimatorTrigger);
}

Routine RebilitationTreatment::LastHealhPacient() {
  constexpr float kHealSeconds = 0.5f;
  StartHealEffects();
  Pay(Patient(), &object());
  co_await Seconds(kHealSeconds);

  StopHealEffects();
  // The patient stays in the bed until its room has found it a training station.
  m_HealthyPacient(Patient());
  Close();
}

}  // namespace bedside

/*
 * Runs the x-ray as a chain of routines around one spot. A patient arrives and the station becomes
 * ready; when the bar is full, the machine's animation and the search for a medicine chair start
 * side by side. Once a chair is free the patient gets a prescription and a limp and is sent there,
 * and the next one is brought in. The clip events at the end swap the patient's mesh for a
 * skeleton.
 */
#include "game/rooms/xray.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "game/hud/label.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/treatment.h"

namespace bedside {

namespace {

constexpr float kWorkingSeconds = 3;
/// From the end of the service until the patient may get up.
constexpr float kPictureSeconds = 4;
constexpr float kLookAgainSeconds = 1;
/// For the patient to be on its feet before it limps.
constexpr float kLimpAfterSeconds = 0.35f;
constexpr float kPictureFadeSeconds = 0.5f;

}  // namespace

void XrayDiagnozeManager::OnEnable() {
  for (Treatment* treatment : m_PacientTreamentList) {
    Listen(treatment->m_HealthyPacient, &XrayDiagnozeManager::ActivateSpawnAfterHealhyPacient);
  }
}

AiPatientController* XrayDiagnozeManager::DiagnozePatient() const {
  return m_PacientDiagnozeZone->ReturnAiController();
}

// The station becomes ready only on arrival, not on admission. DiagnozePatient also finds somebody
// still walking here, so the spot is not given away twice.
Routine XrayDiagnozeManager::FillDirectly(bool /*justOpened*/) {
  // The first patient of an empty room goes straight under the x-ray.
  if (DiagnozePatient()) co_return;
  const PacientList newcomer = Admit(*m_PacientDiagnozeZone, nullptr, true);
  StartRoutine(WatchArrival(*newcomer.m_AiPatientController, [this] { BecomeReady(); }));
}

// The bar holds while the spot is empty or its patient still has a target to walk to.
bool XrayDiagnozeManager::PrepareService() { return DiagnozePatient() && DiagnozePatient()->IsTargetNull(); }

// Both routines start together: the machine stops after 3 seconds, and the patient can leave after
// 4 at the earliest.
void XrayDiagnozeManager::CompleteService() {
  m_FirstClient = true;
  StartRoutine(XrayWorking());
  StartRoutine(CheckFreeBad());
}

Routine XrayDiagnozeManager::XrayWorking() {
  m_XrayAnimator->SetBool("StartWorking", true);
  co_await Seconds(kWorkingSeconds);
  m_XrayAnimator->SetBool("StartWorking", false);
}

// The patient keeps the x-ray occupied while no chair is free, which also holds back the next one.
// Chairs are checked once a second: one that frees up 5.3 seconds after the service is found at
// about 6.
Routine XrayDiagnozeManager::CheckFreeBad() {
  co_await Seconds(kPictureSeconds);
  AiPatientActivitie* chair = nullptr;
  while (!(chair = FirstFreeSpot(m_WaitingMedicinePositions))) co_await Seconds(kLookAgainSeconds);

  AiPatientController& patient = *DiagnozePatient();
  const OverrideSet* gait =
      patient.ReturnMedicineType() == MedicineType::Ointment ? m_XrayHandPainOverride : m_XrayLegPainOverride;
  After(kLimpAfterSeconds, [&patient, gait] { patient.m_Animator->SetOverrides(gait); });
  patient.SetRecept(m_Recep->ReturnRecept(patient.ReturnDeseasesType()));
  SendOn(patient, *chair);
  StartRoutine(MoveIntoDiagnoze());
  StartRoutine(StartTreatmentOnArrival(patient));
  ActivateSpawn();
}

Routine XrayDiagnozeManager::MoveIntoDiagnoze() {
  while (DiagnozePatient()) co_await Seconds(kLookAgainSeconds);
  co_await HandOver(*m_PacientDiagnozeZone, nullptr, [this] { BecomeReady(); });
}

void XrayDiagnozeManager::EnableCostumerServiceTimerImage() {
  if (m_PacientReadyForDiagnoze && !m_Label->IsShown()) m_Label->LabelActivation(*m_LabelPosition);
}

void XrayDiagnozeManager::DisableCostumerServiceTimerImage() { m_Label->DisableLabel(); }

void XrayDeviceAnimationEvents::EnableSkeleton() {
  AiPatientController* patient = m_AiPatientActivitie->ReturnAiController();
  if (patient) patient->ReturnMeshObject().SetEnabled(false);
  m_Skeleton->SetActive(true);
  // A fade still running from the previous picture would go on shrinking the screen after the
  // scale is set to 1.
  tween::Kill(*m_EnterRoom);
  m_EnterRoom->SetLocalScale(1);
}

void XrayDeviceAnimationEvents::DisableSkeleton() {
  if (AiPatientController* patient = m_AiPatientActivitie->ReturnAiController()) {
    patient->ReturnMeshObject().SetEnabled(true);
    patient->ActivateAfterDiagnozeObjects();
  }
  tween::Kill(*m_EnterRoom);
  tween::Scale(*m_EnterRoom, 0, kPictureFadeSeconds);
  m_Skeleton->SetActive(false);
}

}  // namespace bedside

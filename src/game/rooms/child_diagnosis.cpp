#include "game/rooms/child_diagnosis.h"

#include "game/hud/label.h"
#include "game/hud/label_manager.h"
#include "game/items/medicine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/child_pool.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/patient_flow.h"
#include "game/rooms/room_labels.h"

namespace bedside {

namespace {

/// Before a spot asks for its first family.
constexpr float kFirstCallSeconds = 0.25f;
constexpr float kLookAgainSeconds = 0.5f;
constexpr float kHealSeconds = 0.5f;
constexpr float kSmileSeconds = 1;

}  // namespace

void ChildDiagnozeManager::OnCreate() {
  RoomManager::OnCreate();
  if (!m_AiChildCharacterSpawner) m_AiChildCharacterSpawner = Find<AiChildPatientCharacterSpawner>();
  m_ChildSpawner = [this]() -> AiPatientController& { return m_AiChildCharacterSpawner->SpawnAiCharacter(); };
}

void ChildDiagnozeManager::MoveInChildDiagnozeRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                                                   std::function<void()> open) {
  StartRoutine(HandOver(parentSpot, &childSpot, std::move(open)));
}

void ChildDiagnozeTreatment::MovePatientToDiagnoze() {
  m_ChildDiagnozeManager->MoveInChildDiagnozeRoom(*m_ParentActivitie, *m_AiPatientActivitie,
                                                  [this] { ActivatePacientTreatment(); });
}

void ChildDiagnozeTreatment::ActivatePacientTreatment() {
  Treatment::ActivatePacientTreatment();
  Patient().SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
}

Tween ChildDiagnozeTreatment::GiveMedicineToPacient(Medicine& item) {
  // The player records the item before handing it over and the doctor does not; a line never takes more than it
  // needs, so recording it again is harmless.
  IncreaseMedineGivedCount(item.ReturnMedicineType());
  return Treatment::GiveMedicineToPacient(item);
}

Routine ChildDiagnozeTreatment::LastHealhPacient() {
  m_ChildDiagnoze->ActivateDiagnoze();
  Close();
  co_return;
}

void ChildDiagnoze::OnCreate() {
  TimedStation::OnCreate();
  m_EmptyBed = &TakeHiddenLabel(LabelEnum::NeedBedLabel);
  m_EmptyBed->object().Get<NeedBedLabel>()->ActivateIconSprite(MedicineType::KidPill);
}

void ChildDiagnoze::OnFirstFrame() {
  TimedStation::OnFirstFrame();
  After(kFirstCallSeconds, [this] { m_ChildDiagnozeTreatment->MovePatientToDiagnoze(); });
}

void ChildDiagnoze::ActivateLabel() { m_Label->LabelActivation(*m_LabelPosition); }

void ChildDiagnoze::CompleteService() {
  Close(Closing::KeepRunning);
  StartRoutine(FindFreeChair());
}

Routine ChildDiagnoze::FindFreeChair() {
  AiPatientController& child = *m_PatientChildActivitie->ReturnAiController();
  AiPatientController& parent = *m_PatientActivitie->ReturnAiController();
  child.SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
  const ChairList* place = nullptr;
  for (;;) {
    for (const ChairList& each : m_WaitingMedicinePositions) {
      if (!each.m_PatientChairActivitie->IsUsingEnvironment()) place = &each;
      if (place) break;
    }
    if (place) break;
    if (!m_EmptyBed->IsShown()) m_EmptyBed->LabelActivation(*m_NeedBedLabelPosition);
    co_await Seconds(kLookAgainSeconds);
  }
  m_EmptyBed->DisableLabel();
  AiPatientActivitie& seat = *place->m_PatientChairActivitie;
  AiPatientActivitie& beside = *place->m_ParentChairActivitie;
  seat.EnvironmentUsingStarts(child);
  m_PatientActivitie->EnvironmentUsingFinish();
  m_PatientChildActivitie->EnvironmentUsingFinish();
  beside.EnvironmentUsingStarts(parent);
  parent.SetInteractiveWithChildObject(beside, child, false);
  parent.ActivateEndActivitie();
  child.ActivateEndActivitie();
  child.SetInteractiveChildObject(seat);
  StartRoutine(StartTreatmentOnArrival(child));
  m_ChildDiagnozeTreatment->MovePatientToDiagnoze();
}

Routine ChildInChairPacientTreatment::LastHealhPacient() {
  StartHealEffects();
  co_await Seconds(kHealSeconds);
  StopHealEffects();

  AiPatientController& child = Patient();
  AiPatientController& parent = *Parent();
  // Paid, counted and freed only once the family gets up, which may be after this treatment has closed.
  After(m_EndActionDelayTime, [this, &child, &parent] {
    Pay(child, nullptr);
    OnPatientHealed();
    parent.ActivateEndActivitie();
    m_ParentActivitie->EnvironmentUsingFinish();
    m_AiPatientActivitie->EnvironmentUsingFinish();
  });
  parent.LeaveHospitalBool();
  child.ActivateEndActivitie();
  child.FollowParent(parent);
  child.ChangeSkinHealty();
  if (m_InChair) {
    After(kSmileSeconds, [&child] {
      child.ActivateSmile();
      child.ChangeSkinandAnimationAfterDiagnoze();
    });
  }
  Close();
}

}  // namespace bedside

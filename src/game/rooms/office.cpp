/*
 * Takes patients from the room's list to the desk and on to a chair or a bed, each step starting
 * the routine for the next. FillDirectly or MoveIntoDiagnoze puts a patient in m_DiagnozePacient,
 * ActivateDiagnozeLabel waits for it to sit, PrepareService decides whether it can be served, and
 * CompleteService prescribes and sends it on. The desk has to be freed before the next patient is
 * called. A healed patient comes back through ActivateSpawnAfterHealhyPacient, which lets the room
 * fill again.
 */
#include "game/rooms/office.h"

#include "game/foundation/game_manager.h"
#include "game/hud/label_manager.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/room_labels.h"
#include "game/rooms/treatment.h"

namespace bedside {

namespace {

constexpr float kDeskRadius = 0.3f;
constexpr float kCallNextSeconds = 1;
constexpr float kAskForBedSeconds = 0.2f;

int Unlocked() { return GameManager::Instance()->m_HowMuchObjectUnlocked; }

}  // namespace

void DoctorDiagnozeManager::OnCreate() {
  RoomManager::OnCreate();
  // This component sits on the same object as m_Label, so hiding one can hide the other;
  // DisableCostumerServiceTimerImage depends on that.
  m_DiagnozeRoomLabel = m_Label->object().Get<DiagnozeRoomLabel>();
  m_NeedChairLabel = &TakeHiddenLabel(LabelKind("NeedBedLabel"));
  m_NeedChairLabel->object().Get<NeedBedLabel>()->ShowModel("medicine_chair");
}

void DoctorDiagnozeManager::OnEnable() {
  for (Treatment* treatment : m_PacientTreamentList) {
    Listen(treatment->m_HealthyPacient, &DoctorDiagnozeManager::ActivateSpawnAfterHealhyPacient);
  }
}

Routine DoctorDiagnozeManager::FillDirectly(bool justOpened) {
  // A hard patient who waits at the desk for a bed is off the list already. The very first patient of the game does
  // not keep the player waiting.
  if (m_PacientDiagnozeZone->IsUsingEnvironment()) co_return;
  const Object& place = justOpened ? m_PacientDiagnozeZone->ReturnInteractivePosition() : *m_ClientSpawnPosition;
  // Set before the label routine starts, because that routine dereferences it at once.
  m_DiagnozePacient = Admit(*m_PacientDiagnozeZone, nullptr, true, &place).m_AiPatientController;
  m_SpawnedPatientList.push_back({m_DiagnozePacient});
  StartRoutine(ActivateDiagnozeLabel());
}

Routine DoctorDiagnozeManager::MoveIntoDiagnoze() {
  // The desk may also be taken by a newcomer who finds the room empty.
  while (!m_PacientDiagnozeZone->IsUsingEnvironment()) {
    // The first entry in list order without a diagnosis: with the flags true, true, false, false
    // the third patient is called.
    const auto next = std::ranges::find(m_SpawnedPatientList, false, &PacientList::m_HaveDiagnoze);
    if (next != m_SpawnedPatientList.end()) {
      m_DiagnozePacient = next->m_AiPatientController;
      SendOn(*m_DiagnozePacient, *m_PacientDiagnozeZone);
      StartRoutine(ActivateDiagnozeLabel());
      co_return;
    }
    co_await Seconds(kCallNextSeconds);
  }
}

Routine DoctorDiagnozeManager::ActivateDiagnozeLabel() {
  co_await WaitUntilSeated(*m_DiagnozePacient, kDeskRadius);
  BecomeReady();
}

bool DoctorDiagnozeManager::PrepareService() {
  // False holds the service back. A Hard patient passes before the chairs are looked at, because
  // it goes on to a bed.
  if (!m_DiagnozePacient->IsTargetNull()) return false;
  if (m_DiagnozePacient->ReturnDeseasesType() == DeseasesType::Hard) return true;
  if (!FirstFreeSpot(m_WaitingMedicinePositions)) {
    m_Label->DisableLabel();
    m_NeedChairLabel->LabelActivation(*m_LabelAIPosition);
    return false;
  }
  m_NeedChairLabel->DisableLabel();
  m_Label->LabelActivation(*m_LabelPosition);
  return true;
}

void DoctorDiagnozeManager::CompleteService() {
  // Emptied before MoveIntoDiagnoze can start, since that stores the next patient in the same
  // member.
  AiPatientController& patient = *std::exchange(m_DiagnozePacient, nullptr);
  m_FirstClient = true;
  patient.SetRecept(m_Recep->ReturnRecept(patient.ReturnDeseasesType()));
  // A Simple patient may stay on the list after this, and without the mark MoveIntoDiagnoze would
  // call it to the desk again. The search expects the patient to be listed still.
  std::ranges::find(m_SpawnedPatientList, &patient, &PacientList::m_AiPatientController)->m_HaveDiagnoze = true;

  if (patient.ReturnDeseasesType() == DeseasesType::Hard) {
    RemoveFromList(patient);
    StartRoutine(MovePacientIntoBad(patient));
  } else {
    // PrepareService has checked for a free chair. SendOn also frees the desk; if MoveIntoDiagnoze
    // started first, it would find the desk in use and end without calling anybody.
    SendOn(patient, *FirstFreeSpot(m_WaitingMedicinePositions));
    StartRoutine(MoveIntoDiagnoze());
    StartRoutine(StartTreatmentOnArrival(patient));
    // At first a patient holds a place until it is healed, so that a beginner is not crowded.
    if (Unlocked() > Design().opensAt) RemoveFromList(patient);
  }
  ActivateSpawn();
}

Routine DoctorDiagnozeManager::MovePacientIntoBad(AiPatientController& patient) {
  EmptyBed* bed = nullptr;
  // A bed is preferred, and the fallback zone is looked at only when there is none. The loop ends
  // as soon as either is free, so a null bed below means the zone.
  while (!(bed = PatientBedManager::Instance()->ReturnEmptyBedDiagnoze()) &&
         m_WithHardDeseasesPacientZone->IsUsingEnvironment()) {
    // The exchange shows the request on the first lap only, and tells the code after the loop
    // whether there is a label to hide.
    if (!std::exchange(m_WaitingForFreeBad, true)) m_DiagnozeRoomLabel->LabelActivation(*m_LabelPosition);
    co_await Seconds(kAskForBedSeconds);
  }
  if (std::exchange(m_WaitingForFreeBad, false)) m_DiagnozeRoomLabel->DisableLabel();

  --m_HowMuchSpawnedHardPatient;
  if (bed) bed->object().SetActive(false);
  SendOn(patient, bed ? bed->ReturnPacientActivitie() : *m_WithHardDeseasesPacientZone);
  StartRoutine(MoveIntoDiagnoze());
  // A bed starts its treatment from its own clip.
  if (!bed) co_await StartTreatmentOnArrival(patient);
}

void DoctorDiagnozeManager::ActivateSpawnAfterHealhyPacient(AiPatientController& patient) {
  // Whatever the counter is now: it may have risen since the diagnosis.
  RemoveFromList(patient);
  ActivateSpawn();
  // A patient healed in the fallback zone frees no chair, so the request for one stays up.
  if (m_NeedChairLabel->IsShown() && patient.ReturnPacientActivitie() != m_WithHardDeseasesPacientZone) {
    m_NeedChairLabel->DisableLabel();
    EnableCostumerServiceTimerImage();
  }
}

void DoctorDiagnozeManager::EnableCostumerServiceTimerImage() {
  if (m_PacientReadyForDiagnoze) m_Label->LabelActivation(*m_LabelPosition);
}

void DoctorDiagnozeManager::DisableCostumerServiceTimerImage() {
  // While a hard patient waits for a bed, the request shown on this object must stay visible.
  if (!m_WaitingForFreeBad) m_Label->DisableLabel();
}

}  // namespace bedside

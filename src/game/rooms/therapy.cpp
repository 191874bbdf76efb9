/*
 * Takes patients from the waiting chairs through a station to a place of treatment. The station
 * asks its room manager for the oldest one, opens when that patient has settled, and once the bar
 * is full passes it to SendOn, which chooses the room that is asked for a place. FindFreePlace
 * keeps the patient on the station until a place is given, then frees the spot and asks for the
 * next, so the spot serves one patient at a time. The sleeping bed's routine ends the visit with
 * healing, cleaning and payment.
 */
#include "game/rooms/therapy.h"

#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/graphics/particle_emitter.h"
#include "game/hud/label.h"
#include "game/hud/label_manager.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/art_music.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/room_labels.h"

namespace bedside {

namespace {

constexpr float kArrivalRadius = 0.5f;

}  // namespace

void TherapyRoomManager::StartMoveIntoTherapyRoom(AiPatientActivitie& spot, TherapyStation& station) {
  // The routine runs on the manager but holds the station by reference, so the station must
  // outlive it.
  StartRoutine(HandOver(spot, nullptr, [&station] { station.ActivateTherapy(); }));
}

void TherapyStation::OnCreate() {
  TimedStation::OnCreate();
  m_EmptyBed = &TakeHiddenLabel(LabelKind("NeedBedLabel"));
  m_EmptyBedLabel = m_EmptyBed->object().Get<NeedBedLabel>();
}

void TherapyStation::OnFirstFrame() {
  TimedStation::OnFirstFrame();
  if (design_.firstAskSeconds <= 0) {
    MovePatientToDiagnoze();
    return;
  }
  // The station and the seconds are parameters, not captures: the lambda object dies at the end of
  // this statement, while the coroutine's frame keeps its parameters through the wait.
  StartRoutine([](TherapyStation& station, float seconds) -> Routine {
    co_await RealSeconds(seconds);
    station.MovePatientToDiagnoze();
  }(*this, design_.firstAskSeconds));
}

void TherapyStation::MovePatientToDiagnoze() {
  m_TherapyRoomManager->StartMoveIntoTherapyRoom(*m_PatientActivitie, *this);
}

bool TherapyStation::IsWaitingForPlace() const { return m_EmptyBed->IsShown(); }

// Call it only with somebody on the spot; the two effects below check for null themselves.
AiPatientController& TherapyStation::Patient() const { return *m_PatientActivitie->ReturnAiController(); }

void TherapyStation::ActivateOperationEffect() {
  if (AiPatientController* patient = m_PatientActivitie->ReturnAiController()) {
    patient->m_Animator->SetBool("SpetcialLoop", true);
  }
}

void TherapyStation::DisableOperationEffect() {
  if (AiPatientController* patient = m_PatientActivitie->ReturnAiController()) {
    patient->m_Animator->SetBool("SpetcialLoop", false);
  }
}

AiPatientActivitie* TherapyStation::ReturnChairFreeAcitivieWaitingMedicine(AiPatientController& patient) {
  for (size_t i = 0; i < m_WaitingMedicinePositions.size(); ++i) {
    AiPatientActivitie& place = *m_WaitingMedicinePositions[i];
    // Cleaning spots pair with places by index, and a missing or null one counts as clean: with
    // three places and two spots, the third is never dirty.
    const bool dirty = design_.placeMustBeClean && i < m_CleaningBeds.size() && m_CleaningBeds[i] &&
                       m_CleaningBeds[i]->object().IsActive();
    if (dirty || !place.IsFree()) continue;
    place.EnvironmentUsingStarts(patient);
    return &place;
  }
  return nullptr;
}

// Without a music room even a VinylBlue patient takes one of the station's own places, and the
// need label then shows the design's icon, not the patient's need.
void TherapyStation::SendOn(AiPatientController& patient) {
  const MedicineType need = patient.ReturnMedicineType();
  if (need == MedicineType::VinylBlue && m_MusicTherapyManager) {
    StartRoutine(FindFreePlace(
        patient, [this, &patient] { return m_MusicTherapyManager->ReturnChairFreeAcitivieWaiting(patient); }, need,
        false));
  } else if (need == MedicineType::PaintSet && m_ArtTherapyManager) {
    StartRoutine(FindFreePlace(
        patient, [this, &patient] { return m_ArtTherapyManager->ReturnChairFreeAcitivieWaiting(patient); }, need,
        false));
  } else {
    // A kind that the station has no other room for is treated in its own places like the rest.
    StartRoutine(FindFreePlace(
        patient, [this, &patient] { return ReturnChairFreeAcitivieWaitingMedicine(patient); }, design_.placeKind,
        true));
  }
}

Routine TherapyStation::FindFreePlace(AiPatientController& patient, std::function<AiPatientActivitie*()> ask,
                                      MedicineType icon, bool ownPlace) {
  // The art and music rooms give their prescription themselves.
  if (ownPlace) {
    // Given once, before the first ask, so the scanner's patient pays a single time however long
    // it waits for a bed.
    patient.SetRecept(m_Recept->ReturnRecept(DeseasesType::Simple));
    Prescribed(patient);
  }
  AiPatientActivitie* place = ask();
  if (!place) {
    m_EmptyBedLabel->ActivateIconSprite(icon);
    m_EmptyBed->LabelActivation(*m_NeedBedLabelPosition);
    // A room that gives a chair has queued the patient already, and may call it in at any moment: so it is sent
    // there in the same step, before that call could find it still on the station.
    while (!(place = ask())) co_await Seconds(design_.lookAgainSeconds);
  }
  if (m_EmptyBed->IsShown()) m_EmptyBed->DisableLabel();
  patient.ActivateEndActivitie();
  m_PatientActivitie->EnvironmentUsingFinish();
  patient.SetInteractiveObject(*place, false);
  // Has to follow SetInteractiveObject, since ActivateRecept asks the patient for its new place.
  if (ownPlace && !design_.placeOpensItself) StartRoutine(ActivateRecept(patient));
  MovePatientToDiagnoze();
}

Routine TherapyStation::ActivateRecept(AiPatientController& patient) {
  AiPatientActivitie& place = *patient.ReturnPacientActivitie();
  const Object& start = place.ReturnInteractivePosition();
  while (Distance(patient.object(), start) > kArrivalRadius) co_await NextFrame();
  // Counted from coming within half a metre: one second at the couch's chairs, four at the
  // sleeping beds.
  co_await Seconds(design_.openAfterSeconds);
  // The type needs its qualifier here, as the member function of the same name hides it.
  place.object().Get<bedside::ActivateRecept>()->ActivatePacientTreatment();
}

void TherapyDiagnoze::CompleteService() {
  DisableOperationEffect();
  Close(Closing::KeepRunning);
  AiPatientController& patient = Patient();
  // The draw must exceed 0.7: 0.85 heals, 0.5 does not. Patients with another need are not drawn
  // for.
  if (patient.ReturnMedicineType() == MedicineType::TherapyMedicine && Random::Value() > 1 - kHealedAtOnceChance) {
    HealAtOnce(patient);
    return;
  }
  SendOn(patient);
}

void TherapyDiagnoze::HealAtOnce(AiPatientController& patient) {
  patient.ChangeSkinHealty();
  if (m_HealhParticalSystem) m_HealhParticalSystem->Play();
  m_PatientActivitie->EnvironmentUsingFinish();
  patient.ActivateEndActivitie();
  PayHere(kHealedAtOncePays);
  MovePatientToDiagnoze();
  // Reported here because this patient goes to no place whose treatment would report it.
  Treatment::OnPatientHealed();
}

void SleepingTherapy::CompleteService() {
  DisableOperationEffect();
  Close(Closing::KeepRunning);
  SendOn(Patient());
}

void BrainScanTherapy::ActivateOperationEffect() { m_Animator->SetBool("StartLoop", true); }

void BrainScanTherapy::DisableOperationEffect() { m_Animator->SetBool("StartLoop", false); }

void BrainScanTherapy::Settled() {
  // Getting up from the waiting chair also told the scanner to let its patient out.
  m_Animator->ResetTrigger("EndActivitie");
}

void BrainScanTherapy::CompleteService() {
  // The ring turns on until whoever served steps away.
  Close(Closing::KeepRunning);
  m_Animator->SetTrigger("WaitForFreeBed");
  SendOn(Patient());
}

void BrainScanTherapy::Prescribed(AiPatientController& patient) { PayHere(patient.ReturnCost()); }

Routine SleepingPatientTreatment::LastHealhPacient() {
  constexpr float kSleepSeconds = 5;
  constexpr float kWakeSeconds = 2;
  constexpr float kLeaveSeconds = 2;
  AiPatientController& patient = Patient();
  // A trigger left set would end the sleep as soon as it began.
  m_Animator->ResetTrigger("EndActivitie");
  StartHealEffects();
  if (m_ZParticalSystemHealh) m_ZParticalSystemHealh->Play();
  m_Animator->SetTrigger("LoopActivitie");
  co_await Seconds(kSleepSeconds);

  StopHealEffects();
  if (m_ZParticalSystemHealh) m_ZParticalSystemHealh->Stop();
  m_Animator->SetTrigger("EndActivitie");
  m_RugPlane->object().Parent()->SetActive(false);
  co_await Seconds(kWakeSeconds);

  // Read before the patient is let go, because the payment comes two seconds later.
  const int cost = patient.ReturnCost();
  m_HealthyPacient(patient);
  patient.ActivateEndActivitie();
  patient.ChangeSkinHealty();
  OnPatientHealed();
  co_await Seconds(kLeaveSeconds);

  // No wait separates this from freeing the spot, so a search for a clean bed does not come upon
  // it between the two.
  m_CleaningBed->ActivateCleaningArea();
  m_AiPatientActivitie->EnvironmentUsingFinish();
  Pay(cost, nullptr);
  Close();
}

}  // namespace bedside

/*
 * Carries families through a diagnosis spot in a loop. The treatment asks the room for a family,
 * takes the child's one item and opens the station; the station then finds and reserves a seat or
 * bed, sends the family there and asks for the next one. Treatment at that seat or bed runs on its
 * own, and its last step frees the places that the search looks for.
 */
#include "game/rooms/child_diagnosis.h"

#include "game/hud/label.h"
#include "game/hud/label_manager.h"
#include "game/items/medicine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/patient_flow.h"
#include "game/rooms/room_labels.h"

namespace bedside {

namespace {

/// Before a spot asks for its first family.
constexpr float kFirstCallSeconds = 0.25f;
constexpr float kSeatLookAgainSeconds = 0.5f;
constexpr float kBedLookAgainSeconds = 1;
constexpr float kHealSeconds = 0.5f;
constexpr float kSmileSeconds = 1;

}  // namespace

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

// Hands the spot over to its station and is done; the co_return makes this a coroutine although it
// never waits.
Routine ChildDiagnozeTreatment::LastHealhPacient() {
  m_ChildDiagnoze->ActivateDiagnoze();
  Close();
  co_return;
}

void ChildDiagnoze::OnCreate() {
  TimedStation::OnCreate();
  m_EmptyBed = &TakeHiddenLabel(LabelKind("NeedBedLabel"));
  m_EmptyBedLabel = m_EmptyBed->object().Get<NeedBedLabel>();
}

void ChildDiagnoze::OnFirstFrame() {
  TimedStation::OnFirstFrame();
  After(kFirstCallSeconds, [this] { m_ChildDiagnozeTreatment->MovePatientToDiagnoze(); });
}

void ChildDiagnoze::CompleteService() {
  // The search is a routine of this same station, so the station closes with KeepRunning before it
  // starts.
  Close(Closing::KeepRunning);
  const AiPatientController& child = *m_PatientChildActivitie->ReturnAiController();
  StartRoutine(FindPlace(child.ReturnMedicineType() != MedicineType::KidPill));
}

const ChildDiagnoze::BedList* ChildDiagnoze::ReturnFreeBed(AiPatientController& child) {
  for (const BedList& each : m_BedList) {
    AiPatientActivitie& bed = *each.m_PatientBedActivitie;
    // A cleaning spot stays active until its label has popped out, so the bed counts as dirty
    // until then.
    const bool dirty = each.m_CleaningBed && each.m_CleaningBed->object().IsActive();
    if (!bed.IsFree() || dirty) continue;
    // Reserved in the same step as the check, with no wait between, so two spots searching at once
    // can't get the same bed.
    bed.EnvironmentUsingStarts(child);
    return &each;
  }
  return nullptr;
}

Routine ChildDiagnoze::FindPlace(bool bed) {
  AiPatientController& child = *m_PatientChildActivitie->ReturnAiController();
  AiPatientController& parent = *m_PatientActivitie->ReturnAiController();
  child.SetRecept(m_Recept->ReturnRecept(bed ? DeseasesType::Hard : DeseasesType::Simple));
  AiPatientActivitie* place = nullptr;
  AiPatientActivitie* beside = nullptr;
  // A successful look fills both places and reserves the child's; a failed one leaves them null.
  const auto look = [&] {
    if (bed) {
      const BedList* found = ReturnFreeBed(child);
      if (found) std::tie(place, beside) = std::pair(found->m_PatientBedActivitie, found->m_PatientChairActivitie);
      return found != nullptr;
    }
    // Only the child's seat is looked at: the chair beside it is its parent's.
    for (const ChairList& each : m_WaitingMedicinePositions) {
      if (!each.m_PatientChairActivitie->IsFree()) continue;
      std::tie(place, beside) = std::pair(each.m_PatientChairActivitie, each.m_ParentChairActivitie);
      place->EnvironmentUsingStarts(child);
      return true;
    }
    return false;
  };
  while (!look()) {
    // The label goes up after the first failed look and isn't raised again while it is still
    // shown.
    if (!m_EmptyBed->IsShown()) {
      m_EmptyBedLabel->ActivateIconSprite(bed ? MedicineType::KidPill1 : MedicineType::KidPill);
      m_EmptyBed->LabelActivation(*m_NeedBedLabelPosition);
    }
    // A seat freed 0.1 seconds after a look is found about 0.4 seconds later; a bed can stand free
    // for up to a second.
    co_await Seconds(bed ? kBedLookAgainSeconds : kSeatLookAgainSeconds);
  }
  if (m_EmptyBed->IsShown()) m_EmptyBed->DisableLabel();
  SendFamilyOn(parent, child, *beside, *place);
  // A bed starts its treatment from its own clip, once the child lies in it.
  if (!bed) StartRoutine(StartTreatmentOnArrival(child));
  // Comes last: while a family waits for a place it keeps the spot, and no other is called in.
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
    // Marked dirty in the same callback that frees the bed below. ReturnFreeBed wants a bed both
    // free and clean, so no search can come between the two and take an uncleaned bed.
    if (m_CleaningBed) m_CleaningBed->ActivateCleaningArea();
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

/*
 * Works out, from the floor as it stands, whether each stage of the lesson is done and which
 * object to point at. The conditions keep no state and ask the stretcher pool, the slots and the
 * doctor afresh on each call; the steps combine them and overwrite m_IsActionDone each time. Only
 * the bed stage remembers something, its chosen bed: FoundBed must return true before MoveToBed is
 * called, and ReleaseBeds ends the stage.
 */
#include "game/emergency/lesson_steps.h"

#include "game/emergency/first_aid.h"
#include "game/emergency/stretcher.h"
#include "game/items/pick_up_position.h"
#include "game/player/player_controller.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/empty_bed.h"
#include "game/staff/first_of.h"

namespace bedside {
namespace {

PlayerTutorial& Doctor() { return *PlayerController::Instance()->object().Get<PlayerTutorial>(); }

MedicalStretcherController* Held() { return AiMedicalStretcherSpawner::Instance()->HeldByDoctor(); }

/// The first stretcher that is out and passes the test.
template <class Test>
MedicalStretcherController* StretcherThat(Test test) {
  // The pool also lists free stretchers, so inactive ones are dropped before the test sees them.
  return FirstOf(AiMedicalStretcherSpawner::Instance()->Stretchers(),
                 [&](const MedicalStretcherController& one) { return one.object().IsActive() && test(one); });
}

DiagnozeArea* OccupiedSlot() {
  return FirstOf(DiagnozeZoneDoctorManager::Instance()->m_DiagnozeAreaList,
                 [](const DiagnozeArea& area) { return area.object().IsActive(); });
}

const Object* WaitingHandle(bool forBed) {
  const auto* waiting = StretcherThat([forBed](const auto& stretcher) {
    // With forBed false this finds a patient who still needs first aid, with true one who has had
    // it.
    return stretcher.IsPickUpOpen() && stretcher.m_HealthStage.m_Health == forBed;
  });
  return waiting ? &waiting->Handle() : nullptr;
}

const DiagnozeArea* SlotInNeed() {
  const DiagnozeArea* area = OccupiedSlot();
  return area && area->NeedsMedicine() ? area : nullptr;
}

bool CarriesMedicineFor(const DiagnozeArea& area) {
  return Doctor().PlayerHaveThisMedicine(area.ReturnNeededMedicineType());
}

const Object* StandFor(const DiagnozeArea& area) {
  const MedicinePickUpPosition* stand =
      DiagnozeZoneDoctorManager::Instance()->ReturnMedicinePickUpPosition(area.ReturnNeededMedicineType());
  return stand ? stand->m_AiMovePosition : nullptr;
}

// A closed bed is passed over by the stretcher's Destination, and FindEmptyBad does not start its
// timer there.
void LetDoctorUseBeds(bool allowed) {
  for (EmptyBed* bed : PatientBedManager::Instance()->m_EmptyBedList) bed->m_CanPlayerUseBed = allowed;
}

}  // namespace

bool TutorialPlayerMedicalStretcherAction::IsReadyForTutorialActivation() { return Doctor().IsNavMeshDisable(); }
bool TutorialPlayerMedicalStretcherAction::IsActionDoneByPlayer() { return OccupiedSlot() != nullptr; }
const Object* TutorialPlayerMedicalStretcherAction::Spot() const { return Held() ? Held()->Destination() : nullptr; }

bool TutorialFirstEmergencyPick::IsReadyForTutorialActivation() { return SlotInNeed() != nullptr; }
// The null test must stay first, since the right side dereferences the slot.
bool TutorialFirstEmergencyPick::IsActionDoneByPlayer() { return !SlotInNeed() || CarriesMedicineFor(*SlotInNeed()); }
// Needs a slot in need; MoveToSpotPatient keeps to this by asking IsReadyForTutorialActivation
// first.
const Object* TutorialFirstEmergencyPick::Spot() const { return StandFor(*SlotInNeed()); }

bool FindMedicalStretcher::IsActionDoneByPlayer() { return Held() != nullptr; }
const Object* FindMedicalStretcher::Spot() const { return WaitingHandle(false); }

bool SpotDiagnozeTutorial::IsActionDoneByPlayer() { return OccupiedSlot() != nullptr; }

const Object* TutorialArrowEmergencyPick::PickPatientTutorial() {
  // A filled slot also ends the stage, so a porter who docks the patient first does not leave it
  // hanging.
  m_IsActionDone = taken.IsActionDoneByPlayer() || docked.IsActionDoneByPlayer();
  return taken.Spot();
}

const Object* TutorialEmeregencyMoveToSpotPatient::MoveToSpotPatient() {
  m_IsActionDone = m_ITutorial.IsActionDoneByPlayer();
  return m_ITutorial.IsReadyForTutorialActivation() ? m_ITutorial.Spot() : nullptr;
}

const Object* TutorialArrowPickPatientArrow::PatientPickAction() {
  // Holding a stretcher whose patient still needs first aid does not count.
  m_IsActionDone = Held() && Held()->m_HealthStage.m_Health;
  if (const Object* handle = WaitingHandle(true)) return handle;
  const DiagnozeArea* area = SlotInNeed();
  if (!area) return nullptr;
  return CarriesMedicineFor(*area) ? area->m_AiMovePosition : StandFor(*area);  // He may have binned it.
}

bool TutorialArrowEmergencyPatientRoom::FoundBed() {
  m_Selected = PatientBedManager::Instance()->ReturnEmptyBed(kFirstAidBed);
  if (!m_Selected) return false;
  // Closes the whole list first and then reopens the chosen bed, which may be in that list too.
  LetDoctorUseBeds(false);
  m_Selected->m_CanPlayerUseBed = true;
  return true;
}

const Object* TutorialArrowEmergencyPatientRoom::MoveToBed() {
  m_IsActionDone = !Doctor().IsNavMeshDisable();
  return m_Selected->ReturnMovePosition();
}

void TutorialArrowEmergencyPatientRoom::ReleaseBeds() {
  // Without a chosen bed nothing is touched, so a second call does no harm.
  if (!m_Selected) return;
  std::exchange(m_Selected, nullptr)->AiComing(false);
  LetDoctorUseBeds(true);
}

}  // namespace bedside

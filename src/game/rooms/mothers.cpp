/*
 * Brings a newborn and its mother together. The newborn's treatment ends by putting a baby into a
 * cradle; the mother's ends by moving her to a waiting spot, where a second treatment enters the
 * blanket kind she needs. ChildBedManager matches such needs with cradles, frame by frame, and
 * opens the pick-up of the one that fits. When the baby lands at the mother, she pays and leaves,
 * her bed becomes dirty and her blanket kind is released.
 */
#include "game/rooms/mothers.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "game/hud/label.h"
#include "game/items/child_skin.h"
#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/machines/child_machines.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/prescription_label.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/empty_bed.h"

namespace bedside {

bool ChildBirthManager::IsBlanketUsed(MedicineType kind) const {
  return std::ranges::find(m_ChildBlankets, kind) != m_ChildBlankets.end();
}

// Erases one entry, so a kind that is listed twice still counts as used afterwards.
void ChildBirthManager::RemoveBlanket(MedicineType kind) {
  if (const auto found = std::ranges::find(m_ChildBlankets, kind); found != m_ChildBlankets.end()) {
    m_ChildBlankets.erase(found);
  }
}

// A cradle holds one baby: a further call is ignored until DiActivatePickUpPosition clears the
// flag.
void ChildSpawnerController::SpawnChild(MedicineType kind, SkinType skin) {
  if (m_IsSpawned) return;
  m_MedicineType = kind;
  m_SkinType = skin;
  m_IsSpawned = true;
  m_SpawnChild->SetMedicineSkinTypeType(kind, skin);
  m_SpawnChild->StartSpawnMedicine();
}

// A cradle whose pick-up is already showing is refused, so two mothers who need the same kind are
// served by two cradles.
bool ChildSpawnerController::CanActivatePickUpPosition(MedicineType kind) const {
  return m_IsSpawned && !m_PickUp->object().IsActive() && kind == m_MedicineType;
}

void ChildSpawnerController::ActivatePickUpPosition() {
  if (m_SpriteRenderer) {
    m_SpriteRenderer->icon =
        ChildMedicineSkinChange::ModelInSkin(ModelNameOf(Recept::ReturnChildMedicineType(m_MedicineType)), m_SkinType);
  }
  m_PickUp->m_BoxCollider->SetEnabled(true);
  tween::PopIn(m_PickUp->object());
}

void ChildSpawnerController::DiActivatePickUpPosition() {
  m_PickUp->m_BoxCollider->SetEnabled(false);
  m_IsSpawned = false;
  m_PickUp->object().SetActive(false);
}

void ChildSpawnerController::BundleTaken() {
  DiActivatePickUpPosition();
  // Else every newborn bed would take one baby only, and the next newborn's stretcher could never be let go.
  if (m_EmptyBed) m_EmptyBed->ActivateEmptyBed();
}

void BornChiltPatientTreatment::ActivatePacientTreatment() {
  Treatment::ActivatePacientTreatment();
  if (m_Animator) m_Animator->SetTrigger("Close");
}

Routine BornChiltPatientTreatment::LastHealhPacient() {
  // Taken before the spot is released. Its kind and skin are then copied into the cradle before
  // the newborn is switched off.
  AiPatientController& newborn = Patient();
  if (m_Animator) m_Animator->SetTrigger("Open");
  m_AiPatientActivitie->EnvironmentUsingFinish();
  m_ChildSpawnerController->SpawnChild(newborn.ReturnMedicineType(), newborn.ReturnSkinType());
  newborn.OnDisableObject();
  Close();
  co_return;
}

// Serves at most one need a frame. A need without a fitting cradle stays in the list and does not
// hold up those behind it.
void ChildBedManager::OnFrame() {
  for (auto kind = m_NeededChildMedicineType.begin(); kind != m_NeededChildMedicineType.end(); ++kind) {
    for (ChildSpawnerController* cradle : m_ChildSpawnerController) {
      if (!cradle->CanActivatePickUpPosition(*kind)) continue;
      cradle->ActivatePickUpPosition();
      m_NeededChildMedicineType.erase(kind);
      // Leaves both loops at once, because the erase has made the iterator invalid.
      return;
    }
  }
}

void WomenWaitingChildPatientTreatment::AwaitMother(AiPatientController& mother) {
  StartRoutine(WaitForMother(mother));
}

Routine WomenWaitingChildPatientTreatment::WaitForMother(AiPatientController& mother) {
  // In game time and only once she is here: a pause or an ad during her rest would otherwise start it on an empty spot.
  co_await Seconds(kWaitSeconds);
  while (m_AiPatientActivitie->ReturnAiController() != &mother) co_await NextFrame();
  ActivatePacientTreatment();
}

void WomenWaitingChildPatientTreatment::ActivatePacientTreatment() {
  Treatment::ActivatePacientTreatment();
  AiPatientController& mother = Patient();
  const MedicineType blanket = mother.ReturnChildBornMedicineType();
  // From here on ChildBedManager looks for a cradle with this kind.
  m_ChildBedManager->AddChildMedicineType(blanket);
  mother.FollowRecept(true);
  mother.SetMedicineType(MedicineType::BlanketChild);
  // Without a recipe for the blanket, the prescription and its picture are left as they are. A
  // recipe that is found must list at least one medicine, as the first is read unchecked.
  if (const PacientTreatmentRecept* recipe = m_PatientRecept->ReturnWomenRecept(blanket)) {
    mother.SetRecept(*recipe);
    // Her own baby: in her blanket, and in her skin.
    const MedicineType baby = recipe->m_Medicine.front().m_MedicineType;
    if (auto* bubble = mother.ReturnReceptLabel().object().Get<PacientReceptLabel>()) {
      bubble->ShowPicture(baby, ChildMedicineSkinChange::ModelInSkin(ModelNameOf(baby), mother.ReturnSkinType()));
    }
  }
  tween::PopIn(*m_RugPlane->object().Parent());
}

void WomenWaitingChildPatientTreatment::OnItemLanded(Medicine& item) {
  // Stored before the base class handles the landing, so that it is ready for LastHealhPacient,
  // which gives the mother this child.
  m_ChildMedicineType = item.ReturnMedicineType();
  Treatment::OnItemLanded(item);
}

// Runs through without waiting; the co_return is what makes it a coroutine. The mother is fetched
// first, as she is still needed after the spot has been released.
Routine WomenWaitingChildPatientTreatment::LastHealhPacient() {
  AiPatientController& mother = Patient();
  Pay(mother, &object());
  OnPatientHealed();
  m_AiPatientActivitie->EnvironmentUsingFinish();
  mother.ActivateChildObject(m_ChildMedicineType);
  mother.ActivateEndActivitie();
  mother.ChangeSkinHealty();
  mother.ChangeAnimationAfterDiagnoze();
  m_CleaningBed->ActivateCleaningArea();
  // Frees her blanket kind, which IsBlanketUsed has reported as taken while it was listed.
  ChildBirthManager::Instance()->RemoveBlanket(mother.ReturnChildBornMedicineType());
  Close();
  co_return;
}

Routine WomenPatientTreatment::LastHealhPacient() {
  AiPatientController& mother = Patient();
  StartHealEffects();
  // Started before she has got up, so her rest overlaps with the wait below. The routine still
  // holds back until she occupies the waiting spot.
  m_WomenWaitingChildPatientTreatment->AwaitMother(mother);
  co_await Seconds(kGetUpSeconds);

  StopHealEffects();
  m_HealthyPacient(mother);
  m_AiPatientActivitie->EnvironmentUsingFinish();
  // Makes her the waiting spot's controller, the condition for which WaitForMother polls. Her old
  // spot is released first, so she does not hold both.
  m_WomenChildWaitingActivitie->EnvironmentUsingStarts(mother);
  mother.ActivateEndActivitie();
  mother.SetInteractiveObject(*m_WomenChildWaitingActivitie, false);
  Close();
}

}  // namespace bedside

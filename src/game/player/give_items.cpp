/*
 * Hands over carried items while the doctor is inside a treatment's or toilet's trigger, matching
 * the stack against what is needed at each step. A treatment with no match raises a hint, which is
 * cleared on exit or once the treatment is no longer active. A delayed check after each item
 * reports a healed patient once per visit.
 */
#include "game/player/give_items.h"

#include <algorithm>

#include "game/foundation/tags.h"
#include "game/items/medicine_holder.h"
#include "game/player/player_controller.h"
#include "game/player/player_hints.h"
#include "game/rooms/toilet.h"

namespace bedside {

namespace {

constexpr float kHealCheckDelay = 1.7f;

IPatientTreatment* TreatmentOf(const Collider& other) { return TaggedAs<IPatientTreatment>(other, tags::kTreatment); }

}  // namespace

void GiveMedicineToPacientAtBad::OnTriggerEnter(Collider& other) {
  // Entering starts a new visit, so a heal here can be counted again.
  if (IPatientTreatment* treatment = TreatmentOf(other)) std::erase(m_ActivatedCheckHeal, treatment);
}

void GiveMedicineToPacientAtBad::OnTriggerStay(Collider& other) {
  IPatientTreatment* treatment = TreatmentOf(other);
  // While an item is being given, or once the patient is healthy, nothing is handed over and no
  // hint comes up.
  if (!treatment || treatment->IsMedicineGiving() || treatment->IsPatientHealthy()) return;
  const PacientTreatmentRecept* recipe = treatment->ReturnPacientRecept();
  if (!recipe || Stack().IsEmpty()) return;
  for (Medicine* item : Stack().ReturnMedicineList()) {
    // Returning after the first match gives one item per step and ends the loop before it goes on
    // over a list that Give has taken from.
    if (recipe->StillNeeds(item->ReturnMedicineType())) return Give(*treatment, *item);
  }
  treatment->DiActivateRugPlane();
  Doctor().m_PlayerHints->LabelActivation("WRONG MEDICINE");
  complainedAt_ = treatment;
}

void GiveMedicineToPacientAtBad::Give(IPatientTreatment& treatment, Medicine& item) {
  treatment.ActivateRugPlane();
  m_CheckTaskGiveMedicineToPatient(item.ReturnMedicineType());
  Stack().RemoveMedicineFromList(item);
  treatment.IncreaseMedineGivedCount(item.ReturnMedicineType());
  treatment.GiveMedicineToPacient(item);
  // Each item starts its own check. With items given at 0 s and 0.5 s, a patient healthy at 1.7 s
  // is reported then, and the check at 2.2 s finds him already listed.
  After(kHealCheckDelay, [this, &treatment] {
    if (treatment.IsPatientHealthy() &&
        std::ranges::find(m_ActivatedCheckHeal, &treatment) == m_ActivatedCheckHeal.end()) {
      m_ActivatedCheckHeal.push_back(&treatment);
      m_CheckTaskHealPatient(treatment.ReturnTreatmentType());
    }
  });
}

void GiveMedicineToPacientAtBad::OnTriggerExit(Collider& other) {
  IPatientTreatment* treatment = TreatmentOf(other);
  if (!treatment) return;
  treatment->DiActivateRugPlane();
  Doctor().m_PlayerHints->DisableLabel();
  complainedAt_ = nullptr;
}

void GiveMedicineToPacientAtBad::OnPhysicsStep() {
  // When a nurse heals the patient, the trigger goes without an exit.
  if (!complainedAt_ || complainedAt_->IsObjectActivate()) return;
  Doctor().m_PlayerHints->DisableLabel();
  complainedAt_ = nullptr;
}

void ToilerPaperDrop::OnTriggerStay(Collider& other) {
  auto* toilet = TaggedAs<Toilet>(other, tags::kToilet);
  if (!toilet || !toilet->IsNeededToiletPaper()) return;
  Medicine* roll = Stack().ReturnMedicineByType(toilet->m_PaperType);
  // Arriving without a fitting roll does nothing, and unlike at a treatment no hint appears.
  if (!roll) return;
  toilet->ActivateRugPlane();
  m_CheckTaskHealPatient(toilet->m_PaperType);
  Stack().RemoveMedicineFromList(*roll);
  toilet->GiveToiletPaper(*roll);
}

}  // namespace bedside

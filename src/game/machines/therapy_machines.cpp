/*
 * Runs two kinds of recipe machine: one that lays items on its props in turn, and one that serves
 * two recipes with two stands and two labels. In the second, a give records the ingredient's type,
 * and that type later picks the stand and the decorations. The give hides both labels; they and
 * the zone come back when a stand is emptied or the work ends, for the recipe that is short.
 */
#include "game/machines/therapy_machines.h"

#include <algorithm>

#include "game/hud/label_manager.h"
#include "game/hud/recipe_label.h"
#include "game/items/medicine.h"
#include "game/machines/output_stand.h"

namespace bedside {
// Advances at the give, while Land counts landings in landed_. If two items are in the air, index
// is already 2 when the first lands, yet that one must still show prop 0. With three spots the
// gives go to 0, 1, 2, 0.
const Object& VinylElectronicMachine::ChooseMoveSpot(MedicineType) {
  return *m_LandingSpots[index++ % m_LandingSpots.size()];
}

void VinylElectronicMachine::Land(MedicineType) {
  StartMachineWorking();
  const MedicineAnimationList& entry = m_MedicineAnimationList[landed_++ % m_MedicineAnimationList.size()];
  if (entry.m_MedicineObject) entry.m_MedicineObject->SetActive(true);
}

void TwinRecipeMachine::OnEnable() {
  RecipeMachine::OnEnable();
  Listen(m_SecondSpawner->m_ActivateIngridiantSpot, [this](MedicineType product) { Emptied(product); });
  Listen(m_SecondSpawner->m_EndSpawnMedicine, &RecipeMachine::SetIdleMachine);
}

void TwinRecipeMachine::OnRecipeShown() {
  // The family's bubble, the first recipe's, has shown the common recipe, which is empty here.
  if (!secondLabel_) {
    secondLabel_ = LabelManager::Instance()->ReturnLabel(m_SecondReceptLabel)->object().Get<MedicineMakingLabel>();
    secondLabel_->object().SetPosition(m_SecondLabelPosition->Position());
  }
  // While it works both labels stay hidden; OnWorkEnded shows them.
  if (IsBusy()) return;
  for (const bool first : {true, false}) {
    if (!std::ranges::all_of(first ? m_FirstRecipe : m_SecondRecipe, &IgridiantNeeded::IsComplete)) ShowRecipe(first);
  }
}

void TwinRecipeMachine::OnDisable() {
  RecipeMachine::OnDisable();
  if (secondLabel_) secondLabel_->object().SetActive(false);
}

// The type is stored first because StartSpawnMedicine and the decorations read it once the item is
// gone.
void TwinRecipeMachine::GiveIngridiant(Medicine& item) {
  m_MedicineType = item.ReturnMedicineType();
  TakeIn(item);
  if (RecipeLabel()) RecipeLabel()->DisableLabel();
  if (secondLabel_) secondLabel_->DisableLabel();
  FlyIn(item, ChooseMoveSpot(m_MedicineType));
}

// The result is a reference, so the empty list is static to outlive the call. Calls made while it
// works do not use up a turn.
const std::vector<IgridiantNeeded>& TwinRecipeMachine::ReturnIngridientList() const {
  static const std::vector<IgridiantNeeded> kNone;
  if (IsBusy()) return kNone;
  return index++ % 2 == 0 ? m_FirstRecipe : m_SecondRecipe;
}

// A type that belongs to neither recipe lays nothing.
void TwinRecipeMachine::StartSpawnMedicine() {
  if (IsFirst(m_MedicineType)) {
    m_MedicineSpawner->StartSpawnMedicine();
  } else if (std::ranges::find(m_SecondRecipe, m_MedicineType, &IgridiantNeeded::m_IngridiantType) !=
             m_SecondRecipe.end()) {
    m_SecondSpawner->StartSpawnMedicine();
  }
}

void TwinRecipeMachine::ShowDecorations(bool shown) {
  for (Object* decoration : IsFirst(m_MedicineType) ? m_FirstDecorations : m_SecondDecorations) {
    decoration->SetActive(shown);
  }
}

// Takes a product, not an ingredient, hence the comparison with firstProduct_. The counts are
// reset even during work, so that the recipe can be filled again afterwards.
void TwinRecipeMachine::Emptied(MedicineType product) {
  const bool first = product == firstProduct_;
  ResetCounts(first ? m_FirstRecipe : m_SecondRecipe);
  // The end of the work opens for it.
  if (IsBusy()) return;
  ShowRecipe(first);
  OpenZone();
}

void TwinRecipeMachine::OnWorkEnded() {
  for (const bool first : {true, false}) {
    const std::vector<IgridiantNeeded>& recipe = first ? m_FirstRecipe : m_SecondRecipe;
    if (std::ranges::any_of(recipe,
                            [&](const IgridiantNeeded& line) { return IsNeededIngridiant(line.m_IngridiantType); })) {
      OpenZone();
      ShowRecipe(first);
    }
  }
}

// A label that has not been fetched yet is skipped.
void TwinRecipeMachine::ShowRecipe(bool first) {
  MedicineMakingLabel* label = first ? RecipeLabel() : secondLabel_.get();
  if (label)
    label->ActivateLabel(first ? m_FirstRecipe : m_SecondRecipe,
                         first ? *m_ReceptIngridiantLabelPosition : *m_SecondLabelPosition);
}

}  // namespace bedside

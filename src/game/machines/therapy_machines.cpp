#include "game/machines/therapy_machines.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/hud/label_manager.h"
#include "game/hud/recipe_label.h"
#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/machines/output_stand.h"

namespace bedside {
namespace {

constexpr float kLabelDelay = 1;

}  // namespace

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
  StartRoutine(ShowRecipes());
}

Routine TwinRecipeMachine::ShowRecipes() {
  // The first recipe's bubble is the family's own, which shows the common recipe, empty here, when it has waited as
  // long.
  co_await RealSeconds(kLabelDelay);
  while (!RecipeLabel()) co_await NextFrame();
  co_await NextFrame();
  if (!secondLabel_) {
    secondLabel_ = LabelManager::Instance()->ReturnLabel(m_SecondReceptLabel)->object().Get<MedicineMakingLabel>();
    secondLabel_->object().SetPosition(m_SecondLabelPosition->Position());
  }
  if (IsBusy()) co_return;
  if (!std::ranges::all_of(m_FirstRecipe, &IgridiantNeeded::IsComplete)) ShowRecipe(true);
  if (!std::ranges::all_of(m_SecondRecipe, &IgridiantNeeded::IsComplete)) ShowRecipe(false);
}

void TwinRecipeMachine::OnDisable() {
  RecipeMachine::OnDisable();
  if (secondLabel_) secondLabel_->object().SetActive(false);
}

bool TwinRecipeMachine::IsShort(const std::vector<IgridiantNeeded>& recipe, MedicineType type) {
  return std::ranges::any_of(
      recipe, [type](const IgridiantNeeded& line) { return line.m_IngridiantType == type && !line.IsComplete(); });
}

void TwinRecipeMachine::GiveIngridiant(Medicine& item) {
  m_MedicineType = item.ReturnMedicineType();
  TakeIn(item);
  if (RecipeLabel()) RecipeLabel()->DisableLabel();
  if (secondLabel_) secondLabel_->DisableLabel();
  FlyIn(item, ChooseMoveSpot(m_MedicineType));
}

void TwinRecipeMachine::IncreaseIngridiantValue(const Medicine& item) {
  auto& recipe = IsFirst(m_MedicineType) ? m_FirstRecipe : m_SecondRecipe;
  const auto line = std::ranges::find(recipe, item.ReturnMedicineType(), &IgridiantNeeded::m_IngridiantType);
  if (line == recipe.end()) return;
  ++line->m_IngridiantSum;
  if (line->IsComplete() && line->m_MedicinePIckUpPosition) line->m_MedicinePIckUpPosition->DisableRugPlaneHolder();
}

const std::vector<IgridiantNeeded>& TwinRecipeMachine::ReturnIngridientList() const {
  static const std::vector<IgridiantNeeded> kNone;
  if (IsBusy()) return kNone;
  return index++ % 2 == 0 ? m_FirstRecipe : m_SecondRecipe;
}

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

void TwinRecipeMachine::Emptied(MedicineType product) {
  const bool first = product == firstProduct_;
  for (IgridiantNeeded& line : first ? m_FirstRecipe : m_SecondRecipe) {
    line.m_IngridiantSum = 0;
    if (line.m_MedicinePIckUpPosition) line.m_MedicinePIckUpPosition->ActivateRugPlaneHolder();
  }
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

void TwinRecipeMachine::ShowRecipe(bool first) {
  MedicineMakingLabel* label = first ? RecipeLabel() : secondLabel_.get();
  if (label)
    label->ActivateLabel(first ? m_FirstRecipe : m_SecondRecipe,
                         first ? *m_ReceptIngridiantLabelPosition : *m_SecondLabelPosition);
}

void TwinRecipeMachine::OpenZone() {
  tween::Kill(object());
  m_Collider->SetEnabled(true);
  tween::Scale(object(), 1, tween::kPopSeconds).SetEase(Ease::OutBack);
}

}  // namespace bedside

#include "game/machines/surgery_machines.h"

#include <algorithm>

#include "game/hud/recipe_label.h"
#include "game/items/medicine.h"

namespace bedside {
namespace {

/// From a bandage roll's landing until the work may start: the rolls are down by then.
constexpr float kBandageStartDelay = 2.4f;
constexpr float kToolBoxStays = 1, kToolBoxShrinks = 0.5f;
constexpr float kRollHop = 2, kRollFlight = 0.8f, kRollInterval = 0.4f;
/// After the print has started, the plated part takes the place of what went in.
constexpr float kPlatingShows = 1.5f;

}  // namespace

Object* OperationBandageMachine::ReturnDiActivatedBandageAnimationObject() {
  const auto free = std::ranges::find(m_BandageAnimation, false, &BandageIngridientAnimation::m_IsPicked);
  if (free == m_BandageAnimation.end()) return nullptr;
  free->m_IsPicked = true;
  return free->m_BandageIngridientAnimation;
}

void OperationBandageMachine::Land(MedicineType type) {
  ShowIngredient(type);
  if (type != MedicineType::OperationBandage_Ingridient_Bandage) {
    StartMachineWorking();
    return;
  }
  ActivateBandageAnimation();
  After(kBandageStartDelay, [this] { StartMachineWorking(); });
}

void OperationBandageMachine::ActivateBandageAnimation() {
  tween::Kill(*m_ToolBox);
  m_ToolBox->SetLocalScale(1);
  m_ToolBox->SetActive(true);
  for (Object* roll : m_BandageIngridients) roll->SetActive(true);
  After(kToolBoxStays,
        [this] { tween::Scale(*m_ToolBox, 0, kToolBoxShrinks).OnComplete([this] { m_ToolBox->SetActive(false); }); });
  MoveBandagesToSpots();
}

void OperationBandageMachine::MoveBandagesToSpots() {
  for (size_t i = 0; i < m_BandageIngridients.size(); ++i) {
    Object& roll = *m_BandageIngridients[i];
    Object* spot = ReturnDiActivatedBandageAnimationObject();
    if (!spot) return;
    const Vec3 home = roll.LocalPosition();
    const Quat turned = roll.LocalRotation();
    tween::Kill(roll);
    tween::Jump(roll, spot->Position(), kRollHop, 1, kRollFlight)
        .SetEase(Ease::OutSine)
        .SetDelay(kRollInterval * static_cast<float>(i))
        .SetOwner(*this)
        .OnComplete([&roll, spot, home, turned] {
          spot->SetActive(true);
          roll.SetActive(false);
          roll.SetLocalPosition(home);
          roll.SetLocalRotation(turned);
        });
  }
}

void OperationBandageMachine::OnWorkStarted() {
  // The rolls are in the machine now.
  for (const BandageIngridientAnimation& spot : m_BandageAnimation) spot.m_BandageIngridientAnimation->SetActive(false);
}

void OperationBandageMachine::OnRearmed() {
  for (BandageIngridientAnimation& spot : m_BandageAnimation) spot.m_IsPicked = false;
}

void UpgradePartsMachine::GiveIngridiant(Medicine& item) {
  const MedicineType type = item.ReturnMedicineType();
  TakeIn(item);
  if (type != MedicineType::GoldIngridiant) {
    m_PartProthesesAdd = true;
    m_UpgradePartsMachine->DisableIngridiantSpot();
  } else if (m_UpgradePartsMachine->IsNeededIngridiant(type)) {
    // It counts for both, and both fly it in; this one is busy by now, so it is not handed back.
    m_UpgradePartsMachine->GiveIngridiant(item);
  }
  if (type == MedicineType::GoldIngridiant) m_GoldAdd = true;
  FlyIn(item, ChooseMoveSpot(type));
}

void UpgradePartsMachine::Land(MedicineType type) {
  // The other one closed this while the item was in the air, and it must not plate what it has not got.
  if (IsClosed()) {
    Refuse();
    return;
  }
  RecipeMachine::Land(type);
}

void UpgradePartsMachine::DisableIngridiantSpot() {
  if (MedicineMakingLabel* label = RecipeLabel()) label->DisableLabel();
  m_GoldAdd = m_PartProthesesAdd = false;
  // So that it takes nothing until it opens again.
  for (IgridiantNeeded& line : m_IngridiantNeed) line.m_IngridiantSum = line.m_IngridiantNeed;
  RecipeMachine::DisableIngridiantSpot();
}

void UpgradePartsMachine::OnWorkStarted() {
  Fire(m_AnimationString);
  if (MedicineMakingLabel* label = m_UpgradePartsMachine->RecipeLabel()) label->DisableLabel();
  After(kPlatingShows, [this] {
    ResetAnimationObject();
    m_GoldPartObject->SetActive(true);
  });
}

void UpgradePartsMachine::ActivateIngridiantSpot() {
  if (IsWorking()) return RecipeMachine::ActivateIngridiantSpot();
  // Reopening one that is open already would lose what it has been given.
  if (!IsClosed() || m_MedicineSpawner->Count() == 1 || m_UpgradePartsMachine->m_PartProthesesAdd) return;
  const bool sharedGold = m_UpgradePartsMachine->m_GoldAdd;
  for (IgridiantNeeded& line : m_IngridiantNeed) {
    line.m_IngridiantSum = sharedGold && line.m_IngridiantType == MedicineType::GoldIngridiant ? 1 : 0;
  }
  Reopen();
  if (MedicineMakingLabel* label = RecipeLabel()) label->UpdateIngridiantRecept(m_IngridiantNeed);
}

}  // namespace bedside

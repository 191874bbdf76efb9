/*
 * Runs the cycle of a recipe machine. A give counts the item at once in TakeIn and sends it off in
 * FlyIn; its landing reaches Land, which runs the start check itself or leaves it to a caller such
 * as an animation relay. StartMachineWorking then begins the timed work and EndWork finishes it.
 * The stand's signal that it is empty leads through ActivateIngridiantSpot and Rearm back to an
 * open zone. A few flags keep these steps in order, since flights, work and emptying can overlap.
 */
#include "game/machines/recipe_machine.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/foundation/upgrade_controller.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/hud/recipe_label.h"
#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/machines/output_stand.h"

namespace bedside {
namespace {

constexpr float kLabelDelay = 1;
constexpr float kFlightSeconds = 0.5f;
/// Between a OneItem intake's having grown and its taking items from the doctor.
constexpr float kTriggerDelay = 0.2f;

// Climbs the parents, since a tween on an ancestor moves the object too; null above the root ends
// the climb with false.
bool IsBeingMoved(const Object* object) {
  return object && (tween::IsTweening(*object) || IsBeingMoved(object->Parent()));
}

}  // namespace

void RecipeMachine::OnEnable() {
  Listen(m_MedicineSpawner->m_ActivateIngridiantSpot, [this](MedicineType product) { Emptied(product); });
  Listen(m_MedicineSpawner->m_EndSpawnMedicine, &RecipeMachine::SetIdleMachine);
  if (design_.scope) Listen(UpgradeController::Instance()->OnUpgradeLevelUp, &RecipeMachine::CheckForUpgrades);
  StartRoutine(ShowLabels());
}

// The labels are still null if this comes before ShowLabels has fetched them.
void RecipeMachine::OnDisable() {
  if (m_MedicineMakingLabel) m_MedicineMakingLabel->object().SetActive(false);
  if (m_WorkingLabel) m_WorkingLabel->object().SetActive(false);
}

Routine RecipeMachine::ShowLabels() {
  co_await RealSeconds(kLabelDelay);
  // A machine that has just been bought may still be dropping into place.
  while (IsBeingMoved(m_ReceptIngridiantLabelPosition)) co_await NextFrame();
  if (!m_WorkingLabel) FetchLabels();
  m_MedicineMakingLabel->object().SetPosition(m_ReceptIngridiantLabelPosition->Position());
  m_MedicineMakingLabel->ActivateLabel(m_IngridiantNeed, *m_ReceptIngridiantLabelPosition);
  // Ingredients may have come already.
  m_MedicineMakingLabel->UpdateIngridiantRecept(m_IngridiantNeed);
  // Work that began before the labels were fetched went without its bubble in StartMachineWorking,
  // so it is shown here.
  if (m_Working) m_WorkingLabel->LabelActivation(*m_WorkingLabelPosition);
  if (!closed_) m_Collider->SetEnabled(true);
  co_await NextFrame();
  OnRecipeShown();
}

// Sets the three refs together, so StartWorking need only test m_WorkingLabel before it uses
// m_UIBarTimer as well.
void RecipeMachine::FetchLabels() {
  LabelManager& labels = *LabelManager::Instance();
  m_MedicineMakingLabel = labels.ReturnLabel(m_ReceptIngridiantLabelEnum)->object().Get<MedicineMakingLabel>();
  m_WorkingLabel = labels.ReturnLabel(m_WorkingLabelEnum);
  m_UIBarTimer = m_WorkingLabel->object().Get<UIBarTimer>();
  m_WorkingLabel->object().SetPosition(m_WorkingLabelPosition->Position());
  m_WorkingLabel->object().SetActive(false);
}

bool RecipeMachine::IsShort(MedicineType type) const {
  return std::ranges::any_of(RecipeOf(type), [type](const IgridiantNeeded& line) {
    return line.m_IngridiantType == type && !line.IsComplete();
  });
}

void RecipeMachine::GiveIngridiant(Medicine& item) {
  TakeIn(item);
  FlyIn(item, ChooseMoveSpot(item.ReturnMedicineType()));
}

Medicine& RecipeMachine::TakeIn(Medicine& item) {
  // An Unlocked intake is not marked busy, so IsNeededIngridiant can accept another item during
  // this flight.
  m_IsGivingMedicine = design_.intake != Intake::Unlocked;
  checkDue_ = true;
  tween::Kill(item.object());
  item.object().SetParent(nullptr);
  if (design_.intake == Intake::OneItem) DisableIngridiantSpot();
  // Counted at the give and not at the landing, so that IsShort allows for items in the air: if 2
  // are needed and the second is still flying, a third is already refused.
  IncreaseIngridiantValue(item);
  if (m_MedicineMakingLabel) m_MedicineMakingLabel->UpdateIngridiantRecept(m_IngridiantNeed);
  return item;
}

void RecipeMachine::FlyIn(Medicine& item, const Object& spot) {
  const MedicineType type = item.ReturnMedicineType();
  Holder* holder = TakeHolder(type);
  Object& carried = item.object();
  const Object& target = holder ? *holder->m_Position : spot;
  tween::Rotate(carried, target.Rotation(), kFlightSeconds).SetEase(Ease::OutSine);
  tween::Move(carried, target.Position(), kFlightSeconds)
      .SetEase(Ease::OutSine)
      .SetOwner(*this)
      .OnComplete([this, &carried, type, holder] {
        carried.SetActive(false);
        if (holder && holder->m_Object) holder->m_Object->SetActive(true);
        Land(type);
      });
}

// Claims the holder before the landing, so two items in the air get different ones. The pointer is
// kept through the flight, so m_Holders must not be resized meanwhile. An empty heldKind differs
// from every kind and so rules holders out.
RecipeMachine::Holder* RecipeMachine::TakeHolder(MedicineType type) {
  if (type != design_.heldKind || m_Holders.empty()) return nullptr;
  const auto free = std::ranges::find(m_Holders, false, &Holder::m_IsTaked);
  if (free != m_Holders.end()) {
    free->m_IsTaked = true;
    return &*free;
  }
  // With 3 holders, a fourth item shares the third under LastHolder; under AnyOther it gets null
  // and flies to the usual spot.
  return design_.overflow == Overflow::LastHolder ? &m_Holders.back() : nullptr;
}

// Ignores a kind that the recipe lacks. Only the first line of a kind is raised, so a recipe has
// to list each kind once, or the second line would stay short.
void RecipeMachine::IncreaseIngridiantValue(const Medicine& item) {
  std::vector<IgridiantNeeded>& recipe = RecipeOf(item.ReturnMedicineType());
  const auto line = std::ranges::find(recipe, item.ReturnMedicineType(), &IgridiantNeeded::m_IngridiantType);
  if (line == recipe.end()) return;
  ++line->m_IngridiantSum;
  if (design_.closesStands && line->IsComplete() && line->m_MedicinePIckUpPosition) {
    line->m_MedicinePIckUpPosition->DisableRugPlaneHolder();
  }
}

const Object& RecipeMachine::ChooseMoveSpot(MedicineType type) {
  // An empty firstSpotTakes equals no kind, so everything then goes to m_IngridiantMoveSpot.
  return type == design_.firstSpotTakes ? *m_Ingridiant1MoveSpot : *m_IngridiantMoveSpot;
}

RecipeMachine::Start RecipeMachine::StartOf(MedicineType type) const {
  if (std::ranges::find(design_.startsTheOtherWay, type) == design_.startsTheOtherWay.end()) return design_.start;
  return design_.start == Start::OnLanding ? Start::FromClip : Start::OnLanding;
}

void RecipeMachine::Land(MedicineType type) {
  ShowIngredient(type);
  if (StartOf(type) == Start::OnLanding) StartMachineWorking();
}

void RecipeMachine::ShowIngredient(MedicineType type) {
  const auto entry = std::ranges::find(m_MedicineAnimationList, type, &MedicineAnimationList::m_MedicineType);
  if (entry == m_MedicineAnimationList.end()) return;
  if (entry->m_MedicineObject) entry->m_MedicineObject->SetActive(true);
  Fire(entry->m_AnimationName);
}

void RecipeMachine::ResetAnimationObject() {
  for (const MedicineAnimationList& entry : m_MedicineAnimationList) {
    if (entry.m_MedicineObject) entry.m_MedicineObject->SetActive(false);
  }
}

void RecipeMachine::Fire(std::string_view trigger) {
  if (!trigger.empty()) m_Animator->SetTrigger(trigger);
}

// Looks at m_IngridiantNeed alone, even where RecipeOf is overridden. An empty recipe counts as
// complete.
bool RecipeMachine::CanMachineStartWorking() const {
  return std::ranges::all_of(m_IngridiantNeed, &IgridiantNeeded::IsComplete);
}

bool RecipeMachine::StartMachineWorking() {
  // A give allows one check, so a repeated call without a new give returns false and cannot start
  // a second run.
  if (m_Working || !std::exchange(checkDue_, false)) return false;
  if (!CanMachineStartWorking()) {
    m_IsGivingMedicine = false;
    return false;
  }
  m_Working = true;
  if (m_WorkingLabel) m_WorkingLabel->LabelActivation(*m_WorkingLabelPosition);
  Fire("StartWorking");
  if (!closed_) DisableIngridiantSpot();
  StartRoutine(StartWorking());
  if (design_.output == Output::WithWork) StartSpawnMedicine();
  OnWorkStarted();
  return true;
}

Routine RecipeMachine::StartWorking() {
  // The working time is read afresh each frame, so an upgrade applies at once.
  float elapsed = 0;
  do {
    // The zero case spares a division by a working time of 0. With 5 seconds of work, 1 elapsed
    // second fills 0.2 of the bar.
    if (m_UIBarTimer) m_UIBarTimer->IncreaseTimerFillAmount(elapsed > 0 ? elapsed / m_WorkingTime : 0);
    co_await NextFrame();
    elapsed += Time::Delta();
  } while (elapsed < m_WorkingTime);
  if (m_WorkingLabel) {
    m_UIBarTimer->ResetFillAmountImage();
    m_WorkingLabel->DisableLabel();
  }
  if (design_.outputDelay > 0) co_await Seconds(design_.outputDelay);
  EndWork();
}

void RecipeMachine::EndWork() {
  // Cleared before the steps below, since ActivateIngridiantSpot would otherwise hold the re-arm
  // once more.
  m_Working = m_IsGivingMedicine = false;
  if (design_.output == Output::AtWorkEnd) StartSpawnMedicine();
  if (design_.hidesPropsAtEnd) ResetAnimationObject();
  Fire(design_.endTrigger);
  OnWorkEnded();
  // If more was laid since, taking that will ask again.
  if (std::exchange(rearmHeld_, false) && m_MedicineSpawner->Count() == 0) ActivateIngridiantSpot();
}

void RecipeMachine::StartSpawnMedicine() { m_MedicineSpawner->StartSpawnMedicine(); }

void RecipeMachine::DisableIngridiantSpot() {
  closed_ = true;
  tween::Kill(object());
  m_Collider->SetEnabled(false);
  tween::Scale(object(), 0, tween::kPopSeconds).SetEase(Ease::InBack);
}

void RecipeMachine::ActivateIngridiantSpot() {
  // The stand can be emptied before the bar is full, as with Output::WithWork, and re-arming then
  // would open the zone in mid-work. EndWork picks up the held request.
  if (m_Working) {
    rearmHeld_ = true;
  } else if (design_.intake == Intake::OneItem) {
    After(m_IngridiantSpotActivationTime, [this] { Rearm(); });
  } else {
    Rearm();
  }
}

// The hook runs after the resets and before Reopen shows the recipe, so a member can still change
// what is shown. Only m_IngridiantNeed is reset here; further recipes are left to OnRearmed.
void RecipeMachine::Rearm() {
  ResetCounts(m_IngridiantNeed);
  for (Holder& holder : m_Holders) {
    holder.m_IsTaked = false;
    if (holder.m_Object) holder.m_Object->SetActive(false);
  }
  OnRearmed();
  Reopen();
}

void RecipeMachine::ResetCounts(std::vector<IgridiantNeeded>& recipe) const {
  for (IgridiantNeeded& line : recipe) {
    line.m_IngridiantSum = 0;
    if (design_.closesStands && line.m_MedicinePIckUpPosition) line.m_MedicinePIckUpPosition->ActivateRugPlaneHolder();
  }
}

void RecipeMachine::Reopen() {
  OpenZone();
  if (m_MedicineMakingLabel) m_MedicineMakingLabel->ActivateLabel(m_IngridiantNeed, *m_ReceptIngridiantLabelPosition);
}

void RecipeMachine::OpenZone() {
  closed_ = false;
  tween::Kill(object());
  Tween growth = tween::Scale(object(), 1, tween::kPopSeconds).SetEase(Ease::OutBack);
  // A OneItem collider waits for the growth and the delay after it, while the other intakes take
  // items during the growth.
  if (design_.intake == Intake::OneItem) {
    // A worker may have closed it again by then.
    growth.OnComplete([this] { After(kTriggerDelay, [this] { m_Collider->SetEnabled(!closed_); }); });
  } else {
    m_Collider->SetEnabled(true);
  }
}

void RecipeMachine::ActivateRugPlane() { m_RugPlane->SetLit(true); }

void RecipeMachine::DiActivateRugPlane() { m_RugPlane->SetLit(false); }

void RecipeMachine::CheckForUpgrades() {
  if (!design_.scope) return;
  // Each matching upgrade sets the time afresh from the default, so they do not add up and the
  // last one in the list holds.
  for (const UpgradeController::UpgradeInfo* info : UpgradeController::Instance()->GetUpgradeInfos(*design_.scope)) {
    if (info->upgradeData.upgradeType == UpgradesDatabase::UpgradeType::INCREASE_WORK_SPEED) {
      SetWorkingSpeed(info->AppliedValue());
    }
  }
}

bool RecipeMachine::TakesUpgrade(const UpgradesDatabase::UpgradeData& card) const {
  return design_.scope == card.upgradeScopeType &&
         card.upgradeType == UpgradesDatabase::UpgradeType::INCREASE_WORK_SPEED;
}

// With a default of 5, a value of 6 gives 4 seconds of work and an animator speed of 1.2. At twice
// the default or more no time is left, and the bar lasts a single frame. The default must not be
// 0, as it is the divisor.
void RecipeMachine::SetWorkingSpeed(float value) {
  m_WorkingTime = 2 * m_DefaultWorkingTime - value;
  m_Animator->SetFloat("WorkingSpeed", value / m_DefaultWorkingTime);
}

}  // namespace bedside

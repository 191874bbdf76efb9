/*
 * Checks a machine's row against its clips by playing them, so that a bad row is blamed when the
 * floor's rules run. CheckMachine goes through the recipes, then the landings, then the speed
 * upgrades, and last the output of a machine whose clip lays it. Rehearse supplies the event
 * counts, and each breach is reported against the row. The machine must be fully built first,
 * since its fields are read here.
 */
#include "world/prefabs/machine_rules.h"

#include <algorithm>

#include "game/foundation/upgrade_controller.h"
#include "world/floor/floor.h"
#include "world/prefabs/machines.h"

namespace bedside {
namespace {

// In seconds: a start event that a landing clip fires later than this goes uncounted.
constexpr float kLongestLandingClip = 10;
/// At twice the working time, the work would take no time at all.
constexpr float kMostSpeedUp = 1.7f;

/// Plays the machine's clips on an animator of its own, and counts one event.
int Rehearse(const RecipeMachine& machine, const std::string& trigger, const std::string& event, float seconds,
             float speed = 1) {
  // Shares the graph but not the state, so the placed machine's own animator is left as it was.
  Animator animator(&machine.m_Animator->graph());
  int count = 0;
  animator.On(event, [&count] { ++count; });
  animator.SetFloat("WorkingSpeed", speed);
  animator.SetTrigger(trigger);
  animator.Advance(seconds);
  return count;
}

void CheckRecipe(Floor& floor, const RecipeMachine& machine, const std::vector<IgridiantNeeded>& recipe,
                 const ContentNode& row) {
  floor.Require(!recipe.empty(), row, "a recipe has an ingredient");
  for (const IgridiantNeeded& line : recipe) {
    floor.Require(line.m_IngridiantNeed == 1 || line.m_IngridiantNeed == 2, row,
                  "an ingredient is carried alone, so a recipe needs 1 or 2 of it");
    // The count includes the line itself, so 1 means unique; two lines of one type give 2 and
    // fail.
    floor.Require(std::ranges::count(recipe, line.m_IngridiantType, &IgridiantNeeded::m_IngridiantType) == 1, row,
                  "a recipe lists each ingredient once");
  }
  if (machine.design().intake == RecipeMachine::Intake::OneItem) {
    // The size is tested first, so recipe[0] is read only when it exists.
    floor.Require(recipe.size() == 1 && recipe[0].m_IngridiantNeed == 1, row,
                  "an upgrade machine's recipe is one line of one item");
  }
}

void CheckLandings(Floor& floor, const RecipeMachine& machine, const MachineKind& kind, const ContentNode& row) {
  for (const IgridiantNeeded& line : machine.m_IngridiantNeed) {
    floor.Require(std::ranges::count(machine.m_MedicineAnimationList, line.m_IngridiantType,
                                     &MedicineAnimationList::m_MedicineType) > 0,
                  row, std::string(NameOf(line.m_IngridiantType)) + " has a prop, or its landing starts nothing");
  }
  for (const MedicineAnimationList& entry : machine.m_MedicineAnimationList) {
    // This is 1 if code runs the start check on landing, else 0. Added to the clip's events it
    // must make 1: a sum of 0 would never start the machine, and 1 + 1 would run the check twice.
    const int fromCode = machine.StartOf(entry.m_MedicineType) == RecipeMachine::Start::OnLanding;
    floor.Require(fromCode + Rehearse(machine, entry.m_AnimationName, kind.startEvent, kLongestLandingClip) == 1, row,
                  "the landing of " + std::string(NameOf(entry.m_MedicineType)) + " leads to exactly one start check");
  }
}

/// The values that its cards give the machine, level by level; its working time if it has none.
std::vector<float> SpeedValues(Floor& floor, const RecipeMachine& machine, const ContentNode& row) {
  std::vector<float> values{machine.m_WorkingTime};
  for (const auto& card : floor.The<UpgradeController>().upgradesDatabase.upgradesDatabase) {
    if (card.upgradeScopeType != machine.design().scope) continue;
    if (card.upgradeType != UpgradesDatabase::UpgradeType::INCREASE_WORK_SPEED) continue;
    floor.Require(card.GetAppliedValueForLevel(0) == machine.m_WorkingTime &&
                      card.GetAppliedValueForLevel(card.maxLevel) <= kMostSpeedUp * machine.m_WorkingTime,
                  row, card.upgradeLabel + " starts at the working time and stays well under twice that");
    // Level 0 equals the working time, which is already in the list, so this begins at 1.
    for (int level = 1; level <= card.maxLevel; ++level) values.push_back(card.GetAppliedValueForLevel(level));
  }
  return values;
}

}  // namespace

void CheckMachine(Floor& floor, const RecipeMachine& machine, const MachineKind& kind, const ContentNode& row) {
  for (const std::vector<IgridiantNeeded>* recipe : machine.Recipes()) CheckRecipe(floor, machine, *recipe, row);
  CheckLandings(floor, machine, kind, row);
  // Called before the early return, so that the cards are checked whatever the machine's output.
  const std::vector<float> values = SpeedValues(floor, machine, row);
  if (machine.design().output != RecipeMachine::Output::FromClip) return;
  const auto laysInTime = [&](float value) {
    const float work = machine.m_WorkingTime;
    // The work lasts 2 * work - value, with WorkingSpeed at value / work. For a working time of 4
    // and a card value of 6 that is 2 seconds at 1.5, and the output event must come within them.
    return Rehearse(machine, "StartWorking", kind.outputEvent, 2 * work - value, value / work) > 0;
  };
  floor.Require(std::ranges::all_of(values, laysInTime), row,
                "the clip lays the output before the work ends, at every upgrade level");
}

}  // namespace bedside

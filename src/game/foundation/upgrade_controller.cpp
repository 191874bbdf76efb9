/*
 * Keeps a level for each upgrade card and draws three cards at a time. RestoreState builds the
 * records from the save, and CompleteList tops them up from the table that the configuration
 * selects. A draw sets apart the cards that nothing on the floor takes and those that are maxed or
 * locked, then prefers the lowest levels among the rest. Pointers handed out lead into
 * upgradeInfos, so they hold only until that list grows or is cleared.
 */
#include "game/foundation/upgrade_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/upgrade_taker.h"

namespace bedside {
namespace {

bool OnlyThePlayerDraws() { return Config().SeparateWorkersAndPlayerUpgrades == 1; }

}  // namespace

const UpgradesDatabase& UpgradeController::DatabaseInUse() const {
  return OnlyThePlayerDraws() ? onlyPlayerUpgradesDatabase : upgradesDatabase;
}

UpgradeController::UpgradeInfo* UpgradeController::FindInfo(const std::string& label) {
  const auto found = std::ranges::find_if(
      upgradeInfos, [&](const UpgradeInfo& info) { return info.upgradeData.upgradeLabel == label; });
  return found == upgradeInfos.end() ? nullptr : &*found;
}

void UpgradeController::CompleteList() {
  // Equal sizes are taken as complete. Cards that are missing join at level 0.
  if (upgradeInfos.size() == DatabaseInUse().upgradesDatabase.size()) return;
  for (const UpgradesDatabase::UpgradeData& data : DatabaseInUse().upgradesDatabase) {
    if (!FindInfo(data.upgradeLabel)) upgradeInfos.push_back({data});
  }
}

std::vector<const UpgradeController::UpgradeInfo*> UpgradeController::GetUpgradeInfos(Scope scope) {
  if (Config().ActivateUpgradePanel == 0 || (OnlyThePlayerDraws() && scope != Scope::GLOBAL)) return {};
  CompleteList();  // Someone's first frame may come before ours.
  std::vector<const UpgradeInfo*> infos;
  for (const UpgradeInfo& info : upgradeInfos) {
    if (info.upgradeData.upgradeScopeType == scope) infos.push_back(&info);
  }
  return infos;
}

void UpgradeController::IncreaseUpgradeLevel(const std::string& label, bool shouldSave) {
  if (UpgradeInfo* info = FindInfo(label)) {
    info->IncreaseLevel();
    // Raised even when the card was already at its maximum, and before the save.
    OnUpgradeLevelUp();
  } else {
    Log::Warning("Could not find UpgradeInfo with label " + label + ". Upgrade level not increased.");
  }
  if (shouldSave) SaveOne(*this);
}

UpgradeController::Cards UpgradeController::GetRandomUpgrades() {
  // One table serves every floor, and each floor draws only the doctor's cards and what something on it takes. The
  // others keep their levels for the floors that have them.
  const std::vector<IUpgradeTaker*> takers = FindAll<IUpgradeTaker>();
  const auto taken = [&](const UpgradeInfo& info) {
    return info.upgradeData.upgradeScopeType == Scope::GLOBAL ||
           std::ranges::any_of(takers,
                               [&](const IUpgradeTaker* taker) { return taker->TakesUpgrade(info.upgradeData); });
  };
  Excluded excluded;
  Excluded elsewhere;
  for (const UpgradeInfo& info : upgradeInfos) {
    if (!taken(info)) {
      // Kept apart from excluded because the last fallback may repeat an excluded card but must
      // not offer one from here.
      elsewhere.push_back(&info);
    } else if (info.IsMaxLevel() || !GameManager::Instance()->CanUseUpgrade(info.upgradeData.minTaskToUnlock)) {
      excluded.push_back(&info);
    }
  }

  Cards cards{};
  // With mixed cards, one random slot goes to the doctor's scope; if that finds nothing, the slot
  // falls to the other scopes.
  const size_t playersSlot = OnlyThePlayerDraws() ? 0 : Random::Range(0, static_cast<int>(cards.size()));
  for (size_t slot = 0; slot < cards.size(); ++slot) {
    if (OnlyThePlayerDraws() || slot == playersSlot) cards[slot] = GetRandomUpgradeOfType(Scope::GLOBAL, excluded);
    if (!OnlyThePlayerDraws() && !cards[slot]) cards[slot] = GetRandomNonGlobalUpgrade(excluded, elsewhere);
    // Keeps the next slots from drawing this card again. A null matches no record.
    excluded.push_back(cards[slot]);
  }
  return cards;
}

std::vector<const UpgradeController::UpgradeInfo*> UpgradeController::LowestLevelled(
    const std::function<bool(Scope)>& fits, const Excluded& excludeList, const Excluded& elsewhere) const {
  std::vector<const UpgradeInfo*> lowest;
  for (const UpgradeInfo& info : upgradeInfos) {
    if (!fits(info.upgradeData.upgradeScopeType) || std::ranges::count(excludeList, &info) > 0 ||
        std::ranges::count(elsewhere, &info) > 0) {
      continue;
    }
    // Levels 2, 1, 3, 1 in turn give {2}, then {1}, then no change, then both cards of level 1.
    if (!lowest.empty() && info.upgradeLevel < lowest[0]->upgradeLevel) lowest.clear();
    if (lowest.empty() || info.upgradeLevel == lowest[0]->upgradeLevel) lowest.push_back(&info);
  }
  return lowest;
}

const UpgradeController::UpgradeInfo* UpgradeController::GetRandomUpgradeOfType(Scope type,
                                                                                const Excluded& excludeList) const {
  // Nothing is passed as elsewhere, since GetRandomUpgrades counts a global card as taken on every
  // floor.
  const auto candidates = LowestLevelled([type](Scope scope) { return scope == type; }, excludeList, {});
  return candidates.empty() ? nullptr : Random::Pick(candidates);
}

const UpgradeController::UpgradeInfo* UpgradeController::GetRandomNonGlobalUpgrade(const Excluded& excludeList,
                                                                                   const Excluded& elsewhere) const {
  const auto candidates = LowestLevelled([](Scope scope) { return scope != Scope::GLOBAL; }, excludeList, elsewhere);
  // The first in record order, not a random one as for the global scope.
  if (!candidates.empty()) return candidates.front();
  // On a floor that has little yet, rather another of the doctor's cards than one card twice; and rather that than
  // none, or one of another floor.
  if (const UpgradeInfo* doctors = GetRandomUpgradeOfType(Scope::GLOBAL, excludeList)) return doctors;
  // Here excludeList is ignored, so the card may be at its maximum, locked or already drawn; null
  // remains only when every record belongs elsewhere.
  for (const UpgradeInfo& info : upgradeInfos) {
    if (std::ranges::count(elsewhere, &info) == 0) return &info;
  }
  return nullptr;
}

std::vector<int> UpgradeController::GetSpinWeights(const std::vector<Scope>& cards) const {
  std::vector<int> weights;
  // The weights come from upgradesDatabase whichever table is in use, in the order of the cards.
  for (const Scope scope : cards) weights.push_back(upgradesDatabase.GetSpinWeight(scope));
  return weights;
}

SaveState UpgradeController::CaptureState() const {
  SaveState state;
  // Levels set aside are written back too; otherwise a save made under one configuration would
  // lose those of the other.
  for (const auto& [label, level] : set_aside_) state.Set(label, level);
  for (const UpgradeInfo& info : upgradeInfos) state.Set(info.upgradeData.upgradeLabel, info.upgradeLevel);
  return state;
}

void UpgradeController::RestoreState(const SaveState& state) {
  upgradeInfos.clear();
  set_aside_.clear();
  for (const auto& [label, text] : state.Entries()) {
    // An unknown label yields an entry whose own label is empty. Labels found in neither table are
    // dropped.
    UpgradeInfo info{DatabaseInUse().GetUpgradeByLabel(label)};
    if (info.upgradeData.upgradeLabel.empty()) {
      // A card of the other set comes back when the configuration does.
      if (!upgradesDatabase.GetUpgradeByLabel(label).upgradeLabel.empty() ||
          !onlyPlayerUpgradesDatabase.GetUpgradeByLabel(label).upgradeLabel.empty()) {
        state.Read(label, set_aside_[label]);
      }
      continue;
    }
    state.Read(label, info.upgradeLevel);
    // Only the lower bound is enforced here: a level above maxLevel counts as the maximum, and
    // GetValueForLevel caps its effect.
    info.upgradeLevel = std::max(info.upgradeLevel, 0);
    upgradeInfos.push_back(std::move(info));
  }
}

}  // namespace bedside

/*
 * Loads the boosts from content, finds those that can be offered, and works out how long each one
 * lasts. The content fills only the descriptive fields; the state of use starts at its defaults
 * and is changed by the manager. Lookups return pointers into the vector, so they hold only until
 * it changes size.
 */
#include "game/progression/boost_table.h"

#include "engine/core/random.h"
#include "engine/data/content.h"
#include "game/foundation/ad_placements.h"

namespace bedside {

using enum SpetcialUpgradeType;

int SpetcialUpgradeDatabase::SpetcialUpgradeData::Duration() const {
  // The current index is already 1 by the time a boost runs, so only the previous one tells a
  // first use from a later one.
  return m_ActivationPreviuosIndex == 1 ? m_SpetcialUpgradeAfterAdsActivationTime : m_SpetcialUpgradeActivationTime;
}

int SpetcialUpgradeDatabase::SpetcialUpgradeData::SecondsLeftAt(int64_t now) const {
  if (now <= 0 || m_ActivationTime <= 0) return 0;
  // With a duration of 180 and a start at 1000, a clock of 1060 leaves 120, and 1300 is held to
  // 180 and leaves 0. A clock of 990, before the start, counts as no time gone and leaves 180. The
  // clamp works in 64 bits, so a very long absence cannot overflow the cast.
  return Duration() - static_cast<int>(std::clamp<int64_t>(now - m_ActivationTime, 0, Duration()));
}

void SpetcialUpgradeDatabase::SpetcialUpgradeData::SwitchOff() {
  m_IsActive = false;
  m_ActivationTime = 0;
}

const char* SpetcialUpgradeDatabase::SpetcialUpgradeData::ReturnADWatchString() const {
  if (m_SpetcialUpgradeType == Scooter) return AdPlacements::AD_SPETCIAL_UPGRADE_SPEED_BOOST;
  return m_SpetcialUpgradeType == Magnet ? AdPlacements::AD_SPETCIAL_UPGRADE_MAGNET : "";
}

SpetcialUpgradeDatabase SpetcialUpgradeDatabase::Read(const ContentNode& table) {
  SpetcialUpgradeDatabase database;
  for (const ContentNode& row : table["boosts"].Items()) {
    row.CheckKeys({"type", "model", "title", "short_title", "text", "free_seconds", "ad_seconds"});
    // The type's name doubles as the start of the save keys, so renaming a type in the content
    // would also cut it off from its saved state.
    database.m_SpetcialUpgradeData.push_back({
        .m_SpetcialUpgradeType = row["type"].AsEnum<SpetcialUpgradeType>(
            {{"Scooter", Scooter}, {"RollerSkates", RollerSkates}, {"Magnet", Magnet}}),
        .m_SpetcialUpgradeMesh = row["model"].As<std::string>(),
        .m_SpetcialUpgradeDataName = row["type"].As<std::string>() + "_",
        .m_SpetcialUpgradeHeaderName = row["title"].As<std::string>(),
        .m_SpetcialUpgradeWorldHeaderName = row["short_title"].As<std::string>(),
        .m_SpetcialUpgradeDescription = row["text"].As<std::string>(),
        .m_SpetcialUpgradeActivationTime = row["free_seconds"].As<int>(),
        .m_SpetcialUpgradeAfterAdsActivationTime = row["ad_seconds"].As<int>(),
    });
  }
  return database;
}

BoostRecord* SpetcialUpgradeDatabase::ReturnSpetcialUpgrade(SpetcialUpgradeType type) {
  const auto found = std::ranges::find(m_SpetcialUpgradeData, type, &BoostRecord::m_SpetcialUpgradeType);
  return found == m_SpetcialUpgradeData.end() ? nullptr : &*found;
}

BoostRecord* SpetcialUpgradeDatabase::ReturnScooterSpetcialUpgrade(SpetcialUpgradeType type) {
  BoostRecord* boost = ReturnSpetcialUpgrade(type);
  // Takes any type, despite the name, and answers null if that boost is running or its offer is
  // disabled.
  return boost && boost->CanBeOffered() ? boost : nullptr;
}

BoostRecord* SpetcialUpgradeDatabase::ReturnFreeSpetcialUpgrade() {
  std::vector<BoostRecord*> candidates;
  for (BoostRecord& boost : m_SpetcialUpgradeData) {
    if (boost.CanBeOffered()) candidates.push_back(&boost);
  }
  // Picking needs at least one candidate, so the empty list is answered first.
  return candidates.empty() ? nullptr : Random::Pick(candidates);
}

}  // namespace bedside

/*
 * Gathers the unlocked medicine kinds from three events into three lists, and draws from them what
 * a new patient needs. Both draws also read GameManager: the simple one compares its unlock
 * counter, the stretcher one uses up its pending introduction. A price card is accepted only once
 * its medicine stands in the list that the card's scope selects, so the lists must be filled
 * before cards are offered.
 */
#include "game/items/medicine_manager.h"

#include "engine/core/random.h"
#include "game/foundation/game_manager.h"

namespace bedside {
namespace {

bool Contains(const std::vector<MedicineType>& list, MedicineType type) {
  return std::ranges::find(list, type) != list.end();
}

}  // namespace

void MedicineManager::OnEnable() {
  Listen(m_AddToListMedicinePickUp, &MedicineManager::AddTolist);
  Listen(m_AddToListDiagnozeAreaMedicinePickUp, &MedicineManager::AddToDiagnozelist);
  Listen(m_AddSimpleDeseaseToList, &MedicineManager::AddSimpleDeseaseToList);
}

bool MedicineManager::IsMedicine(MedicineType type) const { return Contains(m_MedicinePickUpPosition, type); }

bool MedicineManager::TakesUpgrade(const UpgradesDatabase::UpgradeData& card) const {
  using enum UpgradesDatabase::UpgradeScopeType;
  const MedicineType medicine = card.upgradeMedicineType;
  if (card.upgradeScopeType == MEDICINE) return IsMedicine(medicine);
  return card.upgradeScopeType == EMERGENCY_MEDICINE && Contains(m_EmergencyDiseasies, medicine);
}

MedicineType MedicineManager::ReturnSimpleDeasease() const {
  const SimpleDraw& draw = m_SimpleDraw;
  // The comparison is strict: with m_AfterUnlock at 5, a counter of 5 still uses the list and 6
  // switches to the weighted draw. The default, INT_MAX, can never be exceeded.
  if (GameManager::Instance()->m_HowMuchObjectUnlocked > draw.m_AfterUnlock) {
    return Random::Value() > draw.m_Share ? draw.m_Rest : draw.m_Mostly;
  }
  return m_SimpleDiseasies.empty() ? draw.m_Fallback : Random::Pick(m_SimpleDiseasies);
}

MedicineType MedicineManager::ReturnRandomDiagnozeAreaDesease(const std::vector<MedicineType>& allowed,
                                                              MedicalStretcherType stretcher) const {
  std::optional<MedicineType>& introduced = GameManager::Instance()->m_IntruduceEmergencyMedicineIndex;
  if (introduced && std::ranges::find(m_IntroducedOn, std::pair(*introduced, stretcher)) != m_IntroducedOn.end()) {
    // Clears the introduction in GameManager itself, through the reference, so that only one
    // patient brings it. The result is not checked against `allowed`.
    return *std::exchange(introduced, std::nullopt);
  }
  if (m_EmergencyDiseasies.empty()) return allowed.empty() ? m_EmergencyFallback : allowed.front();

  // Each entry draws a key, and the allowed one with the lowest wins; a tie goes to the earlier.
  const int count = static_cast<int>(m_EmergencyDiseasies.size());
  // Stands as the answer if no listed kind is allowed.
  MedicineType chosen = m_EmergencyDiseasies.front();
  // With three allowed entries that draw 2, 0 and 0, the first beats the starting 3, the second
  // lowers it to 0, and the third ties and is skipped.
  int lowest = count;
  for (const MedicineType type : m_EmergencyDiseasies) {
    const int key = Random::Range(0, count);
    if (key >= lowest || !Contains(allowed, type)) continue;
    lowest = key;
    chosen = type;
  }
  return chosen;
}

}  // namespace bedside

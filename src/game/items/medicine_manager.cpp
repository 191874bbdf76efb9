#include "game/items/medicine_manager.h"

#include "engine/core/random.h"
#include "game/foundation/game_manager.h"
#include "game/progression/medicine_entries.h"

namespace bedside {
namespace {

constexpr int kMostlySyrupAboveUnlock = 17;
constexpr float kSyrupShare = 0.9f;

bool IsIntroducedOn(MedicalStretcherType stretcher, MedicineType type) {
  using enum MedicineType;
  if (stretcher == MedicalStretcherType::Orange) return type == SpecBandage;
  return stretcher == MedicalStretcherType::Purple && (type == SpecialSyrup || type == ElectricShock);
}

bool Contains(const std::vector<MedicineType>& list, MedicineType type) {
  return std::ranges::find(list, type) != list.end();
}

}  // namespace

void MedicineManager::OnEnable() {
  Listen(AddToListMedicine::m_AddToListMedicinePickUp, &MedicineManager::AddTolist);
  Listen(AddToListMedicine::m_AddToListDiagnozeAreaMedicinePickUp, &MedicineManager::AddToDiagnozelist);
  Listen(AddToListMedicine::m_AddSimpleDeseaseToList, &MedicineManager::AddSimpleDeseaseToList);
}

bool MedicineManager::IsMedicine(MedicineType type) const { return Contains(m_MedicinePickUpPosition, type); }

bool MedicineManager::TakesUpgrade(const UpgradesDatabase::UpgradeData& card) const {
  using enum UpgradesDatabase::UpgradeScopeType;
  const MedicineType medicine = card.upgradeMedicineType;
  if (card.upgradeScopeType == MEDICINE) return IsMedicine(medicine);
  return card.upgradeScopeType == EMERGENCY_MEDICINE && Contains(m_EmergencyDiseasies, medicine);
}

MedicineType MedicineManager::ReturnSimpleDeasease() const {
  if (GameManager::Instance()->m_HowMuchObjectUnlocked > kMostlySyrupAboveUnlock) {
    return Random::Value() > kSyrupShare ? MedicineType::Pill : MedicineType::Syrup;
  }
  return m_SimpleDiseasies.empty() ? MedicineType::Pill : Random::Pick(m_SimpleDiseasies);
}

MedicineType MedicineManager::ReturnRandomDiagnozeAreaDesease(const std::vector<MedicineType>& allowed,
                                                              MedicalStretcherType stretcher) const {
  std::optional<MedicineType>& introduced = GameManager::Instance()->m_IntruduceEmergencyMedicineIndex;
  if (introduced && IsIntroducedOn(stretcher, *introduced)) return *std::exchange(introduced, std::nullopt);
  if (m_EmergencyDiseasies.empty()) return allowed.empty() ? MedicineType::Andrenaline : allowed.front();

  // Each entry draws a key, and the allowed one with the lowest wins; a tie goes to the earlier.
  const int count = static_cast<int>(m_EmergencyDiseasies.size());
  MedicineType chosen = m_EmergencyDiseasies.front();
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

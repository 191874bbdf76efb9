/// Which kinds of medicine the floor has unlocked so far, and which of them a new patient needs.
#pragma once

#include <climits>
#include <utility>
#include <vector>

#include "engine/core/singleton.h"
#include "game/foundation/medicine_type.h"
#include "game/foundation/stretcher_type.h"
#include "game/foundation/upgrade_taker.h"

namespace bedside {

class MedicineManager : public SingletonBase<MedicineManager>, public IUpgradeTaker {
 public:
  // The floor's table adds a medicine to the list of what a prescription, a first-aid slot or a simple disease may name.
  static inline Event<MedicineType> m_AddToListMedicinePickUp, m_AddToListDiagnozeAreaMedicinePickUp,
      m_AddSimpleDeseaseToList;

  std::vector<MedicineType> m_MedicinePickUpPosition;  ///< All that a prescription may name.
  std::vector<MedicineType> m_EmergencyDiseasies;
  std::vector<MedicineType> m_SimpleDiseasies;

  /// How the office's patients are drawn: from the simple list, or `m_Fallback` while it is empty, until the unlock
  /// counter is above `m_AfterUnlock`; from then on a draw at or below `m_Share` gives `m_Mostly`, any other `m_Rest`.
  struct SimpleDraw {
    int m_AfterUnlock = INT_MAX;
    MedicineType m_Mostly{}, m_Rest{}, m_Fallback{};
    float m_Share = 1;
  };
  SimpleDraw m_SimpleDraw;
  /// A stretcher patient's while nothing is listed and nothing allowed.
  MedicineType m_EmergencyFallback{};
  /// The emergency medicines that, once introduced, the next stretcher of their colour brings.
  std::vector<std::pair<MedicineType, MedicalStretcherType>> m_IntroducedOn;

  void AddTolist(MedicineType type) { m_MedicinePickUpPosition.push_back(type); }
  void AddToDiagnozelist(MedicineType type) { m_EmergencyDiseasies.push_back(type); }
  void AddSimpleDeseaseToList(MedicineType type) { m_SimpleDiseasies.push_back(type); }
  bool IsMedicine(MedicineType type) const;
  /// A price card, once its medicine is registered here.
  bool TakesUpgrade(const UpgradesDatabase::UpgradeData& card) const override;

  /// For a patient of the doctor's office.
  MedicineType ReturnSimpleDeasease() const;
  /// For a stretcher patient: a medicine that is being introduced, or else an unlocked one among `allowed`.
  MedicineType ReturnRandomDiagnozeAreaDesease(const std::vector<MedicineType>& allowed,
                                               MedicalStretcherType stretcher) const;

  void OnEnable() override;
};

}  // namespace bedside

/// The doctor's short-lived boosts: what each changes, and the component that announces them to whoever is affected.
#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/foundation/diagnoze_type.h"

namespace bedside {

class ParticleEmitter;
struct OverrideSet;

enum class SpetcialUpgradeType { Scooter, RollerSkates, Magnet, Default };
enum class UpgradeScopeType { Movement, Other };

struct SpetcialUpgrade {
  struct DiagnozeSpetcialAnimations {
    DiagnozeType m_DiagnozeType{};
    std::vector<const OverrideSet*> m_DiagnozeSpetcialAnim;
  };

  SpetcialUpgradeType m_UpgradeType = SpetcialUpgradeType::Default;
  UpgradeScopeType m_UpgradeScopteType = UpgradeScopeType::Other;
  // Null keeps the doctor's own set.
  const OverrideSet* m_DefaultSpetcialAnim = nullptr;
  const OverrideSet* m_HoldMedicineSpetcialAnim = nullptr;
  const OverrideSet* m_PuchMedicalStretcialSpetcialAnim = nullptr;
  const OverrideSet* m_CleanTrashSpetcialAnim = nullptr;
  std::vector<DiagnozeSpetcialAnimations> m_DiagnozeSpetcialAnim = {};
  Vec3 m_MedicineHolderVector{0};      ///< Where the carried stack sits meanwhile.
  Object* m_SpetcialObject = nullptr;  ///< The boost's model on the doctor.

  bool IsMovement() const { return m_UpgradeScopteType == UpgradeScopeType::Movement; }
};

class SpetcialUpgrades : public SingletonBase<SpetcialUpgrades> {
 public:
  std::vector<SpetcialUpgrade> m_SpetcialUpgrades;
  ParticleEmitter* m_ParticalSystem = nullptr;

  Event<const SpetcialUpgrade&> m_ActivateSpetcialUpgrade;
  Event<const SpetcialUpgrade&> m_DefaultUpgrade;  ///< The boost has ended.

  void ActivateSpetcialUpgrade(SpetcialUpgradeType type);
  void DisableSpetcialUpgrade(SpetcialUpgradeType type);
  /// The entry of that type, or else the first, of which there must be one.
  const SpetcialUpgrade& ReturnSpetcialUpgrade(SpetcialUpgradeType type) const;
};

}  // namespace bedside

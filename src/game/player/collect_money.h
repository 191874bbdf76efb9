/// The volume around the doctor that gathers every bill it touches.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace bedside {

class Money;
class ParticleEmitter;
struct SpetcialUpgrade;

class CollectMoney : public Component {
 public:
  static inline Event<int> m_OfflineManagerRemoveMoney;              ///< A bill of this value was gathered.

  Collider* m_CapsureCollider = nullptr;
  ParticleEmitter* m_ParticalSystem = nullptr;  ///< The magnet's.
  float m_MagnetRadius = 6;
  float m_ParticalMagnetShowTime = 1;

  /// Sets the radius that holds while there is no magnet.
  void IncreaseCollectMoneyRadius(float radius);
  void ActivateSpetcialUpgrade(const SpetcialUpgrade& upgrade) { SwitchMagnet(upgrade, true); }
  void DisableSpetcialUpgrade(const SpetcialUpgrade& upgrade) { SwitchMagnet(upgrade, false); }

  void OnCreate() override;
  void OnEnable() override;
  void OnTriggerEnter(Collider& other) override;

 private:
  void SwitchMagnet(const SpetcialUpgrade& upgrade, bool on);
  void ApplyRadius();
  void Attract(Money& bill);
  void Collect(Money& bill);

  int m_InterstitialSpawnIndex = 0;
  float m_DefaultRadius = 0;
  bool m_MagnetSpetcialUpgradeActivate = false;
  Tween particlesEnd_;
};

}  // namespace bedside

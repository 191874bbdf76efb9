/// A place on the floor where a boost waits to be picked up.
#pragma once

#include <string>

#include "game/items/special_upgrades.h"

namespace bedside {

class IUnlock;
class Model;

class SpetcialUpgradeObject : public Component {
 public:
  static constexpr const char* kTag = "SpetcialUpgrade";

  Object* m_SpetcialUpgradeObject = nullptr;  ///< All that shows while there is an offer.
  Model* m_MeshFilteSpetcialObject = nullptr;
  Collider* m_Collider = nullptr;
  Object* m_WorldPanelPosition = nullptr;
  const IUnlock* iUnlock = nullptr;  ///< The spot appears once this is done.

  /// Whether it is ready for an offer. Ask once a frame: asking is what counts its pause down.
  bool CanActiveSpetcialObject();
  void SetSpetcialObject(const std::string& model, SpetcialUpgradeType type);
  /// Takes the offer away, for `delay` seconds.
  void ResetSpecObject(float delay);
  void ActivateObject();
  /// What it offers, or offered last.
  SpetcialUpgradeType ReturnSpetcialUpgradeType() const { return m_SpetcialUpgradeType; }
  bool IsOffering() const { return m_SpetcialObjectActivated; }

  void OnCreate() override { object().SetActive(m_ActivateObject); }

 private:
  SpetcialUpgradeType m_SpetcialUpgradeType = SpetcialUpgradeType::Default;
  float time = 0;
  bool m_SpetcialObjectActivated = false;
  bool m_ActivateObject = false;
};

}  // namespace bedside

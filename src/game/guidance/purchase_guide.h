/// Points the guide line at the next purchase of the floor's table, or at its station's cheapest upgrade.
#pragma once

#include "engine/core/object.h"
#include "game/foundation/floor_contracts.h"

namespace bedside {

class DrawPath;
class GameProgressionManager;
class IUnlock;
class LocalUpgradesManager;

class PurchaseGuide : public Component, public IPurchaseGuide {
 public:
  GameProgressionManager* m_Progression = nullptr;

  /// Only while the player can afford it, and never while a tutorial owns the line.
  void DrawPurcharePath() override;

  void OnCreate() override;

 private:
  void DrawPathToStation(const LocalUpgradesManager& station);

  DrawPath* m_DrawPath = nullptr;
  IUnlock* m_UnlockLastObject = nullptr;  ///< What the line last pointed at.
};

}  // namespace bedside

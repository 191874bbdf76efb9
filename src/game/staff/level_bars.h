/// The small panel beside a worker's head that shows the levels bought for him, while the doctor is near.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/sprite.h"
#include "game/foundation/upgrades_database.h"

namespace bedside {

namespace ui {
class Text;
}

ui::Sprite IconOf(UpgradesDatabase::UpgradeType kind);

class LocalUpgradeShowBar : public Component {
 public:
  ui::Text* m_LocalUpgradeLevelText = nullptr;
  UpgradesDatabase::UpgradeType m_UpgradeType{};

  void UpdateLevelText(int shownLevel);
};

/// Its object is the one that pops in and out.
class LocalUpgradeWorkerUI : public Component {
 public:
  /// Adds a bar with the icon of that kind.
  std::function<LocalUpgradeShowBar&(UpgradesDatabase::UpgradeType)> m_LocalUpgradeUIBar;
  Object* m_Background1Slot = nullptr;
  Object* m_Background2Slot = nullptr;

  /// `level` counts from 0, and is shown from 1.
  void UpdateLocalUpgradeUI(UpgradesDatabase::UpgradeType kind, int level);
  /// A panel without bars never shows.
  void LabelActivation();
  void DisableLabel();

 private:
  std::vector<LocalUpgradeShowBar*> m_LocalUpgradeUiBarList;
  bool m_Activated = false;
};

/// On the trigger around a worker.
class ShowLocalUpgradeUI : public Component {
 public:
  LocalUpgradeWorkerUI* m_LocalUpgradeWorkerUi = nullptr;
  Event<> m_OnActivatePanel;
  Event<> m_OnDisablePanel;

  void ActivateUIPanel();
  void DiActivateUIPanel();

 private:
  bool m_Activated = false;
};

}  // namespace bedside

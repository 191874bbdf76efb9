/*
 * Shows a worker's upgrade levels as bars on a panel and pops that panel in and out.
 * ShowLocalUpgradeUI passes a change on to LocalUpgradeWorkerUI, then raises its own event. Both
 * keep a flag, so a repeated call does nothing.
 */
#include "game/staff/level_bars.h"

#include "engine/ui/text.h"
#include "game/staff/first_of.h"

namespace bedside {

ui::Sprite IconOf(UpgradesDatabase::UpgradeType kind) {
  switch (kind) {
    case UpgradesDatabase::UpgradeType::INCREASE_CARRY_CAPACITY: return ui::Sprite::Model("cardboard_box");
    case UpgradesDatabase::UpgradeType::INCREASE_WALKSPEED: return ui::Sprite::Emoji("👟");
    case UpgradesDatabase::UpgradeType::INCREASE_CLEAN_SPEED: return ui::Sprite::Emoji("🧹");
    default: return ui::Sprite::Emoji("⚡");
  }
}

void LocalUpgradeShowBar::UpdateLevelText(int shownLevel) {
  m_LocalUpgradeLevelText->text = "LVL" + std::to_string(shownLevel);
}

void LocalUpgradeWorkerUI::UpdateLocalUpgradeUI(UpgradesDatabase::UpgradeType kind, int level) {
  LocalUpgradeShowBar* bar =
      FirstOf(m_LocalUpgradeUiBarList, [kind](const LocalUpgradeShowBar& each) { return each.m_UpgradeType == kind; });
  // Later calls find the bar by m_UpgradeType, which m_LocalUpgradeUIBar has to fill in.
  if (!bar) {
    bar = m_LocalUpgradeUiBarList.emplace_back(&m_LocalUpgradeUIBar(kind));
    // One bar gets the first background, two or more the second.
    m_Background1Slot->SetActive(m_LocalUpgradeUiBarList.size() == 1);
    m_Background2Slot->SetActive(m_LocalUpgradeUiBarList.size() > 1);
  }
  bar->UpdateLevelText(level + 1);
}

void LocalUpgradeWorkerUI::LabelActivation() {
  // The test for bars comes first, so an empty panel leaves the flag false and can still pop in
  // later.
  if (!m_LocalUpgradeUiBarList.empty() && !std::exchange(m_Activated, true)) tween::PopIn(object());
}

void LocalUpgradeWorkerUI::DisableLabel() {
  if (std::exchange(m_Activated, false)) tween::PopOut(object());
}

void ShowLocalUpgradeUI::ActivateUIPanel() {
  if (std::exchange(m_Activated, true)) return;
  m_LocalUpgradeWorkerUi->LabelActivation();
  m_OnActivatePanel();
}

void ShowLocalUpgradeUI::DiActivateUIPanel() {
  if (!std::exchange(m_Activated, false)) return;
  m_LocalUpgradeWorkerUi->DisableLabel();
  m_OnDisablePanel();
}

}  // namespace bedside

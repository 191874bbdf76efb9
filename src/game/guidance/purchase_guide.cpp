/*
 * Decides what the guide line points at each time it is asked. A station comes first during an
 * upgrade task or once nothing else is left to buy; otherwise the current progression target is
 * used. Either way, too little money switches the line off.
 */
#include "game/guidance/purchase_guide.h"

#include "game/currency/wallet.h"
#include "game/foundation/game_manager.h"
#include "game/guidance/draw_path.h"
#include "game/progression/local_upgrades.h"
#include "game/progression/progression_manager.h"

namespace bedside {

void PurchaseGuide::OnCreate() { m_DrawPath = Find<DrawPath>(); }

void PurchaseGuide::DrawPurcharePath() {
  const ProgressionObject& target = m_Progression->m_ReturnLastProgression();
  if (!m_DrawPath || m_DrawPath->IsTutorial()) return;
  if (const LocalUpgradesManager* station = m_Progression->ReturnLocalUpgradeManager()) {
    const bool allThatIsLeft = !target.IsOpen() && m_Progression->IsLastLevelListProgressionObjectUnlocked();
    if (GameManager::Instance()->m_UpgradeTask || allThatIsLeft) return DrawPathToStation(*station);
  }
  if (!target.m_IUnlock) return;
  // Otherwise the line would stay on the thing just bought while the next target's delay runs.
  if (m_UnlockLastObject && m_UnlockLastObject->IsUnlcokedArea()) m_DrawPath->DisableDrawPath();
  // The exact price is enough: at a price of 100, 99 hides the line and 100 shows it.
  if (!target.IsOpen() || Wallet().ReturnMoney() < target.m_IUnlock->ReturnMoney()) {
    return m_DrawPath->DisableDrawPath();
  }
  m_UnlockLastObject = target.m_IUnlock;
  if (target.m_IUnlock->IsPurchareObjectActive()) return m_DrawPath->SetDestination(*target.m_UnlockTransform);
  // Asks again, since the money or the target may be different by the time it appears.
  After(target.m_IUnlock->ReturnActivationDelayTime(), [this, awaited = target.m_IUnlock] {
    if (awaited->IsPurchareObjectActive()) DrawPurcharePath();
  });
}

void PurchaseGuide::DrawPathToStation(const LocalUpgradesManager& station) {
  if (station.IsMaxUpgraded() || Wallet().ReturnMoney() < station.ReturnLessCostUpgradePrice()) {
    return m_DrawPath->DisableDrawPath();
  }
  m_DrawPath->SetDestination(station.object());
}

}  // namespace bedside

/// The countdown that announces an interstitial, and the bonus that it promises.
#pragma once

#include <functional>

#include "engine/ui/theme.h"
#include "game/foundation/floor_contracts.h"

namespace bedside {

class AdWarning : public Component, public IAdCountdown {
 public:
  ui::Image* m_BackgroundSprite = nullptr;  ///< The pop-up itself; it is taller with a bonus.
  Vec2 m_WhitBonus{0}, m_WhitoutBonus{0};   ///< Its two sizes.
  ui::Text* m_InterstitialTimerText = nullptr;
  ui::Image* m_ProgressBar = nullptr;
  Object* m_BonusObject = nullptr;
  ui::Text* m_BonusTextSum = nullptr;
  std::function<void(float delay)> spawnCoin;  ///< Flies one coin to the cash counter, after a delay in seconds.

  void ActivateAdWarning() override;
  void UpdateText(int seconds) override { m_InterstitialTimerText->text = "AD IN " + std::to_string(seconds); }
  void DisableAdWarning() override { m_BackgroundSprite->SetActive(false); }
  /// Flies the bonus, which has been credited already, to the counter one by one.
  void SpawnReward() override;
};

}  // namespace bedside

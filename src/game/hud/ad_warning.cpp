#include "game/hud/ad_warning.h"

#include "engine/core/time.h"
#include "game/foundation/game_config.h"

namespace bedside {

void AdWarning::ActivateAdWarning() {
  constexpr int kFirstNumber = 3;  // Seen only when the countdown is configured to nothing.
  const auto seconds = static_cast<float>(std::max(Config().InterstitialCounterTimer, 0));
  tween::Kill(*m_ProgressBar);
  m_ProgressBar->fill = 0;
  tween::To(*m_ProgressBar, m_ProgressBar->fill, 1, seconds).SetEase(Ease::Linear).SetRealTime();

  const int bonus = Config().InterstitialBonusSum;
  m_BonusObject->SetActive(bonus > 0);
  m_BonusTextSum->text = "+" + std::to_string(bonus);
  m_BackgroundSprite->Resize(bonus > 0 ? m_WhitBonus : m_WhitoutBonus);
  UpdateText(kFirstNumber);
  tween::PopIn(m_BackgroundSprite->object());
}

void AdWarning::SpawnReward() {
  constexpr int kMostCoins = 10'000;  // The counter catches up with the rest when the last has landed.
  for (int coin = 0; coin < std::min(Config().InterstitialBonusSum, kMostCoins); ++coin) {
    spawnCoin(static_cast<float>(coin) * Time::Delta());
  }
}

}  // namespace bedside

/*
 * Shows the level and stars that the progression manager sends through its event. A plain update
 * appears at once and leaves its need in MaxSum, which a level-up then uses to show the finished
 * level before the new numbers. A plain update must therefore come before the first level-up.
 */
#include "game/progression/star_bar.h"

#include <fmt/format.h>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sounds.h"
#include "game/progression/progression_manager.h"

namespace bedside {
namespace {

constexpr float kReadFullSeconds = 1;
constexpr float kShrinkSeconds = 0.3f, kGrowSeconds = 0.5f;

}  // namespace

void LevelProgressionBar::OnEnable() {
  Listen(GameProgressionManager::m_UpdateStarProgressionBar, &LevelProgressionBar::UpdateProgressionBar);
}

void LevelProgressionBar::UpdateProgressionBar(int level, int stars, int needed, const std::string& text,
                                               bool levelUp) {
  if (!levelUp) {
    MaxSum = needed;
    m_LevelText->text = std::to_string(level);
    Show(text, stars, needed, 0);
    The::Sounds->starCount.Play();
    return;
  }
  The::Sounds->starLevelUp.Play();
  Show(fmt::format("{}/{}", stars, MaxSum), stars, MaxSum, 1);
  // Capturing by value gives the callbacks their own copy of text, which must outlast this call.
  After(kReadFullSeconds, [=, this] {
    tween::PopOut(*m_StarObject, kShrinkSeconds, [=, this] {
      m_LevelText->text = std::to_string(level);
      tween::PopIn(*m_StarObject, kGrowSeconds).OnComplete([=, this] { Show(text, stars, needed, 1); });
    });
  });
}

void LevelProgressionBar::ChangeMaxText() { m_StarCountText->text = "MAX"; }

void LevelProgressionBar::Show(const std::string& text, int stars, int needed, float fillWithoutNeed) {
  m_StarCountText->text = text;
  // 15 stars of 20 fill 0.75. A need of 0 would divide by zero, so the caller's value is used.
  m_Slider->fill = needed > 0 ? Clamp01(static_cast<float>(stars) / static_cast<float>(needed)) : fillWithoutNeed;
}

}  // namespace bedside

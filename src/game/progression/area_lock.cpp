#include "game/progression/area_lock.h"

#include <fmt/format.h>

#include "engine/ui/text.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/progression/reveal.h"

namespace bedside {
namespace {

constexpr float kSignLift = 0.1f;
constexpr float kPopupLift = 2;
constexpr float kPopupInSeconds = 0.5f, kPopupOutSeconds = 0.2f;
constexpr float kWobble = 1, kWobblePeriod = 0.65f;

}  // namespace

void AreaLock::ActivateLock(float level) {
  if (!m_Label) {
    m_Label = LabelManager::Instance()->ReturnLabel(m_LabenEnum);
    m_Label->object().Get<LabelText>()->SetText(level);
    GrowPlate(m_Label->object());
  }
  m_Label->object().SetPosition(m_LabelPosition->Position() + kUp * kSignLift);
  m_Label->object().SetActive(true);
}

void AreaLock::UnlockLock() {
  if (!m_Label) return;
  m_IsUnlocked = true;
  m_DisableLevelNeedShow();
  m_Label->object().SetActive(false);
}

void LockPopUp::ActivatePopUP(const Object& position, float level) {
  object().SetPosition(position.Position() + kUp * kPopupLift);
  m_LevelText->text = fmt::format("{}", level);
  m_LabelText->text = fmt::format("REACH LEVEL {} TO UNLOCK", level);
  tween::PopIn(object(), kPopupInSeconds).SetEase(Ease::OutElastic, kWobble, kWobblePeriod);
}

void LockPopUp::DisablePopUP() {
  tween::PopOut(object(), kPopupOutSeconds).SetEase(Ease::InElastic, kWobble, kWobblePeriod);
}

void ActivateLockUP::ActivateLabel() {
  if (!m_LockPopUp) m_LockPopUp = LabelManager::Instance()->ReturnLabel(m_LabenEnum)->object().Get<LockPopUp>();
  m_LockPopUp->ActivatePopUP(*m_PositionLabel, static_cast<float>(m_Level));
}

void ActivateLockUP::DisableLabel() {
  if (m_LockPopUp) m_LockPopUp->DisablePopUP();
}

}  // namespace bedside

/*
 * Shows the sign of a locked room and the bubble over its door. AreaLock borrows a label from
 * LabelManager on the first ActivateLock and keeps it; UnlockLock then raises its event and hides
 * the sign. ActivateLockUP likewise keeps the LockPopUp it finds, and passes it the door and the
 * level. Each time the bubble opens it gathers afresh the pads, boxes and piles to keep off, and
 * drops them when it closes.
 */
#include "game/progression/area_lock.h"

#include <fmt/format.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/navigation/footprint.h"
#include "engine/ui/text.h"
#include "game/hud/pads_clear.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/progression/chores.h"
#include "game/progression/reveal.h"

namespace bedside {
namespace {

constexpr float kSignLift = 0.1f;
constexpr float kPopupLift = 2;
constexpr float kPopupInSeconds = 0.5f, kPopupOutSeconds = 0.2f;
constexpr float kWobble = 1, kWobblePeriod = 0.65f;
/// What lies this near the ground under the bubble's tail may lie under the bubble.
constexpr float kAround = 4;

}  // namespace

void AreaLock::ActivateLock(float level) {
  // The level is written only on the first call. Later calls move the sign and show it again, but
  // leave its text as it was.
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
  KeepOffWhatIsAround(position.Position());
}

void LockPopUp::DisablePopUP() {
  tween::PopOut(object(), kPopupOutSeconds).SetEase(Ease::InElastic, kWobble, kWobblePeriod);
  // The component stays for the next opening; only its targets go, so a closed bubble keeps off
  // nothing.
  if (m_KeptClear) m_KeptClear->targets.clear();
}

void LockPopUp::KeepOffWhatIsAround(Vec3 door) {
  if (!m_KeptClear) {
    m_KeptClear = &object().Add<PadsClear>();
    m_KeptClear->partsOfWholeThings = true;
    m_KeptClear->bodiesWithoutPads = true;
  }
  std::vector<Ref<const Object>>& targets = m_KeptClear->targets;
  // Emptied first, or each opening would add to what the last one found.
  targets.clear();
  // The ground that it hides lies behind the door as the camera sees it, round where its tail shows over the floor.
  Vec2 under = Ground(door);
  if (const Camera* camera = Camera::Main()) {
    const Vec3 eye = camera->object().Position(), along = door + kUp * kPopupLift - eye;
    // Follows the line from the eye through the bubble down to the door's height. With the eye at
    // height 10, the door at 0 and the bubble at 2, along.y is -8 and the factor 1.25, so the
    // point lies a quarter further than the bubble. A line that is level or rises never meets the
    // floor ahead, and the spot under the door serves instead.
    if (along.y < -1e-4f) under = Ground(eye + along * ((door.y - eye.y) / along.y));
  }
  const auto around = [under](const Object& thing) { return glm::distance(Ground(thing.Position()), under) < kAround; };
  // The pads that show, from the list of sprites; and the boxes and piles on offer, of which there are few.
  for (const Sprite* pad : Sprite::Enabled()) {
    if (pad->look == Sprite::Look::Pad && pad->object().IsActive() && around(pad->object())) {
      targets.emplace_back(&pad->object());
    }
  }
  for (const Chore* chore : FindAll<Chore>()) {
    const bool boxOrPile = dynamic_cast<const Box*>(chore) || dynamic_cast<const TrashInRooms*>(chore);
    // A box or pile whose step is done no longer counts, even if it lies within range.
    if (boxOrPile && !chore->IsUnlcokedArea() && around(chore->object())) targets.emplace_back(&chore->object());
  }
}

void ActivateLockUP::ActivateLabel() {
  if (!m_LockPopUp) m_LockPopUp = LabelManager::Instance()->ReturnLabel(m_LabenEnum)->object().Get<LockPopUp>();
  m_LockPopUp->ActivatePopUP(*m_PositionLabel, static_cast<float>(m_Level));
}

void ActivateLockUP::DisableLabel() {
  if (m_LockPopUp) m_LockPopUp->DisablePopUP();
}

}  // namespace bedside

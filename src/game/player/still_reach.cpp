#include "game/player/still_reach.h"

#include <algorithm>
#include <utility>

#include "engine/graphics/camera.h"
#include "game/player/camera_holder.h"
#include "game/player/mover.h"

namespace bedside {

StillReach::StillReach(Collider& body, const Mover& mover, Reach reach)
    : body_(body), mover_(mover), reach_(reach), walking_(body.GetShape()) {}

bool StillReach::BodyTouches(const Collider& other) const {
  return !lying_ || Overlap(body_.WorldVolume(walking_), other.WorldVolume());
}

void StillReach::OnCreate() { view_ = Find<CameraHolder>(); }

float StillReach::Length() const {
  // Not while the camera is away showing something else.
  if (!view_ || !view_->IsFollowing() || !view_->m_Camera) return 0;
  const Vec3 eye = view_->m_Camera->object().Position(), feet = object().Position();
  const Vec3 head = feet + kUp * reach_.head;
  if (eye.y <= head.y) return 0;
  const Vec3 drawnAt = eye + (head - eye) * (eye.y - feet.y) / (eye.y - head.y);  // On the ground, behind his head.
  const float ahead = glm::dot(drawnAt - feet, kForward) - walking_.radius - reach_.pads;
  return std::clamp(ahead, 0.f, reach_.utmost);
}

void StillReach::OnPhysicsStep() {
  const bool still = mover_.IsStandingStill();
  if (still && !std::exchange(stopped_, true)) {
    reaching_ = OverlapVolume(body_.WorldVolume(walking_), LayerBit(kPadLayer)).empty();
  }
  stopped_ = still;
  const float length = still && reaching_ ? Length() : 0;
  if (length <= 0) {
    if (std::exchange(lying_, false)) body_.SetShape(walking_);
    return;
  }
  // A capsule laid down along the ground, from the back of his round to `length` beyond its front. He may still be
  // turning as he comes to a stop, so it is laid north afresh in his own space at every step.
  const Quat inverse = glm::inverse(object().Rotation());
  Collider::Shape lying = walking_;
  lying.center += inverse * kForward * (length / 2);
  lying.size.y = 2 * walking_.radius + length;
  lying.turn = inverse * glm::angleAxis(glm::radians(90.f), Vec3(1, 0, 0));  // Its length along north.
  body_.SetShape(lying);
  lying_ = true;
}

}  // namespace bedside

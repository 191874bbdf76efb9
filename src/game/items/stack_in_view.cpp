#include "game/items/stack_in_view.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"

namespace bedside {
namespace {

/// Shares of the lift a second: the stack goes up or down in about a fifth of a second.
constexpr float kLiftPace = 5;
/// How far away from the camera the carrier must face before the stack starts to rise, and where it is highest,
/// as cosines of the angle between his facing and the camera's.
constexpr float kStartsToRise = 0.25f, kHighest = 0.85f;

float SmoothStep(float from, float to, float value) {
  const float share = Clamp01((value - from) / (to - from));
  return share * share * (3 - 2 * share);
}

}  // namespace

void StackInView::OnLateFrame() {
  const Object* carrier = object().Parent();
  if (carrier == nullptr) return;
  const Camera* camera = Camera::Main();
  const Vec3 view = Flat(camera ? camera->object().Forward() : kForward);
  const Vec3 facing = Flat(carrier->Forward());
  if (glm::length(view) < 1e-4f || glm::length(facing) < 1e-4f) return;
  const float away = glm::dot(glm::normalize(view), glm::normalize(facing));

  const float goal = SmoothStep(kStartsToRise, kHighest, away), step = kLiftPace * Time::Delta();
  share_ = std::clamp(goal, share_ - step, share_ + step);
  if (object().LocalPosition() != placed_) applied_ = 0;
  const float lift = m_Lift * share_;
  object().SetLocalPosition(object().LocalPosition() + kUp * (lift - applied_));
  applied_ = lift;
  placed_ = object().LocalPosition();
}

}  // namespace bedside

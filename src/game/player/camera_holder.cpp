#include "game/player/camera_holder.h"

#include "engine/core/time.h"
#include "engine/graphics/camera.h"

namespace bedside {
namespace {

constexpr float kFollowRate = 8;
constexpr float kReturnTimeShare = 0.7f;
constexpr float kZoomSeconds = 1;

}  // namespace

void CameraHolder::FollowPlayer(const Object& target) {
  if (!m_CameraFollowPlayer) return;
  // In a straight line: an arc about the world's origin would swing the view whenever the doctor passed near it.
  object().SetPosition(Lerp(object().Position(), target.Position(), Clamp01(Time::Delta() * kFollowRate)));
}

Tween CameraHolder::CameraMoveToPosition(const Object& point, float delay) {
  movePosition = object().Position();
  m_CameraFollowPlayer = false;
  return tween::Sequence().AppendInterval(delay).Append(
      tween::Move(object(), point.Position(), m_CameraMoveTime).SetEase(m_CameraMoveEase));
}

Tween CameraHolder::CameraBackToPlayer() {
  // The move's own completion resumes following, which leaves the sequence's to the caller.
  return tween::Sequence()
      .AppendInterval(m_CameraMoveDelayBackward)
      .Append(tween::Move(object(), movePosition, kReturnTimeShare * m_CameraMoveTime)
                  .SetEase(m_CameraMoveEase)
                  .OnComplete([this] { m_CameraFollowPlayer = true; }));
}

void CameraHolder::RotateCamera(Vec3 degrees, float seconds) {
  tween::Rotate(object(), degrees, seconds).SetEase(Ease::InOutQuad);
}

void CameraHolder::CameraViewField(float fieldOfView) {
  zoom_.Kill();
  zoom_ = tween::To(*m_Camera, m_Camera->field_of_view, fieldOfView, kZoomSeconds).SetEase(Ease::Linear);
}

}  // namespace bedside

/// The rig that carries the camera: it trails the doctor, and flies off to show things and back.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Camera;

class CameraHolder : public Component {
 public:
  Camera* m_Camera = nullptr;
  float m_CameraMoveTime = 1;
  float m_CameraMoveDelayForward = 0.2f;
  float m_CameraMoveDelayBackward = 0.2f;
  Ease m_CameraMoveEase = Ease::InOutSine;

  /// One frame's step towards the target, unless the rig is away on a flight.
  void FollowPlayer(const Object& target);
  void SetFollowPlayer(bool follow) { m_CameraFollowPlayer = follow; }
  bool IsFollowing() const { return m_CameraFollowPlayer; }

  // Each gives a sequence to append to. The rig stays at the point until it is sent back.
  Tween CameraMoveAnimationToPosition(const Object& point) {
    return CameraMoveToPosition(point, m_CameraMoveDelayForward);
  }
  Tween CameraMoveToPosition(const Object& point, float delay);
  Tween CameraBackToPlayer();

  Vec3 MoveCameraFirstPosition() const { return object().Position(); }
  void RotateCamera(Vec3 degrees, float seconds);
  /// Changes the field of view over a second.
  void CameraViewField(float fieldOfView);

 private:
  Vec3 movePosition{0};
  bool m_CameraFollowPlayer = true;
  Tween zoom_;
};

}  // namespace bedside

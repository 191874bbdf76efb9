/// Walks the doctor, or a stretcher that he pushes, in the direction of the joystick.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Animator;
class CameraHolder;
class NavAgent;

class Mover : public Component {
 public:
  /// At or below this run blend a character stands still.
  static constexpr float kStandingBlend = 0.1f;

  NavAgent* m_NavMeshAgent = nullptr;
  Animator* m_Animator = nullptr;
  float m_MoveSpeed = 3.75f;
  // Rates, in shares of what is left per second.
  float m_RotateSpeed = 16;
  float m_TransitionForwardSpeed = 14;
  float m_TransitionBackwardSpeed = 16;

  /// One frame's walk at full speed, however slight the tilt. Right and up are as the camera sees them.
  void SetMoveDirection(float x, float z);
  void CancelMove();
  /// Eases the run blend towards the vector's length.
  void AnimationTransitionMove(Vec3 direction);
  void SetWalkspeed(float speed) { m_MoveSpeed = speed; }
  float ReturnRunAnimationTransitionFloat() const { return m_RunAnimationTransition; }
  bool IsStandingStill() const { return m_RunAnimationTransition <= kStandingBlend; }

  void OnCreate() override;

 private:
  void EaseRunBlend(float target, float rate);

  CameraHolder* m_CameraHolder = nullptr;
  float m_RunAnimationTransition = 0;
};

}  // namespace bedside

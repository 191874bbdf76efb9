/*
 * Turns a joystick tilt into one frame's turn, step and run blend, and handles a tilt too slight
 * to give a direction as a release.
 */
#include "game/player/mover.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"
#include "game/player/camera_holder.h"

namespace bedside {
namespace {

constexpr float kLeastTilt = 0.00001f;

}  // namespace

void Mover::OnCreate() { m_CameraHolder = Find<CameraHolder>(); }

void Mover::SetMoveDirection(float x, float z) {
  const float yaw = m_CameraHolder ? EulerAngles(m_CameraHolder->object().Rotation()).y : 0;
  const Vec3 tilt = Yaw(yaw) * Vec3(x, 0, z);
  if (glm::length(tilt) <= kLeastTilt) return CancelMove();

  const Vec3 direction = Normalized(tilt);
  object().SetRotation(Slerp(object().Rotation(), LookRotation(direction), Time::Delta() * m_RotateSpeed));
  m_NavMeshAgent->Move(direction * m_MoveSpeed * Time::Delta());
  AnimationTransitionMove(direction);
}

void Mover::CancelMove() { EaseRunBlend(0, m_TransitionBackwardSpeed); }

void Mover::AnimationTransitionMove(Vec3 direction) { EaseRunBlend(glm::length(direction), m_TransitionForwardSpeed); }

void Mover::EaseRunBlend(float target, float rate) {
  if (!m_Animator) return;
  // The share is clamped so that a long frame lands on the target rather than beyond it: at rate
  // 16, 0.02 s covers 0.32 of what is left, and 0.1 s, at 1.6, all of it.
  m_RunAnimationTransition = Lerp(m_RunAnimationTransition, target, Clamp01(Time::Delta() * rate));
  m_Animator->SetFloat("Run", m_RunAnimationTransition);
}

}  // namespace bedside

/*
 * Moves a character one step at a time: callers repeat Approach until it returns true. Settling
 * fades the run and then turns the character, keeping its progress in the fields between calls.
 */
#include "game/patients/ai_mover.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_agent.h"

namespace bedside {

namespace {

constexpr float kStandingRun = 0.1f;
constexpr float kFacingDegrees = 0.01f;
constexpr float kBuffFactor = 1.5f;

}  // namespace

bool AiMover::Approach(const Object& spot, float radius) {
  if (Distance(object(), spot) <= radius && IsStoppedMove(spot)) return true;
  SetDestination(spot);
  return false;
}

void AiMover::SetMovePosition(Vec3 position) {
  if (!m_NavMeshAgent->IsEnabled()) return;
  m_NavMeshAgent->SetStopped(false);
  m_NavMeshAgent->SetDestination(position);
  UpdateAnimator(m_NavMeshAgent->Velocity());
}

bool AiMover::IsStoppedMove(const Object& spot) {
  // The turn waits for the fade, because && skips FaceTarget until the run is over.
  if (AnimationMoveTransitionCancel() && FaceTarget(spot)) return true;
  m_NavMeshAgent->SetStopped(true);
  return false;
}

bool AiMover::AnimationMoveTransitionCancel() {
  if (m_RunAnimationTransition <= kStandingRun) return true;
  // At the default speed a step of 0.02 s keeps 72% of the value. The clamp stops a long frame
  // from making it negative.
  m_RunAnimationTransition *= 1 - Clamp01(Time::Delta() * m_TransitionBackwardSpeed);
  m_Animator->SetFloat("Run", m_RunAnimationTransition);
  return false;
}

bool AiMover::FaceTarget(const Object& spot) {
  if (AngleBetween(object().Rotation(), spot.Rotation()) < kFacingDegrees) {
    m_RotationPercent = 0;
    return true;
  }
  // The share grows while the start moves along, so the turn speeds up: steps of 0.02 s cover 5%,
  // then 10% of what remains.
  m_RotationPercent += m_RotationSpeed * Time::Delta();
  object().SetRotation(Slerp(object().Rotation(), spot.Rotation(), m_RotationPercent));
  return false;
}

void AiMover::UpdateAnimator(Vec3 velocity) {
  // Only motion along the facing counts; sliding sideways gives 0.
  m_RunAnimationTransition = glm::dot(velocity, object().Forward());
  m_Animator->SetFloat("Run", m_RunAnimationTransition);
  m_Animator->SetFloat("MovementSpeed", std::max(m_RunAnimationTransition, 1.f));
}

void AiMover::SetWalkspeed(float walkSpeed) {
  speed = walkSpeed;
  if (!isBuffActive) m_NavMeshAgent->speed = speed;
}

void AiMover::EnableBuffSpeed() {
  isBuffActive = true;
  // Worked out from the stored speed, so repeated calls do not compound: 2 always gives 3.
  m_NavMeshAgent->speed = speed * kBuffFactor;
}

void AiMover::DisaleBuffSpeed() {
  isBuffActive = false;
  m_NavMeshAgent->speed = speed;
}

}  // namespace bedside

/// The legs of every character that walks by itself: it steers the agent, feeds the animator and settles on arrival.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Animator;
class NavAgent;

class AiMover : public Component {
 public:
  NavAgent* m_NavMeshAgent = nullptr;
  Animator* m_Animator = nullptr;
  float m_TransitionBackwardSpeed = 14;  ///< How fast "Run" fades at the destination.
  float m_RotationSpeed = 2.5f;          ///< Turns completed in a second.

  /// One step of a walk: true once the character is within `radius` of the spot and has settled there.
  bool Approach(const Object& spot, float radius);

  void SetDestination(const Object& spot) { SetMovePosition(spot.Position()); }
  /// Does nothing while the agent is disabled.
  void SetMovePosition(Vec3 position);
  /// One step of settling: true once the run has faded and the character faces as the spot does.
  bool IsStoppedMove(const Object& spot);
  /// One step of the fade; true when it was over already.
  bool AnimationMoveTransitionCancel();
  /// One step of the turn; true when it was over already.
  bool FaceTarget(const Object& spot);
  void UpdateAnimator(Vec3 velocity);

  /// While the buff is on, the agent keeps its speed until the buff is next switched.
  void SetWalkspeed(float walkSpeed);
  void EnableBuffSpeed();
  void DisaleBuffSpeed();

 private:
  float m_RunAnimationTransition = 0;
  float m_RotationPercent = 0;
  float speed = 2;
  bool isBuffActive = false;
};

}  // namespace bedside

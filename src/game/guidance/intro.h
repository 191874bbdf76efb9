/// The very first moments: a taxi drops the doctor at the hospital, and he unlocks its door.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace bedside {

class Animator;
class Box;
class CameraHolder;
class Key;
class RugPlane;
class SplineFollower;

class Taxi : public Component {
 public:
  SplineFollower* m_SplineFollower = nullptr;
  float m_MovingSpeed = 8;
  float m_PlayerSpawnPosition = 0.5f;  ///< The share of the route at which it stops.
  Object* m_PlayerSpawnTransform = nullptr;

  void TaxiMovementActivation();

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  Routine Drive();
  Routine DriveTo(float share);

  CameraHolder* m_CameraHolder = nullptr;
  bool m_FollowCamera = true;
};

/// Nothing of the intro is saved: what it shows is inactive in every later start.
class TutorialManager : public Component {
 public:
  Taxi* m_Taxi = nullptr;
  Key* m_Key = nullptr;
  Object* m_DoorLock = nullptr;
  Object* m_MapLock = nullptr;

  void TutorialActivation();
  void OnEnable() override;
};

/// The padlock on the front door. It sits on the pad before it.
class TutorialLock : public Component {
 public:
  Animator* m_Animator = nullptr;
  RugPlane* m_RugPlane = nullptr;
  Object* m_UnlockParticalSpawnPosition = nullptr;
  Object* m_lock = nullptr;
  Collider* m_DoorCollider = nullptr;  ///< Opens the door to whoever comes near; off while it is locked.
  Object* m_Key = nullptr;             ///< Where the key flies to.
  Object* m_ActivateLockSpot = nullptr;
  std::vector<Box*> m_BoxList;  ///< Boxes behind the door that show their label at once, ahead of the table.
  Event<> opened;

  Object& ReturnKey() const { return *m_Key; }
  void ActivateLockSpot();
  void ActivateRugPlane();
  void DiActivateRugPlane();
  /// The key has arrived.
  void ActivateUnlock();
  // Events of the lock's clip.
  void UnlockParticalsSpawn();
  void DisableTutorialLock();

  void OnEnable() override;

 private:
  bool m_Activated = false;
};

/// On the doctor: uses the key on that padlock.
class UnlockTutorialLock : public Component {
 public:
  Key* m_Key = nullptr;

  void OnTriggerStay(Collider& other) override;
};

}  // namespace bedside

/// The camera looks north at a slant, so that a player who lets go as soon as he sees the doctor on a pad up the screen
/// has stopped him with his feet short of it, his head drawn over it.
#pragma once

#include "engine/physics/collider.h"

namespace bedside {

class CameraHolder;
class Mover;

/// Of the objects whose triggers are pads and plates that a character stands on, as opposed to the sensors of rooms
/// and doors.
inline constexpr int kPadLayer = 1;

/// Stopped on no pad, the doctor's own trigger reaches north along the ground, as wide as he is, to where the camera
/// draws his head, less what the pads themselves reach towards the camera; walking, it is his body again. All that
/// waits for him to stand still on a pad then takes him where the player sees him on it, and nothing that he walks past
/// is touched any sooner. Stopped on a pad, he reaches no further, so as not to stand on two: nor when one goes from
/// under him while he stands. How far he reaches depends on where he stands on the screen: the higher up, the flatter
/// it looks.
class StillReach final : public Component {
 public:
  struct Reach {
    float head;    ///< The height of the point of him that a player watches.
    float pads;    ///< How far a pad's trigger already reaches towards the camera.
    float utmost;  ///< However the camera looks.
  };
  StillReach(Collider& body, const Mover& mover, Reach reach);

  /// Whether his body itself is on it, and not only his reach.
  bool BodyTouches(const Collider& other) const;

  void OnCreate() override;
  void OnPhysicsStep() override;

 private:
  /// Beyond the front of his round, along the ground; 0 while no camera follows him.
  float Length() const;

  Collider& body_;
  const Mover& mover_;
  const Reach reach_;
  const Collider::Shape walking_;
  const CameraHolder* view_ = nullptr;
  bool stopped_ = false;
  bool reaching_ = false;  ///< Since he stopped.
  bool lying_ = false;
};

}  // namespace bedside

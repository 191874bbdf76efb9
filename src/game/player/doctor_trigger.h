/// The base of the doctor's components that act on the triggers he steps into.
#pragma once

#include "engine/physics/collider.h"

namespace bedside {

class MedicineHolder;
class PlayerController;

/// The T of a collider with that tag, or null.
template <class T>
T* TaggedAs(const Collider& collider, std::string_view tag) {
  return collider.HasTag(tag) ? collider.Get<T>() : nullptr;
}

/// Goes on the doctor's own object.
class DoctorTrigger : public Component {
 public:
  explicit DoctorTrigger(PlayerController& doctor) : doctor_(doctor) {}

 protected:
  PlayerController& Doctor() const { return doctor_; }
  MedicineHolder& Stack() const;
  bool IsStandingStill() const;
  /// Standing still, and not behind a stretcher.
  bool HasHandsFree() const;
  /// His body is on it, not only the reach he has up the screen while he stands.
  bool IsOnItself(const Collider& other) const;

 private:
  PlayerController& doctor_;
};

}  // namespace bedside

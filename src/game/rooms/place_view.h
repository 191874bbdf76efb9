/// How a room shows the player a place of its own, the first time it matters.
#pragma once

namespace bedside {

class Object;

/// The camera flies to the place, stays a moment and comes back, and the doctor is held meanwhile.
class IPlaceView {
 public:
  virtual ~IPlaceView() = default;

  /// `seconds` of looking, once the camera is there.
  virtual void ShowPlace(const Object& place, float seconds) = 0;
};

}  // namespace bedside

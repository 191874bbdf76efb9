/// A room of a floor. While it is locked it is dim, and its doors are shut.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "world/building/scenery.h"

namespace bedside {

/// Its object holds the room's tiles and dressing.
class Room : public Component {
 public:
  /// A door that stays shut until the rooms on both its sides are open.
  struct Door {
    Object* leaves;
    Object* obstacle;
    const Room* other_side;  ///< Null for outdoors.
  };

  Room(Plot plot, bool locked) : plot_(plot), locked_(locked) {}

  std::vector<Door> doors;

  const std::string& Id() const { return object().name; }
  const Plot& Area() const { return plot_; }
  bool Contains(Vec3 position) const;
  bool IsLocked() const { return locked_; }
  /// The light comes up over `seconds`.
  void Open(float seconds = 0);

 private:
  Plot plot_;
  bool locked_;
};

}  // namespace bedside

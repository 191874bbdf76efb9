/// The arrow that bobs above whatever wants the player's attention.
#pragma once

#include "engine/core/object.h"

namespace bedside {

/// Pops in and starts to bob whenever its object is activated.
class Arrow : public Component {
 public:
  /// Pops it out.
  void DisableArrow() { tween::PopOut(object()); }

  void OnCreate() override { restingHeight_ = object().LocalPosition().y; }
  void OnEnable() override;
  void OnDisable() override { tween::Kill(*this); }

 private:
  float restingHeight_ = 0;
};

}  // namespace bedside

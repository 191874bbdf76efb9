/// The arrow that bobs above whatever wants the player's attention.
#pragma once

#include "engine/core/listed.h"
#include "engine/core/object.h"
#include "engine/graphics/bounds.h"

namespace bedside {

class Model;
namespace ui {
class LabelKeepOut;
}

/// Pops in and starts to bob whenever its object is activated. Where it would show under the HUD, its look comes down
/// towards what it points at, as far as it needs and as far as it may.
class Arrow : public Listed<Arrow> {
 public:
  /// How far below its resting height it bobs, in its parent's units.
  static constexpr float kBobDepth = 0.3f;

  /// Pops it out.
  void DisableArrow() { tween::PopOut(object()); }

  /// Keeps the labels of everything else off the pads of what it points at, and all labels but its own off itself,
  /// those of what it points at too.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;

  /// How far below its resting height it is on its bob now, in its parent's units.
  float Bobbed() const { return restingHeight_ - object().LocalPosition().y; }
  /// How far its look is lowered now, in metres.
  float Lowered() const { return lowered_; }
  /// The box of one of its models all the way up and down its bob, wherever on it it is now, and at its own height
  /// above any lowering, in the model's own space: where it shows over the next moments.
  Bounds WholeBob(const Model& model) const;

 private:
  float restingHeight_ = 0;
  float lowered_ = 0;
  ui::LabelKeepOut* keepOut_ = nullptr;
};

}  // namespace bedside

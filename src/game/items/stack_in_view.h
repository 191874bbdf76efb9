/// Keeps a carried stack in sight of the camera.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace bedside {

/// Sits on a carried stack. While its carrier walks away from the camera, his big head would hide what he holds in
/// front of him, so the stack rises over it; side on or facing the camera it is held at its usual height. It only adds
/// to the height that the stack has been given, so the stack can still be moved by others.
class StackInView final : public Component {
 public:
  float m_Lift = 0.35f;  ///< Metres, when walking straight away.

  void OnLateFrame() override;

 private:
  float share_ = 0;    ///< Of the lift, where it is heading.
  float applied_ = 0;  ///< Metres, in the stack's present height.
  Vec3 placed_{0};     ///< Where this left the stack; anywhere else, somebody else has placed it since.
};

}  // namespace bedside

/// Things that turn for ever, and things that never do.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class RotationAnim : public Component {
 public:
  Vec3 m_rotationVector{0, 360, 0};  ///< Degrees.
  float m_TimeRotation = 1;

  void OnFirstFrame() override {
    tween::LocalRotate(object(), m_rotationVector, m_TimeRotation, RotateMode::Beyond360)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::kForever);
  }
};

/// The rays behind a reward.
class BeamsRotation final : public RotationAnim {
 public:
  BeamsRotation() {
    m_rotationVector = {0, 0, 360};
    m_TimeRotation = 10;
  }
};

/// Stays upright whatever its parent does.
class FixedRotation : public Component {
 public:
  void OnLateFrame() override { object().SetRotation(kNoRotation); }
};

}  // namespace bedside

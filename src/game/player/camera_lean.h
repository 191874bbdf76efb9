/// Leans the camera sideways from the rig, so that a price plate an arrow points at near the doctor shows clear of the
/// buttons at the screen's sides rather than partly under them.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace bedside {

class ArrowUIHelper;
class CameraHolder;

class CameraLean final : public Component {
 public:
  CameraHolder* holder = nullptr;

  void OnEnable() override;
  void OnLateFrame() override;

  /// How far the camera stands aside now, in metres along the rig's right.
  float Lean() const { return lean_; }

 private:
  /// The lean that would bring the nearest marked plate clear of the side buttons; 0 while none needs it.
  float Wanted() const;

  std::vector<ArrowUIHelper*> areas_;
  Vec3 rest_{0};
  bool rested_ = false;
  float lean_ = 0;
};

}  // namespace bedside

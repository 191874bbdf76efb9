/// Small moving things of the rooms.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Animator;

class Cabinet : public Component {
 public:
  Animator* m_Animator = nullptr;

  void OpenCabinet();
};

/// Makes the model on its object swell and fade, over and over, while it is enabled.
class DeaseasEffect : public Component {
 public:
  Vec3 m_ScaleAdd{0};

  void OnCreate() override { scale = object().LocalScale(); }
  void OnEnable() override;
  void OnDisable() override;

 private:
  Vec3 scale{1};
};

}  // namespace bedside

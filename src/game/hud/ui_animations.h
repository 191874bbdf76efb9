/// Small animations that buttons and icons run by themselves. Each needs an object that nothing else tweens.
#pragma once

#include "engine/core/object.h"

namespace bedside {

/// A rest and a double beat, over and over.
Tween BeatForEver(Object& object);

/// Only the one that was enabled last beats.
class PressMeAnimation : public Component {
 public:
  void OnEnable() override;
};

/// Swells or shrinks to a scale and back, for ever.
class Breathing : public Component {
 public:
  Breathing(float scale, float seconds) : scale_(scale), seconds_(seconds) {}

  void OnCreate() override;

 private:
  float scale_, seconds_;
};

struct ButtonAnimation final : Breathing {
  ButtonAnimation() : Breathing(1.03f, 0.8f) {}
};

struct UIArrowAnimation final : Breathing {
  UIArrowAnimation() : Breathing(0.9f, 0.5f) {}
};

/// Moves a clock's hand on by a quarter each second.
class TimerRotationHelper : public Component {
 public:
  Object* clockArrow = nullptr;

  void OnFirstFrame() override;
};

class FloatingAnimation : public Component {
 public:
  float m_MoveTime = 1.2f;
  Ease m_MoveEase = Ease::InOutSine;
  Vec3 m_MovePosition{0, 6, 0};

  void OnCreate() override;
};

}  // namespace bedside

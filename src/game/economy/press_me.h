/// The double beat with which an ad button asks to be pressed.
#pragma once

#include "engine/core/object.h"

namespace bedside {

/// Put it on an object that nothing else scales, such as a button inside a holder that pops in.
class PressMeAnimationAD : public Component {
 public:
  /// Seconds before the first beat, so that buttons side by side take turns.
  void SetDelay(float seconds) { delay = seconds; }

  void OnEnable() override;
  void OnDisable() override { tween::Kill(object()); }

 private:
  float delay = 0;
};

}  // namespace bedside

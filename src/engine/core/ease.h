/// Easing: how a tween's progress is shaped over its time.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bedside {

// clang-format off
/// After Linear, each family comes as In, Out, InOut.
enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};
// clang-format on

inline constexpr float kDefaultOvershoot = 1.70158f;
inline constexpr float kDefaultElasticPeriod = 0.3f;

/// `strength` is a Back ease's overshoot or an Elastic one's amplitude; `period` is a share of the whole time.
float Evaluate(Ease ease, float t, float strength = kDefaultOvershoot, float period = kDefaultElasticPeriod);
std::optional<Ease> EaseFromName(std::string_view name);

/// An authored curve: smooth through its keys, level beyond them.
struct Curve {
  struct Key {
    float time, value;
  };
  std::vector<Key> keys;  ///< In order of time.

  float Evaluate(float time) const;
};

}  // namespace bedside

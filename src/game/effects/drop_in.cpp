#include "game/effects/drop_in.h"

namespace bedside {
namespace {

constexpr float kHeight = 1.35f;
constexpr float kFallSeconds = 0.45f;

}  // namespace

Tween DropIn(Object& object, const DropInStyle& style) {
  tween::Kill(object, true);  // An earlier drop lands first, or this one would end in the air.
  const Vec3 place = object.LocalPosition();
  object.SetLocalScale(style.startScale);
  object.SetLocalPosition(place + kUp * kHeight);
  object.SetActive(true);

  const float fallsAt = style.delay + (style.fallsWhileGrowing ? 0 : tween::kPopSeconds);
  return tween::Sequence()
      .SetTarget(object)
      .Insert(style.delay, tween::Scale(object, 1, tween::kPopSeconds).SetEase(Ease::OutBack))
      .Insert(fallsAt, tween::LocalMove(object, place, kFallSeconds).SetEase(Ease::OutBounce));
}

}  // namespace bedside

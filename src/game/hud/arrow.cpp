#include "game/hud/arrow.h"

namespace bedside {
namespace {

constexpr float kBobDepth = 0.3f;
constexpr float kBobSeconds = 0.5f;

}  // namespace

void Arrow::OnEnable() {
  const Vec3 position = object().LocalPosition();
  object().SetLocalPosition({position.x, restingHeight_, position.z});
  tween::PopIn(object());
  tween::LocalMoveY(object(), restingHeight_ - kBobDepth, kBobSeconds)
      .SetTarget(*this)
      .SetDelay(tween::kPopSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace bedside

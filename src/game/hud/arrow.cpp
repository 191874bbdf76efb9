#include "game/hud/arrow.h"

#include <algorithm>

#include "engine/graphics/camera.h"
#include "engine/model/model.h"
#include "engine/ui/label_layout.h"
#include "game/hud/pads_clear.h"

namespace bedside {
namespace {

constexpr float kBobSeconds = 0.5f;
/// Lowered to keep clear of the HUD, its tip still stays this high over what it points at.
constexpr float kLowestTip = 0.3f;

}  // namespace

void Arrow::OnCreate() {
  restingHeight_ = object().LocalPosition().y;
  if (const Object* above = object().Parent()) object().Add<PadsClear>().targets = {above};
}

void Arrow::OnEnable() {
  Listed::OnEnable();
  const Vec3 position = object().LocalPosition();
  object().SetLocalPosition({position.x, restingHeight_, position.z});
  tween::PopIn(object());
  tween::LocalMoveY(object(), restingHeight_ - kBobDepth, kBobSeconds)
      .SetTarget(*this)
      .SetDelay(tween::kPopSeconds)
      .SetEase(Ease::InOutSine)
      .SetLoops(Tween::kForever, LoopType::Yoyo);
}

void Arrow::OnDisable() {
  Listed::OnDisable();
  tween::Kill(*this);
}

}  // namespace bedside

namespace bedside {

void Arrow::OnLateFrame() {
  Model* model = object().GetInChildren<Model>();
  const Camera* camera = Camera::Main();
  if (!model || !model->asset() || !camera || &model->object() == &object()) return;
  Object& look = model->object();
  const Mesh& mesh = model->asset()->mesh();
  const std::optional<ui::PixelBox> box = ui::ShownBoxOf(model->DrawMatrix(), Bounds{mesh.min, mesh.max});
  const Vec3 at = look.Position();
  const float perMetre = camera->WorldToScreen(at + kUp).y - camera->WorldToScreen(at).y;
  const float scale = object().WorldScale().y;
  if (!box || perMetre < 1 || scale <= 0) return;
  // Where it would show at its own height: a drop that has cleared it must not let it go again.
  const ui::PixelBox atRest = box->Moved(Vec2(0, lowered_ * scale * perMetre));
  const float most = std::max(restingHeight_ - kBobDepth - kLowestTip, 0.f);
  lowered_ = std::min(ui::DropClearOfHud(atRest) / perMetre / scale, most);
  const Vec3 local = look.LocalPosition();
  look.SetLocalPosition({local.x, -lowered_, local.z});
}

}  // namespace bedside

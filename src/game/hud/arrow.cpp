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
  if (const Object* above = object().Parent()) {
    PadsClear& clear = object().Add<PadsClear>();
    clear.targets = {above};
    clear.bodiesWithoutPads = true;
  }
  keepOut_ = &object().Add<ui::LabelKeepOut>(Bounds{}, &object());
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

Bounds Arrow::WholeBob(const Model& model) const {
  const Mesh& mesh = model.asset()->mesh();
  const float scale = model.object().WorldScale().y;
  const Object* above = object().Parent();
  const float bobScale = above ? above->WorldScale().y : 1;
  const float bobbed = std::clamp(Bobbed(), 0.f, kBobDepth);
  const float lowered = lowered_ * object().WorldScale().y;
  const float up = scale > 0 ? (bobbed * bobScale + lowered) / scale : 0;
  const float down = scale > 0 ? (kBobDepth - bobbed) * bobScale / scale : 0;
  return Bounds{mesh.min - Vec3(0, down, 0), mesh.max + Vec3(0, up, 0)};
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
  // Over its whole bob, so that the labels kept off it stay put while it bobs.
  if (keepOut_) {
    keepOut_->box = WholeBob(*model);
    if (keepOut_->space.get() != &look) keepOut_->space = &look;
  }
}

}  // namespace bedside

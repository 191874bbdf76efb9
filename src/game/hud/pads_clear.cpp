#include "game/hud/pads_clear.h"

#include "engine/graphics/sprite.h"
#include "engine/ui/label_layout.h"

namespace bedside {

void PadsClear::FindPads() {
  const bool same = ObjectCount() == objectsThen_ && std::ranges::equal(targets, padsOf_, {}, &Ref<const Object>::get);
  if (same) return;
  pads_.clear();
  padsOf_.clear();
  objectsThen_ = ObjectCount();
  for (const Ref<const Object>& target : targets) {
    padsOf_.push_back(target.get());
    if (!target) continue;
    for (const Sprite* pad : target->GetAllInChildren<Sprite>()) {
      if (pad->look == Sprite::Look::Pad) pads_.push_back({target, pad});
    }
  }
}

void PadsClear::Refresh() {
  /// The pad's face, lifted a little so that it has a height for the layout to see.
  constexpr float kThickness = 0.01f;
  FindPads();
  size_t used = 0;
  for (const Pad& each : pads_) {
    const Object* target = each.target.get();
    const Sprite* pad = each.sprite.get();
    if (!target || !target->IsActive() || !pad || !pad->IsActiveAndEnabled()) continue;
    if (used == keepOuts_.size()) keepOuts_.push_back(&object().Add<ui::LabelKeepOut>());
    ui::LabelKeepOut& keepOut = *keepOuts_[used++];
    const Vec2 half = pad->size / 2.0f;
    keepOut.box = Bounds{{-half.x, 0, -half.y}, {half.x, kThickness, half.y}};
    // Mostly the same pads as last frame, whose references are kept as they are.
    const Object* owner = partsOfFixtures && target->Parent() ? target->Parent() : target;
    if (keepOut.space.get() != &pad->object()) keepOut.space = &pad->object();
    if (keepOut.owner.get() != owner) keepOut.owner = owner;
  }
  for (; used < keepOuts_.size(); ++used) keepOuts_[used]->box = {};
}

void PadsClear::OnDisable() {
  for (ui::LabelKeepOut* keepOut : keepOuts_) keepOut->box = {};
}

}  // namespace bedside

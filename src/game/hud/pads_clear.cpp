/*
 * Turns the pads under the targets, or the models of targets with no pad that shows, into boxes
 * that labels keep out of. Refresh first has FindPads renew the cached pads and models if need be,
 * then hands the boxes to keep-out components that are reused from frame to frame. BodyWithoutPads
 * measures a body in the same way, but searches afresh on each call.
 */
#include "game/hud/pads_clear.h"

#include <limits>

#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/ui/label_layout.h"
#include "game/hud/arrow.h"

namespace bedside {
namespace {

bool Shows(const Sprite& pad) { return pad.look == Sprite::Look::Pad && pad.IsActiveAndEnabled(); }

/// The models that make up the thing itself: not the arrow over it.
bool IsBodyOf(const Model& model) { return !model.object().GetInParents<Arrow>(); }

/// The box round the models that show, in the target's space; none if none does.
template <typename Models>
std::optional<Bounds> BodyOf(const Object& target, const Models& models) {
  const Mat4 toWorld = target.WorldMatrix();
  // A target scaled to almost nothing has no usable inverse; a uniform scale below about 0.001
  // falls under this limit.
  if (std::abs(glm::determinant(toWorld)) < 1e-9f) return std::nullopt;
  const Mat4 fromWorld = glm::inverse(toWorld);
  // Starts inside out, so that the first corner sets both ends.
  Bounds body{Vec3(std::numeric_limits<float>::max()), Vec3(std::numeric_limits<float>::lowest())};
  for (const auto& each : models) {
    const Model* model = each;
    if (!model || !model->IsActiveAndEnabled() || !model->asset()) continue;
    const Mesh& mesh = model->asset()->mesh();
    const Mat4 toTarget = fromWorld * model->DrawMatrix();
    // All eight corners are needed, as a turned model may have its extremes at any of them. The
    // bits of the number choose the ends: 5 takes the largest x and z and the smallest y.
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 point(corner & 1 ? mesh.max.x : mesh.min.x, corner & 2 ? mesh.max.y : mesh.min.y,
                       corner & 4 ? mesh.max.z : mesh.min.z);
      const Vec3 at = Vec3(toTarget * Vec4(point, 1));
      body.min = glm::min(body.min, at);
      body.max = glm::max(body.max, at);
    }
  }
  // Still inside out when no model counted; a box that is flat along an axis is turned down too.
  if (glm::any(glm::greaterThanEqual(body.min, body.max))) return std::nullopt;
  return body;
}

}  // namespace

std::optional<Bounds> BodyWithoutPads(const Object& target) {
  if (!target.IsActive()) return std::nullopt;
  const std::vector<Sprite*> sprites = target.GetAllInChildren<Sprite>();
  if (std::ranges::any_of(sprites, [](const Sprite* pad) { return Shows(*pad); })) return std::nullopt;
  std::vector<Model*> models = target.GetAllInChildren<Model>();
  std::erase_if(models, [](const Model* model) { return !IsBodyOf(*model); });
  return BodyOf(target, models);
}

void PadsClear::FindPads() {
  const bool same = ObjectCount() == objectsThen_ && std::ranges::equal(targets, padsOf_, {}, &Ref<const Object>::get);
  if (same) return;
  pads_.clear();
  bodies_.clear();
  padsOf_.clear();
  objectsThen_ = ObjectCount();
  for (const Ref<const Object>& target : targets) {
    // Null targets are noted as well, or the lists would differ next time and the search would run
    // every frame.
    padsOf_.push_back(target.get());
    if (!target) continue;
    for (const Sprite* pad : target->GetAllInChildren<Sprite>()) {
      // Hidden pads are kept too, since Refresh asks anew whether each one shows.
      if (pad->look == Sprite::Look::Pad) pads_.push_back({target, pad});
    }
    if (!bodiesWithoutPads) continue;
    // Kept whether or not the target has a pad; Refresh decides which of the two to use.
    Body& body = bodies_.emplace_back(Body{target, {}});
    for (const Model* model : target->GetAllInChildren<Model>()) {
      if (IsBodyOf(*model)) body.models.emplace_back(model);
    }
  }
}

void PadsClear::AddShownPads(std::vector<const Sprite*>& into) const {
  for (const Pad& each : pads_) {
    const Object* target = each.target.get();
    const Sprite* pad = each.sprite.get();
    if (target && target->IsActive() && pad && Shows(*pad)) into.push_back(pad);
  }
}

void PadsClear::Refresh() {
  /// The pad's face, lifted a little so that it has a height for the layout to see.
  constexpr float kThickness = 0.01f;
  FindPads();
  size_t used = 0;
  const auto next = [&]() -> ui::LabelKeepOut& {
    if (used == keepOuts_.size()) keepOuts_.push_back(&object().Add<ui::LabelKeepOut>());
    return *keepOuts_[used++];
  };
  const auto ownerOf = [&](const Object* target) {
    // This goes before partsOfFixtures when both are set: it climbs to the topmost object, while
    // the other goes up a single parent.
    if (partsOfWholeThings) {
      while (target->Parent()) target = target->Parent();
      return target;
    }
    return partsOfFixtures && target->Parent() ? target->Parent() : target;
  };
  // Mostly the same pads as last frame, whose references are kept as they are.
  const auto keep = [](ui::LabelKeepOut& keepOut, const Bounds& box, const Object& space, const Object* owner) {
    keepOut.box = box;
    if (keepOut.space.get() != &space) keepOut.space = &space;
    if (keepOut.owner.get() != owner) keepOut.owner = owner;
  };
  std::vector<const Object*> withPads;
  for (const Pad& each : pads_) {
    const Object* target = each.target.get();
    const Sprite* pad = each.sprite.get();
    if (!target || !target->IsActive() || !pad || !Shows(*pad)) continue;
    const Vec2 half = pad->size / 2.0f;
    // In the pad's own space, centred on it: a size of 2 by 1 gives x from -1 to 1, z from -0.5 to
    // 0.5.
    keep(next(), Bounds{{-half.x, 0, -half.y}, {half.x, kThickness, half.y}}, pad->object(), ownerOf(target));
    withPads.push_back(target);
  }
  // One with no pad that shows keeps them off itself.
  for (const Body& each : bodies_) {
    const Object* target = each.target.get();
    if (!target || !target->IsActive() || std::ranges::find(withPads, target) != withPads.end()) continue;
    if (const std::optional<Bounds> body = BodyOf(*target, each.models)) keep(next(), *body, *target, ownerOf(target));
  }
  // Spare keep-outs stay on the object with an empty box, ready for a later frame with more pads.
  for (; used < keepOuts_.size(); ++used) keepOuts_[used]->box = {};
}

void PadsClear::OnDisable() {
  for (ui::LabelKeepOut* keepOut : keepOuts_) keepOut->box = {};
}

}  // namespace bedside

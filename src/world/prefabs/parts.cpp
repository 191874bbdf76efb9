/*
 * Makes the pieces that prefabs share: pads and their icons, triggers, pick-up places, carried
 * stacks, arrows and particles. A pad is only a picture, and what a character touches is a
 * separate box, which for pads is made larger than the picture. The extra lengths are worked out
 * once, from how the objects stand at that moment, so place and turn an object before adding its
 * trigger.
 */
#include "world/prefabs/parts.h"

#include "engine/animation/animation_library.h"
#include "engine/core/content_path.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/effects/rotations.h"
#include "game/foundation/tags.h"
#include "game/hud/arrow.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/items/stack_in_view.h"
#include "game/player/still_reach.h"
#include "world/building/scenery.h"
#include "world/floor/floor.h"

namespace bedside {
namespace {

constexpr float kBodyHeight = 1.5f;
constexpr float kTriggerHeight = 2;
constexpr float kIconShare = 0.66f;
constexpr Vec3 kHands{0, 0.92f, 0.6f};

/// Grows a trigger along each of its own axes by as much of `by` as that axis lies along `way`, whichever way its
/// object is turned: on the side that `way` points to, or on both.
void Grow(Collider& trigger, Vec3 way, float by, bool bothSides) {
  const Object& object = trigger.object();
  // The shape is in the object's own units: on an object scaled by 2, a reach of 0.12 adds 0.06 to
  // a side.
  const Vec3 scale = object.WorldScale();
  Collider::Shape shape = trigger.GetShape();
  for (const auto& [axis, direction] : {std::pair{0, object.Right()}, std::pair{2, object.Forward()}}) {
    const float along = glm::dot(direction, way) * by / scale[axis];
    shape.size[axis] += std::abs(along) * (bothSides ? 2 : 1);
    // `along` keeps its sign here. An unturned pad 1.3 deep that reaches 0.6 towards the camera
    // becomes 1.9 deep with its centre at -0.3: its edges go from -0.65 and 0.65 to -1.25 and
    // 0.65.
    if (!bothSides) shape.center[axis] += along / 2;
  }
  trigger.SetShape(shape);
}

}  // namespace

RugPlane& AddPad(Object& parent, Vec2 at, Vec2 size, const std::string& icon) {
  Object& object = parent.AddChild("Pad holder", OnMap(at)).AddChild("Pad");
  RugPlane& pad = object.Add<RugPlane>();
  pad.m_RugSprite = &object.Add<Sprite>();
  pad.m_RugSprite->look = Sprite::Look::Pad;
  pad.m_RugSprite->size = size;
  // Comes after the size is set, because the icon's own size is taken from it.
  if (!icon.empty()) AddPadIcon(pad, icon);
  return pad;
}

Sprite& AddPadIcon(RugPlane& pad, const std::string& model) {
  Sprite& picture = pad.object().AddChild("Icon", {0, 0.01f, 0}).Add<Sprite>();
  picture.object().SetRotation(kNoRotation);  // Upright on the screen, whichever way the fixture faces.
  picture.icon = model;
  // Square, from the shorter side: a pad of 1.5 by 1.4 gets a picture of 1.4 * 0.66 = 0.924.
  picture.size = Vec2(std::min(pad.m_RugSprite->size.x, pad.m_RugSprite->size.y) * kIconShare);
  return picture;
}

Collider& AddTrigger(Object& object, std::string tag, Vec2 padSize) {
  // A character counts from the moment his body touches the pad's edge: a player who stops as soon as he sees a foot
  // on it, or a hand over it, has arrived.
  Collider& trigger = AddSensor(object, std::move(tag), padSize);
  // A pad 1.3 wide becomes 1.3 + 2 * 0.12 = 1.54 across the screen. If it is turned by 90 degrees,
  // its depth grows instead.
  Grow(trigger, kRight, kArmsReach, true);
  object.layer = kPadLayer;
  return trigger;
}

Collider& AddSensor(Object& object, std::string tag, Vec2 size) {
  object.tag = std::move(tag);
  // Raised by half its height, so that the box stands on the object's ground, from 0 to 2. The
  // layer is left alone here; AddTrigger sets it for pads.
  return object.Add<Collider>(Collider::Box(OnMap(size, kTriggerHeight), kUp * kTriggerHeight / 2.f));
}

// Each call adds the reach again, so use it once for a trigger.
void ReachTowardsCamera(Collider& trigger) { Grow(trigger, -kForward, kCameraSideReach, false); }

Collider& AddStationTrigger(Object& place, const RugPlane& pad) {
  const Object& drawn = pad.object();
  // Laid out in the pad's own space first, as a trigger on the pad's object would be.
  const Vec3 right = drawn.Right(), forward = drawn.Forward();
  Collider::Shape shape = Collider::Box(OnMap(pad.m_RugSprite->size, kTriggerHeight), kUp * kTriggerHeight / 2.f);
  for (const auto& [axis, direction] : {std::pair{0, right}, std::pair{2, forward}}) {
    // Both reaches are added while the box is still in the pad's space: across the screen on both
    // sides, towards the camera on one, with the centre moved by half.
    shape.size[axis] += 2 * std::abs(glm::dot(direction, kRight)) * kArmsReach;
    const float towardsCamera = glm::dot(direction, -kForward) * kCameraSideReach;
    shape.size[axis] += std::abs(towardsCamera);
    shape.center[axis] += towardsCamera / 2;
  }
  // Then moved and turned into the place's.
  const Quat inverse = glm::inverse(place.Rotation());
  // The centre goes from the pad's space to the world's, then into the place's. A pad turned as
  // its place is gets no turn of its own below; the office's pad, which does not share its
  // station's 290 degrees, gets the turn that undoes them.
  const Vec3 centre = drawn.Position() + drawn.Rotation() * shape.center;
  shape.center = inverse * (centre - place.Position());
  shape.turn = inverse * drawn.Rotation();
  place.tag = tags::kStation;
  place.layer = kPadLayer;
  return place.Add<Collider>(shape);
}

Collider& AddBodyTrigger(Object& character) {
  return character.Add<Collider>(Collider::Capsule(kBodyRadius, kBodyHeight, kUp * kBodyHeight / 2.f),
                                 Collider::Kind::Mover);
}

// Trigger, pad and the workers' spot share one centre. The new object is placed as it is made,
// which the trigger needs.
MedicinePickUpPosition& AddPickUpPosition(Floor& floor, const Fixture& fixture, Object& parent,
                                          IMedicneSpawner& spawner, Vec2 at, Vec2 padSize) {
  Object& object = parent.AddChild("Pick-up", OnMap(at));
  auto& spot = object.Add<MedicinePickUpPosition>();
  spot.m_MedicineSpawner = &spawner;
  spot.m_BoxCollider = &AddTrigger(object, tags::kPickUp, padSize);
  ReachTowardsCamera(*spot.m_BoxCollider);
  spot.m_RugPlane = &AddPad(object, {0, 0}, padSize);
  spot.m_RugPlaneHolder = spot.m_RugPlane->object().Parent();
  spot.m_AiMovePosition = &floor.AddSpot(fixture, object, "Taker", {0, 0}, 180);
  return spot;
}

MedicineHolder& AddCarriedStack(Object& character, Animator& animator) {
  Object& hands = character.AddChild("Stack", kHands);
  hands.Add<StackInView>();
  auto& stack = hands.Add<MedicineHolder>();
  stack.m_Animator = &animator;
  stack.m_DefaultAnimator = FindOverrides("empty_handed");
  stack.m_CarryMedicineAnimator = FindOverrides("carry");
  return stack;
}

Arrow& AddArrow(Object& parent, Vec3 tip) {
  constexpr float kBobRoom = 0.3f;
  // With the default tip at 1.2 the arrow hangs at 1.5, which leaves it 0.3 to bob in.
  Object& object = parent.AddChild("Arrow", tip + kUp * kBobRoom);
  Object& look = object.AddChild("Look");
  look.Add<FixedRotation>();
  look.Add<Model>("guide_arrow");
  return object.Add<Arrow>();
}

ParticleEmitter& AddParticles(Object& parent, std::string_view preset, Vec3 at) {
  return parent.AddChild(std::string(preset), at).Add<ParticleEmitter>(preset);
}

float ItemHeight(MedicineType type) {
  // Read at the first call and kept for the rest of the run.
  static const ContentNode table = ContentNode::Load(ContentPath("tables/items.yaml"));
  // A kind with no entry under `heights` gets the common `height`. That one is read on each call,
  // so it must be in the table even if each kind has its own.
  return table["heights"][NameOf(type)].Or(table["height"].As<float>());
}

void RequireItem(Floor& floor, const Fixture& fixture, MedicineType type) {
  floor.Require(floor.The<MedicinePooler>().TemplateOf(type) != nullptr, fixture.node,
                "every item needs a model, and there is no " + ModelNameOf(type));
}

}  // namespace bedside

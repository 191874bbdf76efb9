/*
 * Lights and dims floor pads, either from a character's trigger contacts or through SetLit. Both
 * ways end in Turn, which records the state, replaces the running scale tween and colours
 * whichever of the two graphics is set.
 */
#include "game/items/rug_plane.h"

#include "engine/graphics/sprite.h"
#include "engine/physics/collider.h"
#include "engine/ui/image.h"
#include "game/foundation/tags.h"

namespace bedside {
namespace {

constexpr float kLitScale = 1.1f;
constexpr float kTurnSeconds = 0.2f;

RugPlane* PadOf(const Collider& collider) { return collider.HasTag(tags::kRug) ? collider.Get<RugPlane>() : nullptr; }

}  // namespace

void RugPlane::ActivateRugPlane() {
  object().SetActive(true);
  Turn(true);
}

void RugPlane::DiActivateRugPlane() { Turn(false); }

void RugPlane::SetLit(bool lit) {
  if (lit != lit_) lit ? ActivateRugPlane() : DiActivateRugPlane();
}

void RugPlane::ResetRugPlane() {
  lit_ = false;
  // Stopped before the scale is set, or a running tween would go on to overwrite it.
  tween::Kill(object());
  object().SetLocalScale(1);
  Tint(Color());
}

void RugPlane::Turn(bool lit) {
  lit_ = lit;
  // A character may step off within the 0.2 seconds of growing; without this, two tweens would
  // pull at the same scale.
  tween::Kill(object());
  tween::Scale(object(), lit ? kLitScale : 1, kTurnSeconds).SetEase(Ease::InOutSine);
  Tint(lit ? m_ColorRug : Color());
}

void RugPlane::Tint(Color color) {
  if (m_RugSprite) m_RugSprite->color = color;
  if (m_ColorRugUi) m_ColorRugUi->color = color;
}

void CollideRugPlane::OnTriggerEnter(Collider& other) {
  if (RugPlane* pad = PadOf(other)) pad->ActivateRugPlane();
}

void CollideRugPlane::OnTriggerExit(Collider& other) {
  if (RugPlane* pad = PadOf(other)) pad->DiActivateRugPlane();
}

}  // namespace bedside

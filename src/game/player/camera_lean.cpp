#include "game/player/camera_lean.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/footprint.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/widget.h"
#include "game/hud/spot_arrow.h"
#include "game/player/camera_holder.h"

namespace bedside {
namespace {

/// Plates nearer the doctor than this should show whole where he stands; further ones come into view as he walks.
constexpr float kReach = 3;
/// The camera never stands further aside than this, so that the doctor stays well inside the screen.
constexpr float kMostLean = 1.6f;
/// As fast as the rig follows the doctor.
constexpr float kLeanRate = 8;

}  // namespace

void CameraLean::OnEnable() {
  areas_ = FindAll<ArrowUIHelper>();
  Listen(ArrowUIHelper::m_OnAreaEnabled, [this](ArrowUIHelper& area) {
    if (std::ranges::find(areas_, &area) == areas_.end()) areas_.push_back(&area);
  });
  Listen(ArrowUIHelper::m_OnAreaDisabled, [this](ArrowUIHelper& area) { std::erase(areas_, &area); });
}

float CameraLean::Wanted() const {
  const Camera* camera = holder && holder->m_Camera ? holder->m_Camera : nullptr;
  if (!camera || !holder->IsFollowing()) return 0;
  const Vec3 right = object().Right();
  float nearest = kReach, wanted = 0;
  for (const ArrowUIHelper* area : areas_) {
    const ui::Widget* sign = area->m_Sign;
    const ui::Canvas* plate = sign && sign->IsActiveAndEnabled() ? sign->object().GetInParents<ui::Canvas>() : nullptr;
    if (!plate || plate->space() != ui::Space::Floor) continue;
    const Vec3 at = plate->object().Position();
    const float away = glm::distance(Ground(at), Ground(object().Position()));
    if (away >= nearest) continue;
    const std::optional<ui::PixelBox> box = ui::ShownBoxOf(*plate);
    if (!box) continue;
    const float perMetre = camera->WorldToScreen(at + right).x - camera->WorldToScreen(at).x;
    if (perMetre < 1) continue;
    // Where it would show with the camera straight over the rig: a lean that has cleared it must not let it go again.
    const Vec2 clear = ui::ClearOfHud(box->Moved(Vec2(lean_ * perMetre, 0)));
    if (std::abs(clear.x) <= std::abs(clear.y)) continue;
    nearest = away;
    wanted = std::clamp(-clear.x / perMetre, -kMostLean, kMostLean);
  }
  return wanted;
}

void CameraLean::OnLateFrame() {
  if (!holder || !holder->m_Camera) return;
  Object& eye = holder->m_Camera->object();
  if (!std::exchange(rested_, true)) rest_ = eye.LocalPosition();
  lean_ = Lerp(lean_, Wanted(), Clamp01(Time::Delta() * kLeanRate));
  eye.SetLocalPosition(rest_ + kRight * lean_);
}

}  // namespace bedside

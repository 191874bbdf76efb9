#include "playtest/bot/thumb.h"

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/joystick.h"
#include "engine/ui/touch.h"

namespace bedside {
namespace {

constexpr float kTilt = 0.8f;
/// A corner of the path that is nearer than this counts as passed.
constexpr float kCornerRadius = 0.12f;

}  // namespace

void Thumb::Touch(Vec2 pixel) {
  down_ = true;
  position_ = pixel;
  App().Touch(true, pixel);
}

void Thumb::Lift() {
  if (std::exchange(down_, false)) App().Touch(false, position_);
}

void Thumb::Tap(Vec2 pixel) {
  Lift();
  Touch(pixel);
  Lift();
}

void Thumb::TakeHold() {
  for (const Vec2 share : {Vec2(0.5f, 0.22f), Vec2(0.25f, 0.22f), Vec2(0.75f, 0.22f), Vec2(0.5f, 0.4f)}) {
    if (!ui::IsOverUi(share * Screen::Size())) return Touch(share * Screen::Size());
  }
}

void Thumb::Steer(Vec3 direction) {
  if (!joystick_) joystick_ = Find<ui::Joystick>();
  if (!joystick_ || !joystick_->IsActiveAndEnabled()) return Lift();
  if (!down_) return TakeHold();
  if (!Input::IsHeld()) return;  // Earlier touches are still being delivered.

  const Vec2 tilt = Ground(Normalized(Flat(direction))) * kTilt;
  const Vec2 next = position_ + (tilt - joystick_->Direction()) * ui::Joystick::kReach * ui::PixelsPerUnit();
  // A joystick that does not answer would have the thumb chase it off the screen.
  if (next != glm::clamp(next, Vec2(0), Screen::Size())) return Lift();
  Touch(next);
}

bool Thumb::WalkTo(const Object& walker, Vec3 goal, float within) {
  const Vec3 here = Flat(walker.Position());
  if (Distance(here, Flat(goal)) <= within) {
    Lift();
    return true;
  }
  const std::vector<Vec3> corners = Navigation::Mesh().FindPath(here, goal).corners;
  const auto ahead =
      std::ranges::find_if(corners, [&](Vec3 corner) { return Distance(here, Flat(corner)) > kCornerRadius; });
  Steer((ahead == corners.end() ? goal : *ahead) - here);
  return false;
}

}  // namespace bedside

/// The bot's check of what the player is pointed at and cannot see.
#include "playtest/bot/view_check.h"

#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/theme.h"
#include "game/hud/arrow.h"
#include "game/hud/spot_arrow.h"
#include "support/test_app.h"

namespace bedside {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class ViewCheckTest : public AppTest {};

TEST_F(ViewCheckTest, APadIsHiddenByWhatStandsBetweenItAndTheCameraButNotByWhatStandsBeyondOrOnIt) {
  AddGameCamera(Object::Create("Rig"));
  // A pad that an arrow points at, in the middle of the view.
  Object& spot = Object::Create("Spot");
  Sprite& pad = spot.AddChild("Pad").Add<Sprite>();
  pad.look = Sprite::Look::Pad;
  pad.size = Vec2(1.3f);
  spot.AddChild("Arrow", {0, 2, 0}).Add<Arrow>();
  Object& lockers = Object::Create("Lockers");
  lockers.Add<Model>("lockers");

  // The camera looks north: south of the pad is in front of it.
  const std::pair<Vec3, bool> kCases[] = {
      {{0, 0, -1.3f}, true}, {{0, 0, 1.6f}, false}, {{2.5f, 0, -1.3f}, false}, {{0, 0, 0}, false}};
  for (const auto& [at, hides] : kCases) {
    lockers.SetPosition(at);
    Step();
    if (hides) {
      EXPECT_THAT(ViewFaults(), ElementsAre(HasSubstr("is hidden behind Lockers"))) << at.z;
    } else {
      EXPECT_THAT(ViewFaults(), IsEmpty()) << at.x << ", " << at.z;
    }
  }

  // An arrow, floating before the pad, is drawn for the player and hides nothing.
  lockers.SetPosition({0, 0.6f, -1.3f});
  lockers.Add<Arrow>();
  Step(90);
  EXPECT_THAT(ViewFaults(), IsEmpty());
}

TEST_F(ViewCheckTest, AMarkedSpotOffTheScreenOrUnderTheHudIsPointedAtFromTheEdge) {
  AddGameCamera(Object::Create("Rig"));
  ui::Canvas& hud = ui::AddScreen("Hud", ui::order::kHud);
  // A column of side buttons down the right edge: out from under them, the shortest way is off the screen.
  for (int i = 0; i < 3; ++i) {
    ui::AddPlate(hud, ui::TopRight({12, 182 + 94.f * i}, {70, 80}), ui::kBlue, 10).keeps_labels_out = true;
  }
  const Vec2 screen = Screen::Size(), unit(ui::PixelsPerUnit());
  const auto onGround = [](Vec2 pixel) {
    const Ray ray = Camera::Main()->ScreenToRay(pixel);
    return ray.origin - ray.direction * (ray.origin.y / ray.direction.y);
  };
  const std::pair<const char*, Vec2> kSpots[] = {
      {"In view", screen / 2.f},
      {"Under a button", screen - Vec2(30, 182 + 94 + 40) * unit},
      {"Off the left", Vec2(-0.3f * screen.x, screen.y / 2)},
  };
  for (const auto& [name, pixel] : kSpots) {
    Object& spot = Object::Create(name);
    spot.SetPosition(onGround(pixel));
    spot.Add<ArrowUIHelper>(ArrowUIHelper::ArrowUIType::Tutorial);
  }
  Step();
  EXPECT_THAT(UnmarkedSpots(), UnorderedElementsAre(HasSubstr("Under a button at"), HasSubstr("Off the left at")))
      << "with nothing to point at them";

  SpotArrow& indicators = ui::AddScreen("Indicators", ui::order::kHud - 1).object().Add<SpotArrow>();
  indicators.m_PurchareArrowPrefeb = indicators.m_TutorialArrowPrefeb = [](Object& parent) -> ui::Widget& {
    ui::Widget& indicator = ui::Add(parent, "Indicator", ui::Sized(0, 0));
    indicator.points_off_screen = true;
    ui::AddPlate(indicator, ui::Sized(52, 52), ui::kSun, 26);
    return indicator;
  };
  for (ArrowUIHelper* area : FindAll<ArrowUIHelper>()) indicators.AddSpotArrow(*area);
  Step(2);
  EXPECT_THAT(UnmarkedSpots(), IsEmpty());
}

}  // namespace
}  // namespace bedside

/// The bot's check of what the player is pointed at and cannot see.
#include "playtest/bot/view_check.h"

#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "game/hud/arrow.h"
#include "support/test_app.h"

namespace bedside {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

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

}  // namespace
}  // namespace bedside

/// The HUD as a floor builds it.
#include "world/screens/hud.h"

#include <gmock/gmock.h>

#include "engine/ui/label_layout.h"
#include "standins/stand_ins.h"
#include "support/test_app.h"
#include "world/floor/floor_scenes.h"
#include "world/screens/side_button.h"

namespace bedside {
namespace {

struct HudTest : AppTest {
  void OnStart() override { InstallStandIns(App()); }
};

TEST_F(HudTest, WrappedSideButtonsKeepLabelsOffThemselvesButNotOffTheCornerBesideThem) {
  App().scenes.Open(
      RegisterFloor(ContentNode::Parse("floor: 1\nrooms:\n  - {id: hall, area: [0, 0, 6, 6], tiles: mint}\n")));
  Hud& hud = *Find<Hud>();
  // Enough buttons that the last one goes into a second column, at the top, beside the first.
  std::vector<ui::Button*> buttons;
  while (buttons.empty() || buttons.back()->object().Position().x >= buttons.front()->object().Position().x) {
    ASSERT_LT(buttons.size(), 10u) << "the right column never wraps";
    buttons.push_back(
        AddSideButton(*hud.right, fmt::format("Side {}", buttons.size()), ui::Sprite::Emoji("🎁"), ui::kBlue, "GO")
            .button);
    buttons.back()->SetActive(true);
    Step();
  }
  const ui::Button& wrapped = *buttons.back();
  const ui::PixelBox onIt = ui::ShownBoxOf(wrapped).value();
  const float height = onIt.Size().y;
  // Below the wrapped button, beside the full column: nothing is drawn there.
  const ui::PixelBox below = onIt.Moved(Vec2(0, -2 * height));
  EXPECT_EQ(ui::WhatCovers(onIt.Grown(-height / 4)), "is under " + wrapped.object().name);
  EXPECT_EQ(ui::WhatCovers(below.Grown(-height / 4)), std::nullopt);
}

}  // namespace
}  // namespace bedside

/*
 * Drives the developer panel through its buttons and compares the progression table with the state
 * that follows, both in the running game and after a restart. SetUp writes the config and the save
 * before Play, then opens the panel, so a test body can tap its buttons at once. Expected ids and
 * star sums are read from the table itself, so a change of prices needs no change here.
 */
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/currency/wallet.h"
#include "game/debug/debug_panel.h"
#include "game/debug/progress_tools.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/scene_loader.h"
#include "game/progression/progression_manager.h"
#include "game/progression/progression_step.h"
#include "game/progression/purchase_zone.h"
#include "support/game_test.h"

namespace bedside {
namespace {

class DeveloperToolsTest : public GameTest {
 protected:
  void SetUp() override {
    game_config = R"("ActivateDebug":1,"InterstitialFromLevel":1000,"StartedPackFromLevel":1000)";
    saved_before["GameManager"] = R"({"GameManager":{"IsFirstPlay":"False"}})";
    Play();
    ASSERT_TRUE(TapButton("Developer"));
  }

  GameProgressionManager& Table() const { return The<GameProgressionManager>(); }
  const ProgressLabel& Entry(int level, int position) const {
    return Table().GetProgressLevels()[level].m_ProgressionLabel[position];
  }
  bool IsOnOffer(const ProgressLabel& label) const {
    // The cast is to a reference, so an unlock of another kind throws and fails the test instead
    // of reading as not on offer.
    return dynamic_cast<ProgressionStep&>(label.Unlock()).IsOnOffer();
  }
  void AwaitLoad() {
    ASSERT_TRUE(RunUntil([] { return !SceneLoader::Instance->object().IsActive(); }));
  }

  void JumpTo(int id) {
    const std::vector<ui::Text*> texts = FindAll<ui::Text>();
    // The whole text must match: ID 100 does not find ID 1001. The text is a child of its row's
    // button, hence the step to the parent below.
    const auto text = std::ranges::find(texts, "ID " + std::to_string(id), &ui::Text::text);
    ASSERT_NE(text, texts.end());
    (*text)->object().Parent()->Get<ui::Button>()->Click();
    Step(3);
  }
};

TEST_F(DeveloperToolsTest, SwitchesAreSavedButTheSpeedNeedsTheTools) {
  for (const char* name : {"Ads switch", "Video switch", "Speed switch"}) ASSERT_TRUE(TapButton(name));
  DropAndRestart();
  EXPECT_TRUE(GameManager::Instance()->AreAdsOff());
  EXPECT_TRUE(GameManager::Instance()->m_IsRewardVideoDisable);
  EXPECT_EQ(Time::Scale(), 3);

  game_config = R"("ActivateDebug":0)";
  DropAndRestart();
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(TapButton("Developer"));
}

TEST_F(DeveloperToolsTest, JumpsForwardAndBackAndTheSaveAgrees) {
  // Showing the list again must not add its rows a second time.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(TapButton("Progress list"));
  const std::vector<ui::Text*> texts = FindAll<ui::Text>();
  EXPECT_EQ(std::ranges::count(texts, "ID 1001", &ui::Text::text), 1);

  JumpTo(Entry(2, 0).progressId);
  EXPECT_EQ(Table().LevelIndex(), 2);
  EXPECT_EQ(Table().Stars(), Table().ReturnStartNeedCollectSum(2));
  EXPECT_TRUE(IsOnOffer(Entry(2, 0)));
  WalkTo(Entry(2, 0).m_UnlockPurchareArea->object());

  // Going back reloads the scene, unlike the jump forward, so the load is awaited before the table
  // is read.
  JumpTo(Entry(1, 2).progressId);
  AwaitLoad();
  EXPECT_EQ(Table().LevelIndex(), 1);
  EXPECT_TRUE(IsOnOffer(Entry(1, 2)));
  EXPECT_FALSE(FixtureNamed("bed_4").IsActive());
}

TEST_F(DeveloperToolsTest, FinishesEveryLevelAndResetsToAFreshGame) {
  ASSERT_TRUE(TapButton("Finish level"));
  EXPECT_EQ(Table().LevelIndex(), 1);
  EXPECT_TRUE(IsOnOffer(Entry(1, 0)));
  // With the tap above this makes six, yet the index ends at 5: a tap past the last level leaves
  // it there.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(TapButton("Finish level"));
  EXPECT_EQ(Table().LevelIndex(), 5);
  EXPECT_EQ(Table().Stars(), Table().ReturnStartNeedCollectSum(5));

  ASSERT_TRUE(TapButton("Reset"));
  AwaitLoad();
  EXPECT_EQ(Table().LevelIndex(), 0);
  EXPECT_EQ(GameManager::Instance()->m_HowMuchObjectUnlocked, 1);
  EXPECT_FALSE(FixtureNamed("bed_1").IsActive());
}

}  // namespace
}  // namespace bedside

/*
 * Puts a floor's reward pieces into the catalog: four manager builders and the cash bag prefab.
 * The builders find each other's parts through the floor and the HUD, and hand them on as plain
 * pointers, such as the pop-up of the card draw to the level-up panel and the reverse. Experience
 * comes from a table read at once, while the level-up table is read in a last step because it is
 * laid over the floor's progression levels.
 */
#include "world/prefabs/rewards.h"

#include "engine/core/content_path.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "game/economy/card_draw.h"
#include "game/economy/cash_bag.h"
#include "game/economy/cash_button.h"
#include "game/economy/reward_manager.h"
#include "game/progression/level_up_panel.h"
#include "game/progression/player_level.h"
#include "game/progression/progression_manager.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/floor/floor_scenes.h"
#include "world/prefabs/parts.h"
#include "world/screens/card_draw_screen.h"
#include "world/screens/hud.h"
#include "world/screens/level_up_screen.h"

namespace bedside {
namespace {

void AddCashBagUnit(Floor& floor) { floor.AddSharedManager<RewardManager>().m_FloorNumber = floor.Number(); }

void AddCashButton(Floor& floor) {
  ui::Button& button = ui::AddButton(floor.The<Hud>().right, "Watch", ui::Sized(78, 88), "", ui::kBlue);
  button.SetActive(false);
  ui::AddIcon(button, ui::Top({0, 3}, {56, 56}), ui::Sprite::Model("cash_bag"));
  ui::AddIcon(button, ui::TopLeft({-9, -9}, {30, 30}), ui::kVideoIcon);
  auto& cash = button.object().Add<RewardCashButton>();
  cash.m_MoneyText = &ui::AddText(button, ui::AcrossBottom(9, 24, 5), "", ui::kSmallLabel.Sized(20));
  button.on_click.Add([&cash] { cash.ActivateBagReward(); });
  floor.AddManager<RewardButtonUI>().m_ButtonReward = &cash;
}

void AddPlayerLevel(Floor& floor) {
  auto& manager = floor.AddSharedManager<PlayerLevelManager>();
  manager.m_PlayerLevelProgressionBar = &AddPlayerLevelDial(floor.The<Hud>());
  for (const ContentNode& tier : ContentNode::Load(ContentPath("tables/experience.yaml"))["tiers"].Items()) {
    const auto levels = tier.As<std::vector<int>>();
    // The empty test comes first because std::ranges::min must not be given an empty range. A tier
    // of [10, 20] passes; [10, 0] and [] fail.
    if (levels.empty() || std::ranges::min(levels) < 1) tier.Fail("a tier has levels, and each takes experience");
    manager.m_ExpPerLevelList.push_back({levels});
  }
}

// Gives one entry for each progression level, paired with the table's rows by position. With three
// levels and two rows, the third entry has its last level but no pictures; rows past the last
// level are not looked at.
LevelUpDatabase ReadLevelUps(const Floor& floor) {
  const ContentNode table = ContentNode::Load(ContentPath("tables/level_ups.yaml"));
  const std::vector<ContentNode> rows = table[std::to_string(floor.Number())].Items();
  LevelUpDatabase database;
  for (const ProgressionLevels& level : floor.The<GameProgressionManager>().m_ProgressionLevels) {
    const size_t index = database.m_LevelUpData.size();
    LevelUpDatabase::LevelUpData& data = database.m_LevelUpData.emplace_back();
    data.m_LastLevel = level.m_LastLevel;
    // The entry already stands in the database here, so skipping leaves its index in step with the
    // progression levels.
    if (index >= rows.size()) continue;
    const std::vector<ContentNode> previews = rows[index].Members();
    // This comes before the loop, which fills the entry's fixed room for pictures by the row's own
    // count.
    if (previews.size() > data.previews.size()) rows[index].Fail("the panel has room for two pictures");
    for (size_t i = 0; i < previews.size(); ++i) {
      if (!HasModel(previews[i].Key())) previews[i].Fail("there is no model \"" + previews[i].Key() + "\"");
      data.previews[i] = {ui::Sprite::Model(previews[i].Key()), previews[i].As<std::string>()};
    }
  }
  return database;
}

/// Each of the two waits until the other has closed.
void AddDrawAndLevelUp(Floor& floor) {
  GambleController& draw = AddCardDrawScreen();
  draw.m_LevelFloor = floor.Number();
  // True while the floor's number is below the count of floor files: with three files, floors 1
  // and 2 pass true and floor 3 passes false.
  LevelUpPanel& panel = AddLevelUpScreen(floor.Number() < std::ssize(FloorFiles()));
  floor.MakeSaved(panel.object(), "LevelUpPanel");
  draw.levelUpPanel = panel.m_LevelUpPopUp;
  panel.m_GamblePopUp = draw.gambleBlock;
  floor.Last([&floor, &panel] { panel.m_LevelUpDatabase = ReadLevelUps(floor); });
}

void BuildCashBag(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kReach{2.2f, 2.2f};
  constexpr float kShowScale = 1.25f;
  Object& root = fixture.root;
  // The bag starts hidden unless the fixture sets `active`. The twinkle plays on enabling, so
  // showing the bag is enough to start it.
  root.SetActive(fixture["active"].Or(false));
  Object& bag = root.AddChild("Bag");
  Object& look = bag.AddChild("Model");
  look.SetLocalScale(kShowScale);
  look.Add<Model>("cash_bag");
  AddParticles(root, "twinkle", {0, 0.7f, 0}).play_on_enable = true;
  AddTrigger(root, Reward::kTag, kReach);
  floor.AddSpot(fixture, root, "Claim", {0, 0});

  Reward& reward = root.Add<Reward>();
  reward.m_RewardAnimation = &bag.Add<RewardAnimation>();
  reward.m_LabelPosition = &root.AddChild("Label", {0, 2, 0});
}

}  // namespace

void RegisterRewards(Catalog& catalog) {
  catalog.managers.insert(catalog.managers.end(), {AddCashBagUnit, AddCashButton, AddPlayerLevel, AddDrawAndLevelUp});
  catalog.prefabs["cash_bag"] = {{}, BuildCashBag};
}

}  // namespace bedside

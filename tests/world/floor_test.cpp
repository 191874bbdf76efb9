#include <gmock/gmock.h>

#include "engine/navigation/navigation.h"
#include "standins/stand_ins.h"
#include "support/test_app.h"
#include "world/floor/floor_scenes.h"
#include "world/floor/room.h"

namespace bedside {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

struct FloorTest : AppTest {
  void OnStart() override { InstallStandIns(App()); }
};

constexpr const char* kTwoRooms = R"(floor: 1
rooms:
  - {id: open, area: [0, 0, 6, 6], tiles: mint}
  - {id: shut, area: [6, 0, 12, 6], tiles: sky, locked: true}
doorways:
  - {at: [6, 3], width: 2}
)";

TEST_F(FloorTest, TheGamesFloorsKeepTheRules) {
  for (const auto& file : FloorFiles()) EXPECT_THAT(CheckFloor(ContentNode::Load(file)), ::testing::IsEmpty());
}

TEST_F(FloorTest, MistakesNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"  - {at: [3, 3], width: 2}", "floor:7: a doorway must lie on a room's edge"},
      {"fixtures:\n  - {id: a, prefab: throne}", "floor:8: there is no prefab \"throne\""},
      {"fixtures:\n  - {id: a, prefab: prop, model: plant, colour: red}", "floor:8: "},
      {"fixtures:\n  - {id: a, prefab: prop, model: plant}\n  - {id: a, prefab: prop}", "floor:9: \"a\" is taken"},
  };
  for (const auto& [more, breach] : cases) {
    Restart();
    EXPECT_THAT(CheckFloor(ContentNode::Parse(kTwoRooms + std::string(more), "floor")), Contains(HasSubstr(breach)));
  }
}

TEST_F(FloorTest, ALockedRoomCanBeEnteredOnlyOnceItIsOpen) {
  App().scenes.Open(RegisterFloor(ContentNode::Parse(kTwoRooms)));
  const auto canEnter = [] { return Navigation::Mesh().CanReach({1, 0, 1}, {9, 0, 1}, 0.1f); };
  EXPECT_FALSE(canEnter());
  FindAll<Room>()[1]->Open(1);
  EXPECT_TRUE(canEnter());
  EXPECT_GT(Navigation::Mesh().FindPath({5, 0, 1}, {7, 0, 1}).Length(), 3) << "through the doorway, not the wall";
}

}  // namespace
}  // namespace bedside

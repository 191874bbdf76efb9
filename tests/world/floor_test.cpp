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
using ::testing::Not;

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

/// A stand, a prop that a zone sells, a sofa that a box reveals and the key spot of a room beyond, all clear of each
/// other; a case moves one line.
constexpr const char* kLayout = R"(floor: 1
rooms:
  - {id: room, area: [-6, -6, 6, 6], tiles: mint}
  - {id: side, area: [6, -6, 10, 6], tiles: sky, locked: true}
doorways:
  - {at: [6, 0], width: 2}
fixtures:
  - {id: doctor, prefab: doctor, at: [0, -4]}
  - {id: stand, prefab: stand, at: [-2, 3], item: Pill}
  - {id: plant, prefab: prop, model: plant, at: [4, 4]}
  - {id: sofa, prefab: prop, model: sofa, at: [3.5, -5]}
  - {id: bin, prefab: bin, at: [4.5, -2]}
  - {id: side_plant, prefab: prop, model: plant, at: [9, 5]}
levels:
  - entries:
      - {unbox: crate, at: [2, 0], reveals: [sofa]}
      - {buy: plant, price: 10}
    key: {opens: side, door: [6, 0]}
  - entries:
      - {buy: side_plant, price: 20}
)";

std::string Replaced(std::string text, const std::string& line, const std::string& by) {
  const size_t at = text.find(line);
  EXPECT_NE(at, std::string::npos) << line;
  return text.replace(at, line.size(), by);
}

TEST_F(FloorTest, TheLayoutRulesNameTheLineOfWhatIsCoveredOrInTheWay) {
  const std::vector<std::string> clean = CheckFloor(ContentNode::Parse(kLayout, "floor"));
  for (const char* rule : {"lies under", "no way onto", "the bin", "outside the building", "across a wall"}) {
    EXPECT_THAT(clean, Not(Contains(HasSubstr(rule))));
  }
  const struct {
    const char *line, *by, *breach;
  } cases[] = {
      // A box put back on the stand's pad, which is there from the start.
      {"{unbox: crate, at: [2, 0]", "{unbox: crate, at: [-2, 1.9]",
       R"(floor:9: the pad stand/Pick-up/Pad holder/Pad at [-2.0, 1.9] lies under the box "crate" (floor:16))"},
      // The sofa, there from the start, on the plant's price.
      {"{id: sofa, prefab: prop, model: sofa, at: [3.5, -5]}", "{id: sofa, prefab: prop, model: sofa, at: [4, 4]}",
       R"(floor:17: the price of "plant" lies under sofa (floor:11))"},
      {"{buy: plant, price: 10}", "{buy: plant, price: 10, at: [11, 4]}",
       R"(floor:17: the price of "plant" lies outside the building)"},
      // Rubbish over the near edge of the plant's plate, clear of its price in the middle.
      {"{buy: plant, price: 10}", "{buy: plant, price: 10, at: [2, 2.5]}\n      - {sweep: litter, at: [2, 1.2]}",
       R"(floor:17: the price of "plant" lies under the rubbish "litter" (floor:18))"},
      // The box on the wall to the side room, half in each.
      {"{unbox: crate, at: [2, 0]", "{unbox: crate, at: [6, -3]",
       R"(floor:16: the box "crate" (floor:16) stands across a wall)"},
      // Facing the wall, the stand's pad lies in it.
      {"{id: stand, prefab: stand, at: [-2, 3], item: Pill}",
       "{id: stand, prefab: stand, at: [-5.3, 0], facing: west, item: Pill}",
       "floor:9: the pad stand/Pick-up/Pad holder/Pad at [-6.4, 0.0] has no way onto it 1.2 m wide"},
      {"{id: bin, prefab: bin, at: [4.5, -2]}", "{id: bin, prefab: bin, at: [-0.4, 3]}",
       "floor:12: the bin bin's pad leaves no room between it and the pad stand/Pick-up"},
      // Between the stand and the price, where he walks with full hands.
      {"{id: bin, prefab: bin, at: [4.5, -2]}", "{id: bin, prefab: bin, at: [1.2, 3.8]}",
       R"(floor:12: the bin bin's pad lies on the way from the pad stand/Pick-up/Pad holder/Pad at [-2.0, 1.9] to the price of "plant")"},
      // Just off that way, but on the one back from the price, which he follows as he follows it from a stand.
      {"{id: bin, prefab: bin, at: [4.5, -2]}", "{id: bin, prefab: bin, at: [2, 2.4], facing: east}",
       R"(floor:12: the bin bin's pad lies on the way from the price of "plant" to the pad stand/Pick-up/Pad holder/Pad at [-2.0, 1.9])"},
      // A boost's spot opens its offer as he walks over it: off the ways between pads and prices as a bin is.
      {"{id: bin, prefab: bin, at: [4.5, -2]}",
       "{id: bin, prefab: bin, at: [4.5, -2]}\n  - {id: boost, prefab: boost_spot, at: [1.2, 3.5], after: crate}",
       R"(floor:13: the boost spot boost at [1.2, 3.5] lies on the way from the pad stand/Pick-up/Pad holder/Pad at [-2.0, 1.9] to the price of "plant")"},
      // Just inside the doorway from the side room, on his way in to the stand.
      {"{id: bin, prefab: bin, at: [4.5, -2]}", "{id: bin, prefab: bin, at: [4.4, 0.4]}",
       "floor:12: the bin bin's pad lies on the way from the doorway at [6.0, 0.0] to"},
      // Flowers keep nobody off, but they stand neither in the bin nor on the stand's pad.
      {"{id: bin, prefab: bin, at: [4.5, -2]}",
       "{id: bin, prefab: bin, at: [4.5, -2]}\n  - {id: vase, prefab: prop, model: flowers, at: [4.6, -2.1]}",
       "floor:13: vase (floor:13) lies under bin (floor:12)"},
      {"{id: bin, prefab: bin, at: [4.5, -2]}",
       "{id: bin, prefab: bin, at: [4.5, -2]}\n  - {id: vase, prefab: prop, model: flowers, at: [-2, 1.9]}",
       "floor:9: the pad stand/Pick-up/Pad holder/Pad at [-2.0, 1.9] lies under vase (floor:13)"},
      // The plant, bought before the key is offered, on the key spot by the door.
      {"{id: plant, prefab: prop, model: plant, at: [4, 4]}", "{id: plant, prefab: prop, model: plant, at: [4.3, 0.5]}",
       R"(floor:18: the key spot of "side" at [4.2, 0.0] lies under plant (floor:10))"},
  };
  for (const auto& [line, by, breach] : cases) {
    Restart();
    EXPECT_THAT(CheckFloor(ContentNode::Parse(Replaced(kLayout, line, by), "floor")), Contains(HasSubstr(breach)));
  }
}

TEST_F(FloorTest, WhatABoxHoldsDoesNotFillTheDoctorsHandsAsItIsOpened) {
  const std::string withPress =
      Replaced(kLayout, "{id: bin, prefab: bin, at: [4.5, -2]}",
               "{id: bin, prefab: bin, at: [4.5, -2]}\n  - {id: press, prefab: kid_pill_machine, "
               "at: [-1, -2]}");
  const struct {
    const char *at, *breach;
  } cases[] = {
      // The press comes in a box just in front of its stand's pad, so that he opens it standing where it then takes
      // him.
      {"[-3.3, -3.4]",
       R"(floor:17: the box "crate" (floor:17) is cleared standing on the pad press/Stand/Pick-up/Pad holder/Pad at [-3.3, -2.5])"},
      {"[2, 0]", nullptr},
  };
  for (const auto& [at, breach] : cases) {
    Restart();
    const std::vector<std::string> breaches =
        CheckFloor(ContentNode::Parse(Replaced(withPress, "{unbox: crate, at: [2, 0], reveals: [sofa]}",
                                               std::string("{unbox: crate, at: ") + at + ", reveals: [sofa, press]}"),
                                      "floor"));
    if (breach) {
      EXPECT_THAT(breaches, Contains(HasSubstr(breach))) << at;
    } else {
      EXPECT_THAT(breaches, Not(Contains(HasSubstr("is cleared standing on")))) << at;
    }
  }
}

TEST_F(FloorTest, WhatStandsTallHidesThePadsAndPricesJustBeyondItFromTheCamera) {
  const std::string sofa = "{id: sofa, prefab: prop, model: sofa, at: [3.5, -5]}";
  const struct {
    const char *line, *by, *breach;
  } cases[] = {
      // A cabinet clear of the stand's pad on the ground, but on the camera's side of it and taller than the gap.
      {sofa.c_str(), "{id: sofa, prefab: prop, model: medicine_cabinet, at: [-2, 0.5]}",
       R"(floor:9: the pad stand/Pick-up/Pad holder/Pad at [-2.0, 1.9] lies behind sofa (floor:11) as the camera sees it)"},
      {sofa.c_str(), "{id: sofa, prefab: prop, model: medicine_cabinet, at: [4, 2.8]}",
       R"(floor:17: the price of "plant" lies behind sofa (floor:11) as the camera sees it)"},
      // Beyond the price, it is the price that is seen in front of it.
      {sofa.c_str(), "{id: sofa, prefab: prop, model: medicine_cabinet, at: [4, 5.1]}", nullptr},
      // A low sofa there hides no more than the pad's rim.
      {sofa.c_str(), "{id: sofa, prefab: prop, model: sofa, at: [-2, 0.5], facing: north}", nullptr},
      {"{unbox: crate, at: [2, 0]", "{unbox: crate, at: [-2, 0.6]",
       R"(floor:9: the pad stand/Pick-up/Pad holder/Pad at [-2.0, 1.9] lies behind the box "crate" (floor:16) as the camera sees it)"},
  };
  for (const auto& [line, by, breach] : cases) {
    Restart();
    const std::vector<std::string> breaches = CheckFloor(ContentNode::Parse(Replaced(kLayout, line, by), "floor"));
    EXPECT_THAT(breaches, Not(Contains(HasSubstr("lies under")))) << by;
    if (breach) {
      EXPECT_THAT(breaches, Contains(HasSubstr(breach))) << by;
    } else {
      EXPECT_THAT(breaches, Not(Contains(HasSubstr("as the camera sees it")))) << by;
    }
  }
}

TEST_F(FloorTest, BoxesAndPilesThatStandTogetherStandApart) {
  const std::string box = "{unbox: crate, at: [2, 0], reveals: [sofa]}";
  const struct {
    const char *by, *breach;
  } cases[] = {
      // A delivery left on rubbish, a carton's width from its middle.
      {"{sweep: litter, at: [2, 0]}\n      - {unbox: crate, at: [2.6, 0], reveals: [sofa]}",
       R"(floor:17: the box "crate" (floor:17) stands less than 0.15 m from the rubbish "litter" (floor:16))"},
      {"{unbox: boxes, at: [2, 1.1]}\n      - {unbox: crate, at: [2, 0], reveals: [sofa]}",
       R"(floor:17: the box "crate" (floor:17) stands less than 0.15 m from the box "boxes" (floor:16))"},
      // One that drops in only once the rubbish is swept may take its place.
      {"{sweep: litter, at: [2, 0]}\n      - {unbox: crate, at: [2, 0], drops: true, after: litter, reveals: [sofa]}",
       nullptr},
      {"{sweep: litter, at: [2, 2.4]}\n      - {unbox: crate, at: [2, 0], reveals: [sofa]}", nullptr},
      {"{sweep: litter, at: [3.8, 0]}\n      - {unbox: crate, at: [2, 0], reveals: [sofa]}", nullptr},
      // The camera looks north at a slant: rubbish clear of the carton on the ground but just behind it is hidden by
      // it.
      {"{sweep: litter, at: [2, 1.6]}\n      - {unbox: crate, at: [2, 0], reveals: [sofa]}",
       R"(floor:17: the box "crate" (floor:17) stands less than 0.15 m from the rubbish "litter" (floor:16), or the nearer hides it)"},
  };
  for (const auto& [by, breach] : cases) {
    Restart();
    const std::vector<std::string> breaches = CheckFloor(ContentNode::Parse(Replaced(kLayout, box, by), "floor"));
    if (breach) {
      EXPECT_THAT(breaches, Contains(HasSubstr(breach))) << by;
    } else {
      EXPECT_THAT(breaches, Not(Contains(HasSubstr("stands less than")))) << by;
    }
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

/*
 * Feeds the floor checks unlock tables that each break a rule of progression, and looks for a
 * piece of the expected message among the breaches. Fixed floor texts supply the rooms and
 * fixtures, and the cases append their tables as plain text, so indentation and line counts
 * matter. The tables go through CheckFloor, with a Restart before each; the last test builds its
 * floor in a scene of its own instead, to change the piles before the catalog's rules run.
 */
#include <gmock/gmock.h>

#include "game/rooms/money_pile.h"
#include "standins/stand_ins.h"
#include "support/test_app.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

struct ProgressionRulesTest : AppTest {
  void OnStart() override { InstallStandIns(App()); }
};

constexpr const char* kFloor = R"(floor: 1
rooms:
  - {id: hall, area: [-8, -8, 8, 5], tiles: mint}
  - {id: annex, area: [-8, 5, 0, 12], tiles: sky, locked: true}
  - {id: closet, area: [0, 5, 8, 12], tiles: sky}
doorways: [{at: [-4, 5], width: 2}, {at: [0, 8], width: 2}]
fixtures:
  - {id: doctor, prefab: doctor}
  - {id: sofa, prefab: prop, model: sofa, at: [3, 0]}
  - {id: bench, prefab: prop, model: bench, at: [-4, 8]}
  - {id: mixer, prefab: syrup_machine, at: [0, -4]}
  - {id: bed, prefab: ward_bed, at: [-5, 2], active: false}
  - {id: seat, prefab: lobby_seat, at: [4, 10], active: false}
  - {id: slot, prefab: first_aid_slot, at: [5.5, 2], type: purple, active: false}
  - {id: service, prefab: ambulance_service, at: [5, -6], route: [[48, -9], [-40, -9]], exit: [6, -7]}
levels:
)";

TEST_F(ProgressionRulesTest, TablesThatWouldStallAreReported) {
  // One table may breach several rules, so each case asks for one message among them: the sofa at
  // 7 appears twice, for the price list and for too few unlocks. The bench stands in the locked
  // annex. The seat's price lies in the hall at [0, 2], but the seat itself is in the closet
  // behind the annex.
  const std::pair<const char*, const char*> cases[] = {
      {"- entries: [{buy: sofa, price: 7}]", "floor:17: the built-in price list must have 1001:7"},
      {"- entries: [{buy: sofa, price: 7}]", "patients come only after four unlocks"},
      {"- entries: [{buy: bench, price: 0}]", "cannot be reached when it is offered"},
      {"- entries: [{register: Syrup, list: simple}, {buy: mixer, price: 0}]", "Syrup can be neither made nor taken"},
      {"- entries: [{buy: sofa, price: 0, after: mixer}, {buy: mixer, price: 0}]", "never offered"},
      {"- entries: [{buy: sofa, price: 0}, {buy: mixer, price: 0, after: []}]", "so after \"sofa\""},
      {"- entries: [{sweep: dust, at: [2, 2]}]", "last entry is a money zone"},
      {"- entries: [{buy: sofa, price: 0, after: Syrup}, {introduce: Syrup, after: []}]", "must come later"},
      {"- entries: [{buy: sofa, price: 0}]\n- entries: [{buy: mixer, price: 0}]", "every level but the last has a key"},
      {"- entries: [{teach: feed, on: mixer, item: Pill}, {buy: mixer, price: 0}]", "not there yet"},
      {"- entries: [{buy: sofa, price: 0}]\n  gem_zones: [{buy: mixer, gems: 101, after: sofa}]", "more gems"},
      {"- entries: [{buy: bed, price: 0}]", "a bed's first recipe needs Pill"},
      {"- entries: [{buy: slot, price: 0}]", "a first-aid slot needs SpecialSyrup"},
      {"- entries: [{buy: seat, at: [0, 2], price: 0}]", "cannot be reached yet"},
      {"- entries: [{buy: sofa, price: 0, after: throne}]", "exactly one entry \"throne\""},
  };
  for (const auto& [levels, breach] : cases) {
    Restart();
    EXPECT_THAT(CheckFloor(ContentNode::Parse(kFloor + std::string(levels), "floor")),
                ::testing::Contains(::testing::HasSubstr(breach)));
  }
}

/// A nurse for a bed, with a shelf for the bed's fallback prescription.
constexpr const char* kWard = R"(floor: 1
rooms:
  - {id: hall, area: [-8, -8, 8, 8], tiles: mint}
fixtures:
  - {id: doctor, prefab: doctor}
  - {id: bed, prefab: ward_bed, at: [-4, 2], active: false}
  - {id: pills, prefab: shelf, at: [4, 4], item: Pill, active: false}
  - {id: bin, prefab: bin, at: [4, -4]}
  - {id: nurse, prefab: nurse, at: [0, 4], beds: [bed], shelves: [pills], bin: bin}
)";

// "levels:" starts at the margin, which closes the fixtures list that kWard ends in.
std::string WardWith(const std::string& entries) { return kWard + std::string("levels:\n  - entries: ") + entries; }

/// A second floor whose rubbish alone takes the unlock counter past the top of its emergency calls.
std::string SecondFloorOfRubbish() {
  std::string text =
      "floor: 2\nrooms:\n  - {id: hall, area: [-8, -8, 8, 8], tiles: mint}\n"
      "fixtures:\n  - {id: doctor, prefab: doctor}\n  - {id: sofa, prefab: prop, model: sofa, at: [3, 0]}\n"
      "levels:\n  - entries: [";
  // Gives 150 entries with ids of their own, dust_0 to dust_149.
  for (int i = 0; i < 150; ++i) text += "{sweep: dust_" + std::to_string(i) + ", at: [0, 3]}, ";
  // The sofa comes last because a table's last entry has to be a money zone, which rubbish is not.
  return text + "{buy: sofa, price: 0}]\n";
}

TEST_F(ProgressionRulesTest, StaffStockAndCountersAreFollowedThroughTheTable) {
  // In the first case the order alone is at fault: nurse and bed come while the pills are still
  // unsold. The desk is appended to kWard directly, as one more fixture, and that floor has no
  // levels at all.
  const std::pair<std::string, const char*> cases[] = {
      {WardWith("[{hire: nurse, price: 0}, {buy: bed, price: 0}, {buy: pills, price: 0}]"),
       "a nurse's patients may be prescribed Pill after this, and no shelf of it in her list is there or for sale"},
      {SecondFloorOfRubbish(), "the floor's `event.to` must be at least"},
      {kWard + std::string("  - {id: counter, prefab: desk, at: [0, -4], item: Pill}\n"),
       "a desk gives only what a worker lays on it"},
  };
  for (const auto& [text, breach] : cases) {
    Restart();
    EXPECT_THAT(CheckFloor(ContentNode::Parse(text, "floor")), ::testing::Contains(::testing::HasSubstr(breach)));
  }

  Restart();
  // The same three entries as in the first case, with the shelf now sold before the nurse and the
  // bed need it.
  const std::vector<std::string> inOrder = CheckFloor(
      ContentNode::Parse(WardWith("[{buy: pills, price: 0}, {hire: nurse, price: 0}, {buy: bed, price: 0}]")));
  EXPECT_THAT(inOrder, ::testing::Not(::testing::Contains(::testing::HasSubstr("a nurse's patients"))));
  // The piles keep the limits they were built with here; the next test lowers them on this same
  // table.
  EXPECT_THAT(inOrder, ::testing::Not(::testing::Contains(::testing::HasSubstr("pile's limit"))));
}

TEST_F(ProgressionRulesTest, APileMustHoldWhatItsRoomPaysBetweenTwoVisits) {
  std::vector<std::string> breaches;
  // CheckFloor takes the content and returns the breaches, with no chance to alter the floor in
  // between, so this scene builds and checks it itself. The builder fills the test's own list by
  // reference, which is read after the scene is opened.
  App().scenes.Register("Tight piles", [&] {
    Floor floor(
        ContentNode::Parse(WardWith("[{buy: pills, price: 0}, {hire: nurse, price: 0}, {buy: bed, price: 0}]")));
    // Has to come before the rules, which judge the limit. The payments below add up to 57 + 44 +
    // 26 = 127, so 100 is too low, and 127 itself would be too, as the limit must be above the
    // sum.
    for (ClientPayMoney* pile : floor.All<ClientPayMoney>()) pile->m_MoneyLimit = 100;
    for (const Catalog::Step& rule : TheCatalog().rules) rule(floor);
    breaches = floor.Breaches();
  });
  App().scenes.Open("Tight piles");
  // The dearest of the ward's prescriptions, with every value card drawn: a syringe and a bandage at 57 and 44, and a
  // pill at 26.
  EXPECT_THAT(breaches, ::testing::Contains(::testing::HasSubstr("a pile's limit of 100 must be above the 127")));
}

}  // namespace
}  // namespace bedside

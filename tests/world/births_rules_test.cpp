/*
 * Makes the births floor's cot and mother inactive at the start, sells them in either order, and
 * expects the newborn-bed breach just when the mother is sold first.
 */
#include <gmock/gmock.h>

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "standins/stand_ins.h"
#include "support/test_app.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

struct BirthsRulesTest : AppTest {
  void OnStart() override { InstallStandIns(App()); }
};

TEST_F(BirthsRulesTest, AWomensBedMayNotBeBoughtBeforeTheCotThatItsNewbornWillNeed) {
  std::string floor = ReadFile(ContentPath("../tests/floors/births.yaml")).value();
  for (const char* id : {"cot", "mother"}) {
    // The id has to come first in its braces, with a comma after it: "{id: cot," becomes "{id:
    // cot, active: false,". If the floor file wrote it otherwise, find would give npos and replace
    // would throw.
    const std::string line = std::string("{id: ") + id + ",";
    floor.replace(floor.find(line), line.size(), line + " active: false,");
  }
  // Just this text is looked for, so other breaches of the floor do not decide a case.
  constexpr const char* kBreach = "fewer newborn beds than women's beds";
  const std::pair<const char*, bool> cases[] = {
      {"levels:\n- entries: [{buy: mother, price: 0}, {buy: cot, price: 0}]\n", true},
      {"levels:\n- entries: [{buy: cot, price: 0}, {buy: mother, price: 0}]\n", false},
  };
  for (const auto& [levels, breached] : cases) {
    Restart();
    const std::vector<std::string> breaches = CheckFloor(ContentNode::Parse(floor + levels, "floor"));
    EXPECT_EQ(
        std::ranges::any_of(breaches, [&](const std::string& each) { return each.find(kBreach) != std::string::npos; }),
        breached)
        << levels;
  }
}

}  // namespace
}  // namespace bedside

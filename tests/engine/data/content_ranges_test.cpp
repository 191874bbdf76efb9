/// The ranges of a file's numbers, found by path.
#include "engine/data/content_ranges.h"

#include <gmock/gmock.h>

namespace bedside {
namespace {

using testing::ElementsAre;

constexpr std::string_view kMachines = R"(mixer:
  work: 0
  batch: 2.5
  recipe:
    - {item: a, need: 3}
    - {item: b}
  effects:
    Pour: {fill: 1.5}
    Stir: [{show: spoon}, {fill: -1, seconds: fast}]
press:
  work: 4
  batch: [1, 6, 7]
  recipe: [{item: c, need: 2}]
  effects: {Stamp: {fill: 1, seconds: 0}}
)";

// Bounds are kept as stated: the press's values all lie on them.
TEST(ContentRangesTest, EveryValueThatAPathLeadsToIsNamedInTheFilesOrderWithItsRange) {
  const ContentNode file = ContentNode::Parse(kMachines, "machines.yaml");
  // One star stands for a single step and two for one or more, so fill is found both in Pour's map
  // and, a level deeper, in Stir's list.
  const FieldRange fields[] = {
      {"*.batch", Count(1, 6)},
      {"*.work", Above(0)},
      {"*.recipe.*.need", Count(1, 2)},
      {"*.effects.**.fill", Between(0, 1)},
      {"*.effects.**.seconds", AtLeast(0)},
      {"*.every", Above(0)},
  };
  EXPECT_THAT(RangeBreaches(file, fields),
              ElementsAre("machines.yaml:2: 'work' should be a number above 0, but is '0'",
                          "machines.yaml:3: 'batch' should be a whole number from 1 to 6, but is '2.5'",
                          "machines.yaml:5: 'need' should be a whole number from 1 to 2, but is '3'",
                          "machines.yaml:8: 'fill' should be a number from 0 to 1, but is '1.5'",
                          "machines.yaml:9: 'fill' should be a number from 0 to 1, but is '-1'",
                          "machines.yaml:9: 'seconds' should be a number of at least 0, but is 'fast'",
                          "machines.yaml:12: 'batch' should be a whole number from 1 to 6, but is '7'"));
}

}  // namespace
}  // namespace bedside

/// The game's own floor files, held to what the game knows of each floor before it is built.
#include "world/floor/floor_file.h"

#include <gmock/gmock.h>

#include "engine/io/files.h"
#include "game/foundation/game_config.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

using testing::IsEmpty;

/// Whether nothing but blank lines and comments follows.
bool OnlyBlanksAndComments(std::string_view text) {
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    const size_t first = line.find_first_not_of(' ');
    if (first != std::string_view::npos && line[first] != '#') return false;
    start = end + 1;
  }
  return true;
}

TEST(FloorFileTest, AFloorFileCutAtAnyLineBreakIsNamedWhereItNowEnds) {
  for (int floor = 1; floor <= FloorCount(); ++floor) {
    const std::string text = ReadFile(FloorFile(floor)).value();
    const std::string name = "floor_" + std::to_string(floor) + ".yaml";
    ASSERT_THAT(FloorFileBreaches(ContentNode::Parse(text, name), floor), IsEmpty());
    int lines = 0;
    for (size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', end + 1)) {
      ++lines;
      if (OnlyBlanksAndComments(std::string_view(text).substr(end + 1))) break;
      std::vector<std::string> breaches;
      try {
        breaches = FloorFileBreaches(ContentNode::Parse(std::string_view(text).substr(0, end + 1), name), floor);
      } catch (const ContentError&) {
        continue;  // The start stops at a file that does not read, too, naming its line.
      }
      SCOPED_TRACE(name + " cut after line " + std::to_string(lines));
      ASSERT_EQ(breaches.size(), 1u);
      // It names a line that the cut file still has.
      ASSERT_TRUE(breaches[0].starts_with(name + ":")) << breaches[0];
      EXPECT_LE(std::stoi(breaches[0].substr(name.size() + 1)), lines) << breaches[0];
    }
  }
}

}  // namespace
}  // namespace bedside

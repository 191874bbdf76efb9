/// The reader of content files.
#include "engine/data/content.h"

#include <gmock/gmock.h>

namespace bedside {
namespace {

constexpr std::string_view kWard = R"(name: ward
tint: "#FF000080"
trim: #FF0000
beds:
  - {id: b, at: [2, -5.5], price: 30}
  - id: a
    at: [1, 2, 3]
    price: 1.5
    facing: up
)";

TEST(ContentTest, ReadsTypedValuesInTheFilesOrder) {
  const ContentNode file = ContentNode::Parse(kWard);
  const ContentNode bed = file["beds"].Items().at(0);
  EXPECT_EQ(bed["at"].As<Vec2>(), Vec2(2, -5.5f));
  EXPECT_EQ(bed["price"].Or(0), 30);
  EXPECT_EQ(bed["door"]["side"].Or("south"), "south");
  EXPECT_EQ(file["tint"].As<Color>(), Color::Hex(0xFF0000, 128 / 255.f));
  EXPECT_EQ(file.Members().at(1).Key(), "tint");
  EXPECT_TRUE(file["chairs"].Items().empty());
}

TEST(ContentTest, EveryMistakeNamesFileAndLine) {
  const ContentNode file = ContentNode::Parse(kWard, "ward.yaml");
  const ContentNode bed = file["beds"].Items().at(1);
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { bed["price"].Or(0); }, "ward.yaml:8: 'price' should be a whole number"},
      {[&] { bed["at"].As<Vec2>(); }, "ward.yaml:7: 'at' should be a list of 2"},
      {[&] { bed["room"].As<std::string>(); }, "ward.yaml:6: missing key 'room'"},
      {[&] {
         bed.CheckKeys({"id", "at", "price"});
       },
       "ward.yaml:9: unknown key 'facing'"},
      {[&] {
         bed["facing"].AsEnum<int>({{"north", 0}, {"south", 1}});
       },
       "ward.yaml:9: 'facing' should be one of north"},
      {[&] { file["trim"].Or(Color{}); }, "ward.yaml:3: 'trim' should be a colour in quotes"},
      {[&] { file["name"].Items(); }, "ward.yaml:1: 'name' should be a list"},
      {[] { ContentNode::Parse("a: 1\na: 2", "f"); }, "f:2: key 'a' is given twice"},
      {[] { ContentNode::Parse("a: 1\nb: [1}", "f"); }, "f:2: "},
      {[] { ContentNode::Load("/nowhere/f.yaml"); }, "/nowhere/f.yaml:1: "},
  };
  for (const auto& [read, message] : cases) {
    EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace bedside

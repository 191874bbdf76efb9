/// JSON text and records.
#include <gmock/gmock.h>

#include <map>

#include "engine/data/json_record.h"

namespace bedside {
namespace {

enum class Ward { Day, Night };

struct Bed {
  int price = 30;
  std::optional<std::string> patient;
  BEDSIDE_RECORD(price, patient)
};

struct Room {
  std::string name = "office";
  float speed = 0.1f;
  bool open = true;
  Ward ward = Ward::Night;
  // One default bed, so that reading a list has something to replace: the test of defaults gives
  // one bed and expects one, not two.
  std::vector<Bed> beds = {{}};
  std::map<int, std::string> shares;
  // This order is the order of the written text, so speed comes before Name although name is
  // declared first. Braced initialisers still follow the declarations.
  BEDSIDE_RECORD(speed, JsonName("Name", name), open, ward, beds, shares)
};

TEST(JsonTest, WritesRecordsCompactlyInTheirOrderAndReadsThemBack) {
  const Room room{"a \"b\"\n", 0.1f, false, Ward::Day, {{5, "Zoë"}, {}}, {{2, "x"}}};
  const std::string text = ToJsonText(room);
  // The float is written as 0.1, an enum as its number, an empty optional as null, and an int key
  // in quotes.
  EXPECT_EQ(text, R"({"speed":0.1,"Name":"a \"b\"\n","open":false,"ward":0,)"
                  R"("beds":[{"price":5,"patient":"Zoë"},{"price":30,"patient":null}],"shares":{"2":"x"}})");
  EXPECT_EQ(ToJsonText(FromJsonText<Room>(text)), text);
}

TEST(JsonTest, AbsentMembersKeepTheirDefaultsAndBareKeysAreRead) {
  const auto room =
      FromJsonText<Room>(R"({"extra":1, "open":null, "beds":[{"price":"7"}], "shares":{1:100, -2 :"{3:4}"}})");
  EXPECT_EQ(room.name, "office");
  EXPECT_TRUE(room.open);
  ASSERT_EQ(room.beds.size(), 1u);
  EXPECT_EQ(room.beds[0].price, 7);
  EXPECT_EQ(room.shares, (std::map<int, std::string>{{1, "100"}, {-2, "{3:4}"}}));
}

TEST(JsonTest, RefusesWhatItCannotReadFaithfully) {
  // The nesting sits under a key that Room lacks, so skipped values need a depth limit too.
  const std::string deep = R"({"extra":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  // 1e99 is beyond a float and 4000000000 beyond an int, whose largest value is 2147483647.
  for (const std::string& text :
       std::vector<std::string>{"", "{", "{} x", "[]", R"({"Name":"\)", R"({"speed":1e99})", R"({"shares":{a:1}})",
                                R"({"beds":[{"price":1.5}]})", R"({"beds":[{"price":4000000000}]})", deep}) {
    EXPECT_THROW(FromJsonText<Room>(text), JsonError) << text.substr(0, 40);
  }
  // The message leads with the path of members down to the bad value.
  EXPECT_THAT([] { FromJsonText<Room>(R"({"beds":[{"price":"x"}]})"); },
              testing::ThrowsMessage<JsonError>(testing::StartsWith("beds: price: ")));
}

}  // namespace
}  // namespace bedside

/// The reader of content files.
#include "engine/data/content.h"

#include <gmock/gmock.h>

namespace bedside {
namespace {

// The cases below count lines from the first line of this string, so the second bed starts at 6
// and facing stands at 9; a line put in here shifts their numbers. The colour of trim has no
// quotes on purpose: a # after a space starts a YAML comment, which leaves trim blank.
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
  // Looking up a key that is absent gives a node that can be indexed again, so a whole missing
  // branch falls through to the fallback. Only a read without a fallback, such as As, complains
  // about it.
  EXPECT_EQ(bed["door"]["side"].Or("south"), "south");
  // The last two digits are the alpha: 0x80 is 128, so 128 / 255, about 0.5.
  EXPECT_EQ(file["tint"].As<Color>(), Color::Hex(0xFF0000, 128 / 255.f));
  // Members come as written. Sorted by key they would be beds, name, tint, trim, and index 1 would
  // be name.
  EXPECT_EQ(file.Members().at(1).Key(), "tint");
  EXPECT_TRUE(file["chairs"].Items().empty());
}

TEST(ContentTest, EveryMistakeNamesFileAndLine) {
  const ContentNode file = ContentNode::Parse(kWard, "ward.yaml");
  const ContentNode bed = file["beds"].Items().at(1);
  // Each read is kept as a function so that it throws inside the matcher below and not while the
  // table is built. A fallback covers absence only: price is 1.5 and Or(0) wants an int, so it
  // throws instead of giving 0, and the blank trim is refused as well.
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
    // Only the start is compared, so the cases that end after the line number pin the place of a
    // mistake and leave its wording free.
    EXPECT_THAT(read, testing::ThrowsMessage<ContentError>(testing::StartsWith(message)));
  }
}

/// The tree in short: <text>, ~ for blank, [items] and {key: value}.
std::string Shape(const ContentNode& node) {
  if (node.IsScalar()) return "<" + node.As<std::string>() + ">";
  // A blank value is neither scalar, list nor map. This is how the cases below tell null, ~ and
  // nothing at all, which give ~, from the quoted "null", which gives <null>.
  if (!node.IsList() && !node.IsMap()) return "~";
  std::string shape;
  for (const ContentNode& child : node.IsList() ? node.Items() : node.Members()) {
    // Only children of a map show their key, since an item of a list answers Key() with the key of
    // its list.
    shape += (shape.empty() ? "" : ", ") + (node.IsMap() ? child.Key() + ": " : "") + Shape(child);
  }
  return node.IsList() ? "[" + shape + "]" : "{" + shape + "}";
}

TEST(ContentTest, ReadsTheYamlThatContentIsWrittenIn) {
  // Each pair is a text and its Shape. Among folded lines one break becomes a space and an empty
  // line becomes one newline, so one, two, blank, three reads as "one two\nthree". In |2 the
  // indent is two columns, so the third space before v belongs to the text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"a: 1\nb:\n  - x\n  - id: y\n    at: [1, 2]\n  - - p\n    - q\nc:\n- z\n",
       "{a: <1>, b: [<x>, {id: <y>, at: [<1>, <2>]}, [<p>, <q>]], c: [<z>]}"},
      {"k: {id: n, at: [9.4, -20], # where\n    beds: [b6, {b: 5},\n  ]}\nl: [a: 1, b]\n",
       "{k: {id: <n>, at: [<9.4>, <-20>], beds: [<b6>, {b: <5>}]}, l: [{a: <1>}, <b>]}"},
      {"a: x#y # note\nb: 'it''s'\nc: \"t\\tq\\\" \\u00e9\\x41\"\nd: \"null\"\ne: null\nf: ~\ng:\n1: http://x\n",
       "{a: <x#y>, b: <it's>, c: <t\tq\" \u00e9A>, d: <null>, e: ~, f: ~, g: ~, 1: <http://x>}"},
      {"a: one\n  two\n\n  three\nb: 'x\n  y'\nc: \"p\\\n  q\"\n", "{a: <one two\nthree>, b: <x y>, c: <pq>}"},
      {"a: >\n  one\n  two\n\n  three\n    four\nb: |\n  x\n   y\nc: |-\n  z\n\nd: >+\n  w\n\ne: |2\n   v\n",
       "{a: <one two\nthree\n  four\n>, b: <x\n y\n>, c: <z>, d: <w\n\n>, e: < v\n>}"},
      {"s: &s [a, b]\nt: *s\nm: &m\n  x: 1\nn: *m\nl:\n  - &i {y: 2}\n  - *i\n",
       "{s: [<a>, <b>], t: [<a>, <b>], m: {x: <1>}, n: {x: <1>}, l: [{y: <2>}, {y: <2>}]}"},
      {"\xEF\xBB\xBF# comments only\r\n\r\n", "~"},
      {"- a\r\n- [b,\r\n  c]\r\n", "[<a>, [<b>, <c>]]"},
  };
  for (const auto& [text, shape] : cases) EXPECT_EQ(Shape(ContentNode::Parse(text)), shape) << text;
}

TEST(ContentTest, EachValueKeepsItsKeyAndLine) {
  const ContentNode file = ContentNode::Parse(R"(# a table
rows: &rows
  - id: a

  - [1,
     2]
notes: >
  text
copy: *rows
list:
  - *rows
  -
)");
  const std::vector<ContentNode> rows = file["rows"].Items();
  const std::vector<ContentNode> copy = file["copy"].Items();
  const std::vector<ContentNode> list = file["list"].Items();
  EXPECT_EQ(file.Line(), 2);
  EXPECT_EQ(file["rows"].Line(), 2);
  EXPECT_EQ(rows[0].Line(), 3);
  EXPECT_EQ(rows[1].Line(), 5);
  EXPECT_EQ(rows[1].Items()[1].Line(), 6);
  EXPECT_EQ(file["notes"].Line(), 7);
  // An alias is where it is used, what it holds is where it was written, and items take their list's key.
  EXPECT_EQ(file["copy"].Line(), 9);
  EXPECT_EQ(copy[1].Line(), 5);
  EXPECT_EQ(copy[1].Key(), "copy");
  EXPECT_EQ(copy[1].Items()[0].Key(), "copy");
  EXPECT_EQ(rows[1].Items()[0].Key(), "rows");
  EXPECT_EQ(list[0].Line(), 11);
  EXPECT_EQ(list[0].Items()[1].Key(), "list");
  EXPECT_EQ(list[1].Line(), 12);
  // A dash with nothing after it is still an item, with a line of its own and a blank value.
  EXPECT_FALSE(list[1].IsScalar() || list[1].IsList() || list[1].IsMap());
}

TEST(ContentTest, MalformedTextNamesItsLine) {
  const std::string deep(65, '['), closed(65, ']');
  // The texts are owning strings because some are joined from temporaries, which a view would
  // outlive. The one with a NUL passes its length, 6, since a plain literal would end before that
  // character.
  const std::pair<std::string, std::string_view> cases[] = {
      {"a: [1, 2\nb: 3\n", "f:2: expected ',' or ']' here, for the '[' of line 1"},
      {"a: [1,\n  2\n", "f:1: the '[' opened here is never closed"},
      {"a: {b: 1\n", "f:1: the '{' opened here is never closed"},
      {"a: 'x\n\nb: 1\n", "f:1: the ' opened here is never closed"},
      {"a: \"x\\q\"\n", "f:1: unknown escape"},
      {"a:\n\tb: 1\n", "f:2: a tab indents this line"},
      {"a: b: c\n", "f:1: a map cannot start on this line"},
      {"a: - b\n", "f:1: a list cannot start on this line"},
      {"a: 1\n  b: 2\n", "f:2: a stray ':'"},
      {"a: 1\n- b\n", "f:2: a list item among the keys of a map"},
      {"- a\nb: 1\n", "f:2: unexpected 'b:'"},
      {"a:\n    b: 1\n  c: 2\n", "f:3: this line is further in than the keys of its map"},
      {"a: 1\nb\n", "f:2: a line among the keys of a map should be 'key: value'"},
      {"a: [1] x\n", "f:1: unexpected 'x'"},
      {"a: [1, , 2]\n", "f:1: a value is missing before ','"},
      {"a: {[1]: 2}\n", "f:1: a list or map cannot be a key"},
      {"a: |x\n  b\n", "f:1: unexpected 'x'"},
      {"a: *nope\n", "f:1: no anchor '&nope' comes before '*nope'"},
      {"a: &a [1, *a]\n", "f:1: '*a' stands inside the value that it names"},
      {"a: {b: 1, b: 2}\n", "f:1: key 'b' is given twice"},
      {"a: !!str 1\n", "f:1: tags ('!') are not read"},
      {"---\na: 1\n", "f:1: one file holds one document"},
      {std::string("a: 1\n\0", 6), "f:2: a NUL character"},
      {"a: " + deep + closed, "f:1: nested too deeply"},
      {"a: &a " + std::string(40, '[') + std::string(40, ']') + "\nb: " + std::string(30, '[') + "*a" +
           std::string(30, ']'),
       "f:2: nested too deeply"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([&] { ContentNode::Parse(text, "f"); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith(message)))
        << text;
  }
}

TEST(ContentTest, EveryCutOfAFileReadsOrFailsWithALine) {
  const std::string text = R"(a: &x {b: [1, "two\n", 'th''ree'], c: *x}
d:
  - e: |+
      f
  - >-
    g
  - [h, {i: ~}]
)";
  // Starts from the empty text and grows by one character, so cuts fall inside quotes, escapes,
  // brackets and block markers. Either outcome passes, but an exception of another type escapes
  // the catch and fails the test.
  for (size_t length = 0; length < text.size(); ++length) {
    try {
      ContentNode::Parse(text.substr(0, length), "f");
    } catch (const ContentError& error) {
      // The text has seven lines and the pattern must match the whole message, so a line number of
      // 0 or 8 fails.
      EXPECT_THAT(error.what(), testing::MatchesRegex("f:[1-7]: .*")) << text.substr(0, length);
    }
  }
}

}  // namespace
}  // namespace bedside

/// The content tree's questions and typed reads, whose every mistake names a file and a line.
#include "engine/data/content.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/data/content_reader.h"
#include "engine/io/files.h"

namespace bedside {

ContentNode::ContentNode() {
  // All default nodes share this one value, so `data_` is set even here and the accessors need no
  // null check.
  static const auto kNothing =
      std::make_shared<const Data>(Data{Data::Kind::Absent, std::make_shared<std::string>("<no file>"), 0, {}, {}, {}});
  data_ = kNothing;
}

ContentNode ContentNode::Load(const std::filesystem::path& file) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw ContentError(fmt::format("{}:1: the file is missing or cannot be read", file.string()));
  ContentNode root = Parse(*text, file.string());
  // Every file has something to say: one with nothing in it was wiped or cut short, and is no empty table.
  if (root.data_->kind == Data::Kind::Blank) throw ContentError(fmt::format("{}:1: the file is empty", file.string()));
  return root;
}

ContentNode ContentNode::Parse(std::string_view text, std::string file_name) {
  return Data::Read(text, std::make_shared<const std::string>(std::move(file_name)));
}

ContentNode::operator bool() const { return data_->kind != Data::Kind::Absent; }
bool ContentNode::IsScalar() const { return data_->kind == Data::Kind::Scalar; }
bool ContentNode::IsList() const { return data_->kind == Data::Kind::List; }
bool ContentNode::IsMap() const { return data_->kind == Data::Kind::Map; }
const std::string& ContentNode::Key() const { return data_->key; }
const std::string& ContentNode::File() const { return *data_->file; }
int ContentNode::Line() const { return data_->line; }
std::string ContentNode::Where() const { return fmt::format("{}:{}", File(), Line()); }

ContentNode ContentNode::operator[](std::string_view key) const {
  // Absent and blank values pass, so lookups can be chained: `file["a"]["b"]` without an "a" gives
  // an absent "b" instead of failing at once.
  if (IsScalar() || IsList()) FailExpecting("a map");
  const auto found = std::ranges::find(data_->children, key, &ContentNode::Key);
  if (found != data_->children.end()) return *found;
  // Carries the key asked for and the line of this map, from which FailExpecting later builds
  // "missing key 'price'".
  return ContentNode(std::make_shared<Data>(Data{Data::Kind::Absent, data_->file, Line(), std::string(key), {}, {}}));
}

bool ContentNode::Has(std::string_view key) const {
  // The map test matters because a list's items carry the key of their list, and would match it
  // here.
  return IsMap() && std::ranges::find(data_->children, key, &ContentNode::Key) != data_->children.end();
}

std::vector<ContentNode> ContentNode::Members() const {
  if (IsScalar() || IsList()) FailExpecting("a map");
  return data_->children;
}

std::vector<ContentNode> ContentNode::Items() const {
  if (IsScalar() || IsMap()) FailExpecting("a list");
  return data_->children;
}

void ContentNode::CheckKeys(std::initializer_list<std::string_view> known,
                            std::span<const std::string_view> also_known) const {
  // Members() itself fails on a scalar or a list, while an absent or blank value has no keys to
  // check. The error points at the line of the unknown key, not at that of the map.
  for (const ContentNode& member : Members()) {
    if (std::ranges::count(known, member.Key()) || std::ranges::count(also_known, member.Key())) continue;
    std::vector<std::string_view> all(known);
    all.insert(all.end(), also_known.begin(), also_known.end());
    member.Fail(fmt::format("unknown key '{}' (known: {})", member.Key(), fmt::join(all, ", ")));
  }
}

size_t ContentNode::AsIndex(std::span<const std::string_view> names) const {
  constexpr size_t kMostNamesShown = 24;
  const auto found = std::ranges::find(names, data_->text);
  // The match is exact, letter case included.
  if (IsScalar() && found != names.end()) return found - names.begin();
  // Up to 24 names are spelled out in the message; from 25 on it says only "a known name".
  FailExpecting(names.size() > kMostNamesShown ? "a known name" : fmt::format("one of {}", fmt::join(names, ", ")));
}

void ContentNode::Fail(std::string_view message) const { throw ContentError(fmt::format("{}: {}", Where(), message)); }

void ContentNode::FailExpecting(std::string_view expected) const {
  // Absence is tested first, since an absent value has no content to describe and would be
  // reported as blank.
  if (!*this) Fail(fmt::format("missing key '{}'", Key()));
  // The root has no key, and neither do the items of a list at the root.
  const std::string subject = Key().empty() ? "this" : fmt::format("'{}'", Key());
  // A finished message reads like "rooms.yaml:12: 'price' should be a whole number, but is
  // 'cheap'".
  const std::string found = IsScalar() ? fmt::format("'{}'", data_->text)
                            : IsList() ? fmt::format("a list of {}", data_->children.size())
                            : IsMap()  ? "a map"
                                       : "blank";
  Fail(fmt::format("{} should be {}, but is {}", subject, expected, found));
}

// Accepts the text only if the number takes up all of it: "12px" stops at the "p" and fails, as
// does "3.5" for an int. A value too large for T fails through `ec`, and "inf" and "nan", which
// from_chars reads for floating types, through isfinite.
template <class T>
void ContentNode::ReadNumber(T& value, std::string_view expected) const {
  std::string_view text = data_->text;
  // from_chars takes no leading plus sign.
  if (text.starts_with('+')) text.remove_prefix(1);
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value)) {
    FailExpecting(expected);
  }
}

void ContentNode::ReadFloats(std::span<float> values) const {
  // The count must match exactly; a shorter list does not leave the rest at their defaults.
  if (!IsList() || data_->children.size() != values.size()) {
    FailExpecting(fmt::format("a list of {} numbers", values.size()));
  }
  // Each item reads itself, so a bad number is reported at its own line.
  for (size_t i = 0; i < values.size(); ++i) data_->children[i].Read(values[i]);
}

// Only these two spellings count: "yes", "1" and "True" fail.
void ContentNode::Read(bool& value) const { value = AsEnum<bool>({{"true", true}, {"false", false}}); }
void ContentNode::Read(int& value) const { ReadNumber(value, "a whole number"); }
void ContentNode::Read(int64_t& value) const { ReadNumber(value, "a whole number"); }
void ContentNode::Read(float& value) const { ReadNumber(value, "a number"); }
void ContentNode::Read(double& value) const { ReadNumber(value, "a number"); }
// This and the next two need the vector's floats to lie side by side, starting at `x`.
void ContentNode::Read(Vec2& value) const { ReadFloats({&value.x, 2}); }
void ContentNode::Read(Vec3& value) const { ReadFloats({&value.x, 3}); }
void ContentNode::Read(Vec4& value) const { ReadFloats({&value.x, 4}); }

void ContentNode::Read(std::string& value) const {
  // A number or "true" is a scalar too and is read as its text, but a blank value fails.
  if (!IsScalar()) FailExpecting("a text");
  value = data_->text;
}

void ContentNode::Read(Color& value) const {
  const std::string& text = data_->text;
  const char* end = text.data() + text.size();
  const bool has_alpha = text.size() == std::string_view("#RRGGBBAA").size();
  uint32_t bits = 0;
  // The length is tested before `text[0]`, so empty text is never indexed. An unquoted colour
  // starts a YAML comment and arrives blank, which is why the message asks for quotes.
  if ((!has_alpha && text.size() != std::string_view("#RRGGBB").size()) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    FailExpecting("a colour in quotes, \"#RRGGBB\"");
  }
  // "#FF800080" gives the bits 0xFF800080: shifted by 8 they leave the colour 0xFF8000, and the
  // low byte 0x80 becomes an alpha of 128 / 255, about 0.5.
  value = Color::Hex(has_alpha ? bits >> 8 : bits);
  if (has_alpha) value.a = static_cast<float>(bits & 0xFF) / 255;
}

std::vector<std::filesystem::path> YamlFilesUnder(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  if (!std::filesystem::is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".yaml") files.push_back(entry.path());
  }
  // Directory iteration has no specified order, so sorting makes the result repeatable.
  std::ranges::sort(files);
  return files;
}

}  // namespace bedside

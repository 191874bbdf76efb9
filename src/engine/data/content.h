/// Reads YAML content files, and blames every mistake in them on a file and a line.
///
///     ContentNode file = ContentNode::Load(ContentPath("floors/first.yaml"));
///     for (const ContentNode& fixture : file["fixtures"].Items()) {
///       fixture.CheckKeys({"id", "at", "price"});
///       Vec2 at = fixture["at"].As<Vec2>();  // required
///       int price = fixture["price"].Or(0);  // optional
///       if (!known) fixture["id"].Fail("no such room");
///     }
#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"

namespace bedside {

/// Reads "file:line: what is wrong".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a content file, or the absence of one. Immutable and cheap to copy; it keeps its data alive.
class ContentNode {
 public:
  /// An absent value of no file.
  ContentNode();

  /// Fails on a file that is missing, or holds nothing but blanks and comments.
  static ContentNode Load(const std::filesystem::path& file);
  /// `file_name` is what errors call the text.
  static ContentNode Parse(std::string_view text, std::string file_name = "<text>");

  /// False for a key that the map lacks.
  explicit operator bool() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;

  /// The value of a key, which may be absent. Fails if this is a scalar or a list.
  ContentNode operator[](std::string_view key) const;
  bool Has(std::string_view key) const;
  /// The values of a map in the file's order, each with its `Key()`; none if absent or left blank.
  std::vector<ContentNode> Members() const;
  /// The items of a list; none if absent or left blank.
  std::vector<ContentNode> Items() const;
  /// The key under which this value stands; for an item, that of its list.
  const std::string& Key() const;

  /// Fails on the first key of this map that is in neither list.
  void CheckKeys(std::initializer_list<std::string_view> known,
                 std::span<const std::string_view> also_known = {}) const;

  /// Fails if the value is absent or no T: bool, int, int64_t, float, double, std::string, Vec2, Vec3, Vec4 ([x, y,
  /// ...]), Color ("#RRGGBB" or "#RRGGBBAA"), or a std::vector of one of these.
  template <class T>
  T As() const {
    T value{};
    Read(value);
    return value;
  }
  /// The same, but an absent value gives `fallback`.
  template <class T>
  T Or(T fallback) const {
    return *this ? As<T>() : std::move(fallback);
  }
  std::string Or(const char* fallback) const { return Or(std::string(fallback)); }

  /// The position of this text among `names`; fails if it is none of them.
  size_t AsIndex(std::span<const std::string_view> names) const;
  /// `node.AsEnum<Side>({{"left", Side::Left}, {"right", Side::Right}})`
  template <class E>
  E AsEnum(std::initializer_list<std::pair<std::string_view, E>> choices) const {
    std::vector<std::string_view> names;
    for (const auto& choice : choices) names.push_back(choice.first);
    return choices.begin()[AsIndex(names)].second;
  }
  template <class E>
  E EnumOr(E fallback, std::initializer_list<std::pair<std::string_view, E>> choices) const {
    return *this ? AsEnum(choices) : fallback;
  }

  const std::string& File() const;
  /// Counted from 1. An absent value has the line of the map that lacks it.
  int Line() const;
  /// "file:line"
  std::string Where() const;
  /// Throws a ContentError that points here: for dangling references and broken rules.
  [[noreturn]] void Fail(std::string_view message) const;

 private:
  struct Data;
  explicit ContentNode(std::shared_ptr<const Data> data) : data_(std::move(data)) {}

  [[noreturn]] void FailExpecting(std::string_view expected) const;
  template <class T>
  void ReadNumber(T& value, std::string_view expected) const;
  void ReadFloats(std::span<float> values) const;

  void Read(bool& value) const;
  void Read(int& value) const;
  void Read(int64_t& value) const;
  void Read(float& value) const;
  void Read(double& value) const;
  void Read(std::string& value) const;
  void Read(Vec2& value) const;
  void Read(Vec3& value) const;
  void Read(Vec4& value) const;
  void Read(Color& value) const;
  template <class T>
  void Read(std::vector<T>& values) const {
    if (!*this) FailExpecting("a list");
    for (const ContentNode& item : Items()) values.push_back(item.As<T>());
  }

  std::shared_ptr<const Data> data_;
};

/// Every YAML file in the folder and below it, sorted; none if there is no such folder.
std::vector<std::filesystem::path> YamlFilesUnder(const std::filesystem::path& folder);

}  // namespace bedside

/// What one component saves: texts by key, in the order they were set.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bedside {

/// `return {{"Level", level}, {"IsPurchare", bought}};` to capture; `state.Read("Level", level);` to restore.
class SaveState {
 public:
  /// Numbers become decimal text, and bools "True" or "False".
  struct Value {
    Value(std::string value) : text(std::move(value)) {}
    Value(const char* value) : text(value) {}
    Value(bool value) : text(value ? "True" : "False") {}
    Value(int value) : text(std::to_string(value)) {}
    Value(int64_t value) : text(std::to_string(value)) {}
    Value(float value);
    std::string text;
  };
  using Entry = std::pair<std::string, std::string>;

  SaveState() = default;
  SaveState(std::initializer_list<std::pair<std::string_view, Value>> entries);

  void Set(std::string_view key, Value value);
  bool Has(std::string_view key) const { return Find(key) != nullptr; }
  const std::vector<Entry>& Entries() const { return entries_; }

  // A missing key or a text of the wrong form leaves the field as it is, and answers false.
  bool Read(std::string_view key, std::string& field) const;
  bool Read(std::string_view key, bool& field) const;
  bool Read(std::string_view key, int& field) const;
  bool Read(std::string_view key, int64_t& field) const;
  bool Read(std::string_view key, float& field) const;

 private:
  const std::string* Find(std::string_view key) const;

  std::vector<Entry> entries_;
};

}  // namespace bedside

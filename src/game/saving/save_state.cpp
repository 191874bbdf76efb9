/*
 * Keeps key and text pairs in a vector that is searched from the front. Values become text on the
 * way in, and their type is not kept. The field passed to a read decides how the text is parsed.
 */
#include "game/saving/save_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bedside {
namespace {

template <class Number>
bool Parse(const std::string* text, Number& field) {
  if (!text) return false;
  Number number{};
  const char* const end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, number);
  // The whole text must be one finite number: for an int "12" passes, but "12.5" stops at the
  // point and is refused, as is a number out of range.
  if (error != std::errc() || stop != end || !std::isfinite(number)) return false;
  field = number;
  return true;
}

}  // namespace

// The shortest text that parses back to the same float, so 0.1f becomes "0.1".
SaveState::Value::Value(float value) : text(fmt::format("{}", value)) {}

SaveState::SaveState(std::initializer_list<std::pair<std::string_view, Value>> entries) {
  for (const auto& [key, value] : entries) Set(key, value);
}

// A key set twice keeps its first place and takes the later text.
void SaveState::Set(std::string_view key, Value value) {
  const auto found = std::ranges::find(entries_, key, &Entry::first);
  (found == entries_.end() ? entries_.emplace_back(key, "") : *found).second = std::move(value.text);
}

const std::string* SaveState::Find(std::string_view key) const {
  const auto found = std::ranges::find(entries_, key, &Entry::first);
  return found == entries_.end() ? nullptr : &found->second;
}

bool SaveState::Read(std::string_view key, std::string& field) const {
  const std::string* text = Find(key);
  if (text) field = *text;
  return text != nullptr;
}

bool SaveState::Read(std::string_view key, bool& field) const {
  const std::string* text = Find(key);
  if (!text || (*text != "True" && *text != "False")) return false;
  field = *text == "True";
  return true;
}

bool SaveState::Read(std::string_view key, int& field) const { return Parse(Find(key), field); }
bool SaveState::Read(std::string_view key, int64_t& field) const { return Parse(Find(key), field); }
bool SaveState::Read(std::string_view key, float& field) const { return Parse(Find(key), field); }

}  // namespace bedside

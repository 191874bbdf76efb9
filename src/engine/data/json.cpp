/// Parses, writes and converts JSON values; the only file that sees the JSON library.
#include "engine/data/json.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace bedside {
namespace {

using LibraryJson = nlohmann::ordered_json;

/// Deeper documents are refused: they would overflow the stack of everything that walks a value.
constexpr int kMaxDepth = 64;

// Succeeds only when the number takes up the whole text: "12" gives 12, while "12 ", "+12", an
// empty text or a value out of T's range give nothing. `from_chars` ignores the locale.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

bool IsWordCharacter(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == '-' || c == '.';
}

/// The index after the string literal that opens at `quote`.
size_t EndOfString(std::string_view text, size_t quote) {
  size_t at = quote + 1;
  while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
  // A backslash skips two characters, so an unfinished literal that ends in one can push `at` past
  // the end; the clamp keeps the index usable.
  return std::min(at + 1, text.size());
}

/// Puts quotes around each bare word that a colon follows, and checks the depth on the way.
std::string QuoteBareNames(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  int depth = 0;
  for (size_t at = 0, end = 0; at < text.size(); at = end) {
    const char c = text[at];
    end = at + 1;
    bool is_name = false;
    if (c == '"') {
      // A string is copied whole, so colons and brackets inside it count neither as syntax nor
      // towards the depth.
      end = EndOfString(text, at);
    } else if (IsWordCharacter(c)) {
      while (end < text.size() && IsWordCharacter(text[end])) ++end;
      // White space may stand before the colon. In {1:100} the word 1 becomes "1", but 100 is
      // followed by a brace and stays a number.
      const size_t next = text.find_first_not_of(" \t\r\n", end);
      is_name = next != std::string_view::npos && text[next] == ':';
    } else if (c == '{' || c == '[') {
      // The 65th open bracket throws before the library sees the text, which also bounds the
      // recursion of FromLibrary.
      if (++depth > kMaxDepth) throw JsonError("JSON is nested too deeply");
    } else if (c == '}' || c == ']') {
      --depth;
    } else if (c == '\0') {
      throw JsonError("JSON holds a zero byte");  // The library would take it for the end of the text.
    }
    if (is_name) out += '"';
    out += text.substr(at, end - at);
    if (is_name) out += '"';
  }
  return out;
}

Json FromLibrary(const LibraryJson& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  // Must come before the integer test, which is also true for unsigned numbers.
  // 9223372036854775808 is one more than int64_t holds, so it becomes a Real and may lose digits.
  if (value.is_number_unsigned() && !std::in_range<int64_t>(value.get<uint64_t>())) return value.get<double>();
  if (value.is_number_integer()) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_array()) {
    std::vector<Json> items;
    for (const LibraryJson& item : value) items.push_back(FromLibrary(item));
    return Json::MakeArray(std::move(items));
  }
  if (value.is_object()) {
    std::vector<Json::Member> members;
    for (auto it = value.begin(); it != value.end(); ++it) members.emplace_back(it.key(), FromLibrary(it.value()));
    return Json::MakeObject(std::move(members));
  }
  return {};
}

// Calls only the accessor that fits each type, so none of them can fail here.
LibraryJson ToLibrary(const Json& value) {
  LibraryJson out;
  switch (value.GetType()) {
    case Json::Type::Null: break;
    case Json::Type::Bool: return value.AsBool();
    case Json::Type::Integer: return value.AsInteger();
    case Json::Type::Real: return value.AsReal();
    case Json::Type::Text: return value.AsText();
    case Json::Type::Array:
      out = LibraryJson::array();
      for (const Json& item : value.Items()) out.push_back(ToLibrary(item));
      break;
    case Json::Type::Object:
      out = LibraryJson::object();
      for (const auto& [name, member] : value.Members()) out[name] = ToLibrary(member);
      break;
  }
  return out;
}

}  // namespace

Json::Json(float value) : type_(Type::Real) {
  char digits[32];
  const char* end = std::to_chars(digits, std::end(digits), value).ptr;
  // Goes through the shortest decimal digits: 0.1f gives "0.1" and then the double 0.1, where a
  // plain cast would give 0.10000000149011612.
  real_ = ParseNumber<double>({digits, end}).value_or(value);
}

Json Json::MakeArray(std::vector<Json> items) {
  Json array;
  array.type_ = Type::Array;
  array.items_ = std::move(items);
  return array;
}

Json Json::MakeObject(std::vector<Member> members) {
  Json object;
  object.type_ = Type::Object;
  object.members_ = std::move(members);
  return object;
}

Json Json::Parse(std::string_view text) {
  try {
    return FromLibrary(LibraryJson::parse(QuoteBareNames(text)));
  } catch (const LibraryJson::exception& error) {
    // Library exceptions leave as JsonError, the one type that TryParse catches; those from
    // QuoteBareNames are JsonErrors already and pass through.
    throw JsonError(error.what());
  }
}

std::optional<Json> Json::TryParse(std::string_view text) {
  try {
    return Parse(text);
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// Invalid UTF-8 is written as the replacement character. The library's default would throw its own
// exception, even while FailExpecting builds a message.
std::string Json::Dump() const { return ToLibrary(*this).dump(-1, ' ', false, LibraryJson::error_handler_t::replace); }

bool Json::AsBool() const {
  // A Bool keeps its value in `integer_`, so one test serves both types; any integer but 0 is
  // true.
  if (type_ == Type::Bool || type_ == Type::Integer) return integer_ != 0;
  if (text_ == "true" || text_ == "True") return true;
  if (text_ == "false" || text_ == "False") return false;
  FailExpecting("true or false");
}

int64_t Json::AsInteger() const {
  constexpr double kLimit = 0x1p63;
  if (type_ == Type::Integer) return integer_;
  // The limit is 2^63, the first double too large for int64_t, so the cast stays in range. 12.0
  // gives 12; 12.5, NaN and infinity fall through and end in the error.
  if (type_ == Type::Real && real_ == std::trunc(real_) && std::abs(real_) < kLimit) return static_cast<int64_t>(real_);
  if (const auto parsed = ParseNumber<int64_t>(text_)) return *parsed;
  FailExpecting("a whole number");
}

double Json::AsReal() const {
  if (type_ == Type::Real) return real_;
  if (type_ == Type::Integer) return static_cast<double>(integer_);
  // `from_chars` also reads "inf" and "nan", which are refused here; "1e3" gives 1000.
  if (const auto parsed = ParseNumber<double>(text_); parsed && std::isfinite(*parsed)) return *parsed;
  FailExpecting("a number");
}

std::string Json::AsText() const {
  if (IsText()) return text_;
  if (IsNumber() || IsBool()) return Dump();
  FailExpecting("a text");
}

const std::vector<Json>& Json::Items() const {
  if (!IsArray()) FailExpecting("an array");
  return items_;
}

void Json::Append(Json item) {
  if (IsNull()) type_ = Type::Array;
  if (!IsArray()) FailExpecting("an array");
  items_.push_back(std::move(item));
}

const std::vector<Json::Member>& Json::Members() const {
  if (!IsObject()) FailExpecting("an object");
  return members_;
}

const Json* Json::Find(std::string_view name) const {
  // A linear search that needs no type check, since only objects have members. The pointer leads
  // into `members_`, so a later Set or Erase can invalidate it.
  const auto found = std::ranges::find(members_, name, &Member::first);
  return found == members_.end() ? nullptr : &found->second;
}

const Json& Json::operator[](std::string_view name) const {
  // One shared null outlives every call, so the returned reference stays valid and a chain such as
  // a["b"]["c"] ends in null.
  static const Json kNull;
  const Json* member = Find(name);
  return member ? *member : kNull;
}

void Json::Set(std::string_view name, Json value) {
  if (IsNull()) type_ = Type::Object;
  if (!IsObject()) FailExpecting("an object");
  const auto found = std::ranges::find(members_, name, &Member::first);
  if (found == members_.end()) {
    members_.emplace_back(name, std::move(value));
  } else {
    found->second = std::move(value);
  }
}

void Json::Erase(std::string_view name) {
  // Does nothing when the name is absent or this is no object; the remaining members keep their
  // order.
  std::erase_if(members_, [name](const Member& member) { return member.first == name; });
}

// Compares type and member order too: the integer 12 differs from the real 12.0, and two objects
// with the same members in another order are unequal.
bool Json::operator==(const Json& other) const = default;

void Json::FailExpecting(std::string_view expected) const {
  constexpr size_t kShownLength = 40;
  throw JsonError("expected " + std::string(expected) + ", found " + Dump().substr(0, kShownLength));
}

}  // namespace bedside

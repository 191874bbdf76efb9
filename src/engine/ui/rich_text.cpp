/*
 * Turns tagged UTF-8 into a flat list of letters, each with its own size and colour, and turns
 * single codes back into bytes. The parser takes either a whole tag or one code from the front of
 * the text on each step, so it moves on even when the input is malformed. Open tags push onto a
 * size stack or a colour stack, and letters copy the tops.
 */
#include "engine/ui/rich_text.h"

#include <bit>
#include <charconv>
#include <optional>

namespace bedside::ui {
namespace {

constexpr char32_t kPictureCode = 0xFFFC, kReplacementCode = 0xFFFD;

// Needs a text that is not empty. A byte that breaks a sequence is left in place to start the next
// code, so C3 41 gives the replacement character and then "A".
char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  text.remove_prefix(1);
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacementCode;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    if (text.empty() || (text[0] & 0xC0) != 0x80) return kReplacementCode;
    code = code << 6 | (text[0] & 0x3F);
    text.remove_prefix(1);
  }
  return code;
}

// Eight digits carry the alpha in the last two: #19B5A580 has an alpha of 128 / 255, about 0.5.
std::optional<Color> ParseColor(std::string_view value) {
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  uint32_t digits = 0;
  if (std::from_chars(value.begin() + 1, value.end(), digits, 16).ptr != value.end()) return std::nullopt;
  return value.size() == 7 ? Color::Hex(digits) : Color::Hex(digits >> 8, (digits & 0xFF) / 255.0f);
}

// An empty or unreadable value leaves the number at 0 or stops short of the end, and both are
// refused.
std::optional<float> ParseSize(std::string_view value, float base) {
  const bool relative = value.ends_with('%');
  value.remove_suffix(relative);
  float number = 0;
  if (std::from_chars(value.begin(), value.end(), number).ptr != value.end()) return std::nullopt;
  if (!std::isfinite(number) || number <= 0) return std::nullopt;
  return relative ? base * number / 100 : number;
}

class Parser {
 public:
  Parser(float size, Color color) : sizes_{size}, colors_{color} {}

  std::vector<StyledLetter> Parse(std::string_view text) {
    while (!text.empty()) {
      const size_t end = text[0] == '<' ? text.find('>') : text.npos;
      // A refused tag costs only its "<", and reading resumes right behind it. So in "<b<size=18>"
      // the "<b" is printed and the size still applies.
      if (end != text.npos && ApplyTag(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
      } else {
        Append(TakeCode(text));
      }
    }
    return std::move(letters_);
  }

 private:
  bool ApplyTag(std::string_view tag) {
    if (tag == "/size") return Close(sizes_);
    if (tag == "/color") return Close(colors_);
    const size_t equals = tag.find('=');
    if (equals == tag.npos) return false;
    const std::string_view name = tag.substr(0, equals), value = tag.substr(equals + 1);
    // A percentage is of the size the text began with, not of the enclosing tag: 80% inside 50% of
    // 20 is 16.
    if (name == "size") return Open(sizes_, ParseSize(value, sizes_.front()));
    if (name == "color") return Open(colors_, ParseColor(value));
    if (name != "model" && name != "symbol") return false;
    Append(kPictureCode, {name == "model" ? Sprite::Kind::Model : Sprite::Kind::Symbol, std::string(value)});
    return true;
  }

  template <class T>
  static bool Open(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // The bottom entry stays, so a stray closing tag is swallowed and back() has something to
    // return.
    if (stack.size() > 1) stack.pop_back();
    return true;
  }

  void Append(char32_t code, Sprite picture = {}) {
    letters_.push_back({code, sizes_.back(), colors_.back(), std::move(picture)});
  }

  std::vector<float> sizes_;
  std::vector<Color> colors_;
  std::vector<StyledLetter> letters_;
};

}  // namespace

std::vector<StyledLetter> ParseRichText(std::string_view text, float size, Color color) {
  return Parser(size, color).Parse(text);
}

std::string EncodeUtf8(char32_t code) {
  if (code < 0x80) return std::string(1, static_cast<char>(code));
  const int length = code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
  std::string bytes(length, 0);
  // Fills from the last byte, six bits at a time: 0x20AC gives AC, then 82, and the 2 left over
  // joins the lead mark as E2.
  for (int i = length - 1; i > 0; --i, code >>= 6) bytes[i] = static_cast<char>(0x80 | (code & 0x3F));
  bytes[0] = static_cast<char>(0xFF00 >> length | code);
  return bytes;
}

}  // namespace bedside::ui

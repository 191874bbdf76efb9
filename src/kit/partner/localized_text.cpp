/// Looks the text up and changes its case.
#include "kit/partner/localized_text.h"

#include <codecvt>
#include <locale>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "kit/partner/localization.h"

namespace bedside {
namespace {

/// Knows the letters of every script, whatever the user's locale. Where it is missing, only ASCII changes case.
const std::locale& UnicodeLocale() {
  static const std::locale kLocale = [] {
    try {
      return std::locale("C.UTF-8");
    } catch (const std::runtime_error&) {
      return std::locale::classic();
    }
  }();
  return kLocale;
}

std::string ChangeCase(const std::string& text, bool upper) {
  std::wstring_convert<std::codecvt_utf8<wchar_t>> utf8;
  std::wstring letters = utf8.from_bytes(text);
  for (wchar_t& letter : letters) {
    letter = upper ? std::toupper(letter, UnicodeLocale()) : std::tolower(letter, UnicodeLocale());
  }
  return utf8.to_bytes(letters);
}

}  // namespace

void PlayvornLocalizationText::UpdateText() {
  ui::Text* widget = object().Get<ui::Text>();
  if (!widget) return Log::Error("No Text component attached!!");
  widget->text = PlayvornLocalization::GetLocalizedText(key);
  if (textTransformation != TextTransformation::AsIs) {
    widget->text = ChangeCase(widget->text, textTransformation == TextTransformation::ToUpper);
  }
}

}  // namespace bedside

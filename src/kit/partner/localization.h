/// The texts that arrive with the remote configuration, in the player's language.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/json_record.h"

namespace bedside {

// clang-format off
enum class PlayvornLanguages {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English, Estonian, Faroese,
  Finnish, French, German, Greek, Hebrew, Hugarian, Icelandic, Indonesian, Italian, Japanese, Korean, Latvian,
  Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish,
  Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown, Hindi,
  Hungarian = Hugarian,
};
// clang-format on

/// One key with its text in each language.
struct LocalizationData {
  std::string code;
  std::string ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;
  BEDSIDE_RECORD(code, ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh)
};

class PlayvornLocalization {
 public:
  /// Detects the language afresh and adds the entries, replacing those of the same key.
  static void Setup(const std::vector<LocalizationData>& localizationDatas);
  /// Empty for an unknown key. `values` replace "{1}" to "{5}"; an absent one leaves its placeholder.
  static std::string GetLocalizedText(const std::string& key,
                                      const std::vector<std::optional<std::string>>& values = {});
  static void OverrideLanguage(PlayvornLanguages language);
  static PlayvornLanguages CurrentLanguage();
  /// The locale's language code; empty when the system does not tell.
  static std::string GetNativeSystemLanguage();
};

}  // namespace bedside

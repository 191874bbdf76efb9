/// Picks the language and looks texts up.
#include "kit/partner/localization.h"

#include <algorithm>
#include <map>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "kit/sdk/device_facts.h"
#include "kit/sdk/failure.h"

namespace bedside {
namespace {

// Chooses a language from what the device reports and serves texts from a table keyed by code.
// `Setup` fills the table and sets the language, `OverrideLanguage` can then change it, and
// `GetLocalizedText` reads both from the same per-app state. A language can be shown in its own
// text only if `kSupportedLanguages` links it to a column; the others end up in English.
constexpr size_t kPlaceholderCount = 5;

struct SupportedLanguage {
  PlayvornLanguages language;
  std::string_view name;
  // A pointer to member, so that a lookup can read the right text from whichever entry was found.
  std::string LocalizationData::*column;
};

// Detection matches on the name and text lookup on the enum value, so both must be unique here.
// Columns may repeat, as the three Chinese rows show.
constexpr SupportedLanguage kSupportedLanguages[] = {
    {PlayvornLanguages::Arabic, "Arabic", &LocalizationData::ar},
    {PlayvornLanguages::German, "German", &LocalizationData::de},
    {PlayvornLanguages::English, "English", &LocalizationData::en},
    {PlayvornLanguages::French, "French", &LocalizationData::fr},
    {PlayvornLanguages::Italian, "Italian", &LocalizationData::it},
    {PlayvornLanguages::Japanese, "Japanese", &LocalizationData::jp},
    {PlayvornLanguages::Korean, "Korean", &LocalizationData::ko},
    {PlayvornLanguages::Portuguese, "Portuguese", &LocalizationData::pt},
    {PlayvornLanguages::Russian, "Russian", &LocalizationData::ru},
    {PlayvornLanguages::Spanish, "Spanish", &LocalizationData::sp},
    {PlayvornLanguages::Turkish, "Turkish", &LocalizationData::tr},
    {PlayvornLanguages::Chinese, "Chinese", &LocalizationData::zh},
    {PlayvornLanguages::ChineseTraditional, "ChineseTraditional", &LocalizationData::zh},
    {PlayvornLanguages::ChineseSimplified, "ChineseSimplified", &LocalizationData::zh},
    {PlayvornLanguages::Hindi, "Hindi", &LocalizationData::hi},
};

struct LocalizationState {
  PlayvornLanguages currentLanguage = PlayvornLanguages::English;
  std::map<std::string, LocalizationData> localizationTexts;
};

PlayvornLanguages DetectLanguage() {
  std::string name = "Unknown";
  try {
    name = Service<IDeviceFacts>()->LanguageName();
  } catch (...) {
    Log::Error(Failure::Current().message);
  }
  // Reached with "Unknown" when the service reports that name or throws. The language code then
  // decides between Hindi and English only.
  if (name == "Unknown") name = PlayvornLocalization::GetNativeSystemLanguage() == "hi" ? "Hindi" : "English";
  // A known name without a row, such as "Polish", ends in the warning and English.
  const auto* supported = std::ranges::find(kSupportedLanguages, name, &SupportedLanguage::name);
  if (supported != std::end(kSupportedLanguages)) return supported->language;
  Log::Warning("Lanugage: " + name + " is not supported! Changing to English!");
  return PlayvornLanguages::English;
}

void ReplaceAll(std::string& text, const std::string& placeholder, const std::string& value) {
  // The search resumes behind the inserted value, so a value that contains its own placeholder
  // cannot loop for ever. With "{1}-{1}" and the value "{1}!", the result is "{1}!-{1}!".
  for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
}

}  // namespace

void PlayvornLocalization::Setup(const std::vector<LocalizationData>& localizationDatas) {
  LocalizationState& state = PerApp<LocalizationState>();
  // This discards an earlier `OverrideLanguage`, so an override has to follow the last `Setup`.
  state.currentLanguage = DetectLanguage();
  for (const LocalizationData& entry : localizationDatas) state.localizationTexts[entry.code] = entry;
}

std::string PlayvornLocalization::GetLocalizedText(const std::string& key,
                                                   const std::vector<std::optional<std::string>>& values) {
  const LocalizationState& state = PerApp<LocalizationState>();
  const auto entry = state.localizationTexts.find(key);
  if (entry == state.localizationTexts.end()) return "";
  const auto* supported = std::ranges::find(kSupportedLanguages, state.currentLanguage, &SupportedLanguage::language);
  // The fallback serves languages set by `OverrideLanguage` that have no row in the table.
  std::string text = supported != std::end(kSupportedLanguages) ? entry->second.*supported->column : entry->second.en;
  for (size_t i = 0; i < std::min(values.size(), kPlaceholderCount); ++i) {
    // Index 0 fills "{1}" and index 4 fills "{5}". Adding to '1' yields a single digit, so this
    // scheme cannot go beyond "{9}".
    if (values[i]) ReplaceAll(text, {'{', static_cast<char>('1' + i), '}'}, *values[i]);
  }
  return text;
}

void PlayvornLocalization::OverrideLanguage(PlayvornLanguages language) {
  // Only later lookups see the change; a `PlayvornLocalizationText` that is already filled needs
  // another `UpdateText`.
  PerApp<LocalizationState>().currentLanguage = language;
}

PlayvornLanguages PlayvornLocalization::CurrentLanguage() { return PerApp<LocalizationState>().currentLanguage; }

std::string PlayvornLocalization::GetNativeSystemLanguage() {
  try {
    return Service<IDeviceFacts>()->LanguageCode();
  } catch (...) {
    Log::Error(Failure::Current().message);
    return "";
  }
}

}  // namespace bedside

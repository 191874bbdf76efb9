/// Finds and reads the kit's settings.
#include "kit/settings/app_settings.h"

#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/core/per_app.h"
#include "kit/logging/logger.h"
#include "kit/sdk/resources.h"
#include "kit/settings/json_document.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

// An unset variable leaves the setting alone. One that is set but empty still replaces it, which
// for a host switches its calls off.
void OverrideFromEnvironment(const char* variable, std::string& setting) {
  if (const char* value = std::getenv(variable)) setting = value;
}

void ReadHost(const char* variable, std::string& host) {
  OverrideFromEnvironment(variable, host);
  while (host.ends_with('/')) host.pop_back();
}

}  // namespace

AppRegistrySettings AppRegistrySettingsResolver::Load() {
  AppRegistrySettings settings;
  try {
    // A missing resource is read as empty text, so it ends in the same error as a document that
    // cannot be parsed.
    settings = ReadDocument<AppRegistrySettings>(Service<IResources>()->ReadText(SettingsResourceName).value_or(""));
  } catch (const JsonError&) {
    // The parser's own message may quote the token.
    throw std::runtime_error("Failed to load App Registry Settings : not found");
  }
  ReadHost("BEDSIDE_CONFIG_HOST", settings.servers.configHost);
  ReadHost("BEDSIDE_INFO_HOST", settings.servers.infoHost);
  ReadHost("BEDSIDE_FUNCTIONS_HOST", settings.servers.functionsHost);
  OverrideFromEnvironment("BEDSIDE_APP_TOKEN", settings.servers.appToken);
  Tavrix::Logger().Log("TavrixSettings", fmt::format("App Registry Settings [v{}] loaded", settings.version));
  return settings;
}

// Each symbol adds six bits and each full eight leave as a byte. "TWE=" loses its padding; T (19)
// and W (22) give 1238 in 12 bits, and 1238 >> 4 is 77, 'M'. E (4) makes 10 bits waiting, which
// yields 'a', and the last two bits are dropped.
std::string AppRegistrySettingsResolver::DecodeBase64(std::string_view encoded) {
  constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  while (encoded.ends_with('=')) encoded.remove_suffix(1);
  std::string decoded;
  unsigned bits = 0;
  int bit_count = 0;
  for (const char symbol : encoded) {
    const size_t digit = kAlphabet.find(symbol);
    if (digit == std::string_view::npos) throw std::invalid_argument("The text is not Base64");
    // Bits already used are never cleared: they move up and fall off the top, which is well
    // defined for unsigned, and the cast to char below keeps the low eight.
    bits = bits << 6 | static_cast<unsigned>(digit);
    bit_count += 6;
    if (bit_count >= 8) {
      bit_count -= 8;
      decoded += static_cast<char>(bits >> bit_count);
    }
  }
  return decoded;
}

// Android is added after iOS, so its version wins when both list the same package. An entry
// without a package name is skipped, yet it still counts as a listed network. The Amazon store is
// not read.
std::map<std::string, std::string> TavrixSettingsExtensions::GetMediationDictionaryFromSettings(
    const AppRegistrySettings& settings) {
  std::map<std::string, std::string> versions;
  const auto add = [&](std::string_view platform, const AppMarketConfig& store) {
    if (store.mediations.empty()) {
      throw std::runtime_error(
          fmt::format("No {} mediation networks found in settings. Ask Corvane team to add them.", platform));
    }
    for (const MediationConfig& mediation : store.mediations) {
      if (!mediation.packageName.empty()) versions[mediation.packageName] = mediation.version;
    }
  };
  add("iOS", settings.config.ios);
  add("android", settings.config.android.googlePlay);
  return versions;
}

}  // namespace bedside

/// Hands out the partner bridge's state, and reads and writes its settings file.
#include "kit/partner/partner_state.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/io/files.h"
#include "kit/settings/json_document.h"

namespace bedside {
namespace {

// Keeps the partner state in one per-app object and mirrors its saved settings in a JSON file in
// the data directory. `LoadSettings` replaces the whole record in memory and `SaveSettings` writes
// the whole record back. Storage and parse errors are logged and leave the state in memory as it
// was.
std::filesystem::path SavePath() { return App().Settings().data_dir / "PlayvornSettings.json"; }

}  // namespace

PartnerState& PartnerState::Get() { return PerApp<PartnerState>(); }

Playvorn::State Playvorn::CurrentState() { return PartnerState::Get().CurrentState; }
bool Playvorn::noAds() { return PartnerState::Get().noAds; }
bool Playvorn::debugDevice() { return PartnerState::Get().debugDevice; }
bool Playvorn::isLocalConfig() { return PartnerState::Get().isLocalConfig; }
const std::string& Playvorn::appVersion() { return PartnerState::Get().appVersion; }

void Playvorn::LoadSettings() {
  // A missing file is normal and keeps the defaults. The overload with an error code reports a
  // failed check as false instead of throwing.
  if (std::error_code ignored; !std::filesystem::exists(SavePath(), ignored)) return;
  try {
    PartnerState::Get().playvornSavedSettings = ReadDocument<PlayvornSavedSettings>(ReadFile(SavePath()).value_or(""));
  } catch (const JsonError&) {
    Log::Error("Playvorn save file was invalid!");
  }
}

void Playvorn::SaveSettings() {
  // The file has not been read yet, and would be replaced by defaults.
  if (CurrentState() == State::Initial) return;
  try {
    WriteFileAtomically(SavePath(), ToJsonText(PartnerState::Get().playvornSavedSettings));
  } catch (const StorageError& error) {
    Log::Error(std::string("Setting save exception: ") + error.what());
  }
}

void Playvorn::SaveFirstRemoteConfigLoaded() {
  // In the `Initial` state this changes memory only, since `SaveSettings` then returns early.
  PartnerState::Get().playvornSavedSettings.remoteConfigLoadedVersion = App().Settings().version;
  SaveSettings();
}

}  // namespace bedside

/// The events that the partner platform receives: progress, currency flows and attribution.
#include <initializer_list>

#include "engine/core/per_app.h"
#include "kit/logging/logger.h"
#include "kit/partner/partner_state.h"
#include "kit/partner/playvorn.h"
#include "kit/sdk/partner_platform.h"
#include "kit/tavrix.h"
#include "kit/threading/dispatcher.h"

namespace bedside {
namespace {

// Turns progress, currency and attribution calls into partner events, and keeps the level, stage
// and user source in the saved settings. The public event methods end in `Send`, which adds the
// device facts and the saved source and campaign to what the caller gave. Events sent before the
// platform is initialised are dropped, whereas attribution and conversion data wait for it through
// `WhenInitialized`. Changes to the saved record reach the disk only through `SaveSettings`.
PlayvornSavedSettings& Saved() { return PartnerState::Get().playvornSavedSettings; }

void Send(const std::string& name, int level, int stage, const std::string& context, const std::string& fps) {
  const PartnerState& state = PartnerState::Get();
  // Nothing is queued here: an event that must not be lost has to go through `WhenInitialized`.
  if (state.CurrentState != Playvorn::State::Initialized) return;
  Tavrix::Logger().Guard(Tavrix::LoggerOrigin, "Failure while sending an event to Playvorn", [&] {
    Service<IPartnerPlatform>()->SendEvent({name, level, stage, context, state.appVersion, state.device, state.deviceId,
                                            state.deviceIDFA, state.deviceOS, fps, Saved().source, Saved().campaign});
  });
}

void EndLevel(const char* name, int level, const std::string& context) {
  // The stage is sent as 0, and the level counts as ended even if the event was dropped.
  Playvorn::SendEvent(name, level, 0, context);
  PartnerState::Get()._level_started = false;
}

void SendCurrency(const char* name, int amount, int total, const std::string& place) {
  // This overload fills in the saved level and stage, so currency events depend on earlier
  // `LevelStart` and `StageStart` calls.
  Playvorn::SendEvent(name, Json::MakeObject({{"amount", amount}, {"total", total}, {"place", place}}).Dump());
}

// Takes the action by value, because the coroutine keeps its parameters while suspended and
// outlives the call that started it. It checks once per frame and has no time limit.
Routine AwaitInitialized(std::function<void()> action) {
  while (Playvorn::CurrentState() != Playvorn::State::Initialized) co_await NextFrame();
  action();
}

void WhenInitialized(std::function<void()> action) {
  // When the platform is ready the action runs at once on the caller's thread, before this
  // returns; otherwise it runs later on the main thread.
  if (Playvorn::CurrentState() == Playvorn::State::Initialized) return action();
  Tavrix::Threading().ExecuteOnMainThread(AwaitInitialized(std::move(action)));
}

}  // namespace

void Playvorn::SendEvent(const std::string& eventName, const std::string& context) {
  SendEvent(eventName, Saved().level, Saved().stage, context);
}

void Playvorn::SendEvent(const std::string& eventName, int level, int stage, const std::string& context) {
  Send(eventName, level, stage, context, "");
}

void Playvorn::SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps) {
  Send(eventName, level, stage, "", fps);
}

void Playvorn::LevelStart(int level) {
  SendEvent("level_start", level, 0, "");
  // `std::exchange` returns the previous level, so the file is written only on a change. With 3
  // saved, a start of level 4 writes it and a restart of level 4 does not.
  if (std::exchange(Saved().level, level) != level) SaveSettings();
  PartnerState::Get()._level_started = true;
}

void Playvorn::LevelComplete(int level, const std::string& context) { EndLevel("level_complete", level, context); }

void Playvorn::LevelFail(int level, const std::string& context) { EndLevel("level_fail", level, context); }

void Playvorn::StageStart(int level, int stage) {
  SendEvent("stage_start", level, stage, "");
  if (std::exchange(Saved().stage, stage) != stage) SaveSettings();
}

void Playvorn::StageComplete(int level, int stage, const std::string& context) {
  SendEvent("stage_complete", level, stage, context);
}

void Playvorn::StageFail(int level, int stage, const std::string& context) {
  SendEvent("stage_fail", level, stage, context);
}

void Playvorn::SoftIncome(int amount, int total, const std::string& place) {
  SendCurrency("soft_income", amount, total, place);
}

void Playvorn::SoftOutcome(int amount, int total, const std::string& place) {
  SendCurrency("soft_outcome", amount, total, place);
}

void Playvorn::HardIncome(int amount, int total, const std::string& place) {
  SendCurrency("hard_income", amount, total, place);
}

void Playvorn::HardOutcome(int amount, int total, const std::string& place) {
  SendCurrency("hard_outcome", amount, total, place);
}

void Playvorn::SendAttribution(std::string source, std::string campaign, std::string creative, std::string trackerToken,
                               std::string externalDeviceId, std::string adgroup) {
  // Captures copies, since the action may run frames after the arguments are gone. No event is
  // sent here; later ones carry the new source and campaign.
  WhenInitialized([=] {
    PlayvornSavedSettings& saved = Saved();
    saved.source = source;
    saved.campaign = campaign;
    saved.creative = creative;
    saved.tracker = trackerToken;
    saved.externalDeviceId = externalDeviceId;
    saved.sourceAppId = adgroup;
    SaveSettings();
  });
}

void Playvorn::SendConversionData(std::map<std::string, std::string> conversionDataDictionary,
                                  std::string conversionData) {
  WhenInitialized([values = std::move(conversionDataDictionary), conversionData] {
    // The order of the keys is their priority, and the first one present wins. "Unknown" means
    // that none was there.
    const auto first_of = [&](std::initializer_list<const char*> keys) -> std::string {
      for (const char* key : keys) {
        if (values.contains(key)) return values.at(key);
      }
      return "Unknown";
    };
    // Goes out before the record changes, so it still carries the previous source and campaign.
    // "conversion_data_saved" below carries the new ones.
    SendEvent("conversion_data", conversionData);
    PlayvornSavedSettings& saved = Saved();
    // A missing status reads as "Unknown" and takes the other branch. There, a "media_source" of
    // "ads" and an "adset" of "b" without a campaign give "ads", "Unknown" and "b".
    if (first_of({"af_status"}) == "Organic") {
      saved.source = saved.campaign = saved.creative = "Organic";
    } else {
      saved.source = first_of({"media_source"});
      saved.campaign = first_of({"campaign"});
      saved.creative = first_of({"af_adset", "adset", "adset_id"});
    }
    SendEvent("conversion_data_saved", ToJsonText(saved));
  });
}

void Playvorn::SetUserSource(const std::string& userSource) {
  // Takes effect in any state, without waiting for the platform.
  Saved().source = userSource;
  SaveSettings();
}

}  // namespace bedside

/// The answers of the services around the ads.
#include "standins/ad_stand_ins.h"

#include "engine/core/per_app.h"
#include "engine/io/preferences.h"
#include "kit/sdk/resources.h"
#include "standins/placeholder_screens.h"

namespace bedside {
namespace {

constexpr const char* kConsentKey = "standin.consent_granted";

// Only a JSON true counts, not the text "true" or a 1. A text that cannot be parsed means that no
// consent is required.
bool SettingRequiresConsent() {
  const auto settings = Json::TryParse(Service<IResources>()->ReadText("StandInSettings").value_or(""));
  return settings && (*settings)["consentRequired"] == Json(true);
}

std::optional<ConsentError> ErrorUnless(bool ok) {
  return ok ? std::nullopt : std::optional(ConsentError{1, "told to fail"});
}

}  // namespace

void ConsentStandIn::RequestUpdate(bool under_age, Callback answer) {
  Record("RequestUpdate", {{"under_age", under_age}});
  Answer("RequestUpdate", [this, answer](bool ok) {
    // One successful update is enough: a later failure does not take it back.
    updated_ |= ok;
    answer(ErrorUnless(ok));
  });
}

// A stored answer outranks everything else, and a refusal is an answer too. So Obtained means that
// the player has chosen, and IsGranted tells what. Without an answer the status stays Unknown
// until an update has succeeded.
ConsentStatus ConsentStandIn::Status() {
  Enter("Status");
  if (Preferences::HasKey(kConsentKey)) return ConsentStatus::Obtained;
  if (!updated_) return ConsentStatus::Unknown;
  return required || SettingRequiresConsent() ? ConsentStatus::Required : ConsentStatus::NotRequired;
}

bool ConsentStandIn::IsGranted() {
  Enter("IsGranted");
  return Preferences::GetInt(kConsentKey) == 1;
}

void ConsentStandIn::ShowFormIfRequired(Callback dismissed) {
  Record("ShowFormIfRequired");
  Answer("ShowFormIfRequired", [this, dismissed](bool ok) {
    // No form opens before a successful update, as the status is then Unknown and not Required.
    // The caller is told at once, without an error if the call itself went well.
    if (!ok || Status() != ConsentStatus::Required) return dismissed(ErrorUnless(ok));
    OpenConsentForm([dismissed](bool accepted) {
      // Stored before the caller hears of it, so that Status and IsGranted already give the new
      // answer inside the callback.
      Preferences::SetInt(kConsentKey, accepted);
      dismissed(std::nullopt);
    });
  });
}

// Keeps a reference to its service, which must outlive it, but a copy of the slot.
class PreBiddingStandIn::Request final : public IPreBidRequest {
 public:
  Request(PreBiddingStandIn& service, PreBidSlot slot) : service_(service), slot_(std::move(slot)) {}

  void Send(std::function<void(const PreBidAnswer&)> answer) override {
    service_.Record("Send", {{"slot", slot_.id}, {"width", slot_.width}, {"height", slot_.height}});
    // Captures the slot's id and not the request, so the caller may drop the request before the
    // answer arrives.
    service_.Answer("Send", [answer, slot = slot_.id](bool ok) {
      answer(ok ? PreBidAnswer{.success = true, .payload = "bid for " + slot, .price_point = "1.00"}
                : PreBidAnswer{.payload = "no bid for " + slot, .error_code = 1, .error_message = "no bid"});
    });
  }

 private:
  PreBiddingStandIn& service_;
  PreBidSlot slot_;
};

void PreBiddingStandIn::Initialize(const PreBidSetup& setup) {
  Record("Initialize", {{"app_id", setup.app_id}, {"test_mode", setup.test_mode}, {"ad_network", setup.ad_network}});
}

std::unique_ptr<IPreBidRequest> PreBiddingStandIn::BuildRequest(const PreBidSlot& slot) {
  Enter("BuildRequest");
  return std::make_unique<Request>(*this, slot);
}

void AdQualityStandIn::Initialize(const AdQualitySetup& setup, std::function<void(std::optional<std::string>)> done) {
  Record("Initialize", {{"debug", setup.debug}, {"full_screen_limit", setup.full_screen_limit_seconds}});
  // An empty optional means success; a text is the error.
  Answer("Initialize", [done](bool ok) { done(ok ? std::nullopt : std::optional<std::string>("told to fail")); });
}

void AdQualityStandIn::Watch(WatchedAdFormat format, const std::string& ad_unit, const std::string& position) {
  Record("Watch", {{"format", ToString(format)}, {"ad_unit", ad_unit}, {"position", position}});
}

void BillboardStandIn::Pause() {
  Record("Pause");
  // Only the flag changes, for IsPaused to report.
  paused_ = true;
}

void BillboardStandIn::Resume() {
  Record("Resume");
  paused_ = false;
}

}  // namespace bedside

/// The branches of the consent flow.
#include "kit/ads/consent_flow.h"

#include <fmt/core.h>

#include "engine/core/time.h"
#include "kit/analytics/event_builder.h"
#include "kit/analytics/load_tracking.h"
#include "kit/partner/partner_state.h"

namespace bedside {
namespace {

// Finds out whether the player consents and hands the result to `settled_` and to the analytics
// service. `InitCmp` either asks the consent service for an update or settles from what is already
// known. An update leads to `OnUpdated`, which may open the form, and closing that leads to
// `OnFormDismissed`. The paths meet in `Settle`, or in `SettleWithoutForm`, which first offers the
// extension's default dialog. The analytics service is told separately, once Firebase is ready, so
// the ads do not wait for it.
constexpr const char* kConsentType = "cmp";
constexpr const char* kServiceFailure = "CMP failure";
// Marks errors raised on this side: a call that threw, or a status that could not be read.
constexpr int kThrownErrorCode = -1;

// `granted` is copied, but `env` is a reference that must last until Firebase is ready, which may
// be many frames after the caller has returned.
Routine SetConsentStatus(const AdsEnvironment& env, bool granted) {
  while (!FirebaseEventBuilder::FirebaseReady()) co_await NextFrame();
  env.Guard("Failure while passing on the consent", [&] {
    Service<IEventAnalytics>()->SetConsent({granted, granted, granted, granted});
  });
}

}  // namespace

void ConsentFlow::InitCmp() {
  const CmpConfig& config = env_.services.Data.CmpConfig();
  const std::string& idfa = PartnerState::Get().deviceIDFA;
  env_.Log(config.enabled ? "CMP enabled" : "CMP disabled");
  // An identifier that is empty or equal to `ZERO_IDFA` counts as missing, and the service is then
  // asked only if `enabledForEmptyIdfa` is set.
  if (config.enabled && (config.enabledForEmptyIdfa || (!idfa.empty() && idfa != ZERO_IDFA))) {
    Ask([](IConsent& service, auto answer) { service.RequestUpdate(/*under_age=*/false, answer); },
        &ConsentFlow::OnUpdated);
    return;
  }

  const ConsentStatus status = Status().value_or(ConsentStatus::Unknown);
  env_.Track(ConsentStatusEvent{status});
  // An answer that the player gave earlier still holds when the form is not offered.
  const auto choice = status == ConsentStatus::Obtained ? std::optional(StoredChoice()) : std::nullopt;
  if (config.enabled) {
    env_.Warn("CMP disabled for an empty IDFA");
    // Without an earlier answer `choice` is empty: the ads start as granted, and the analytics
    // service is told nothing.
    SettleWithoutForm("empty IDFA", choice);
  } else {
    // Here the lack of an answer counts as granted for both the ads and the analytics service,
    // while a stored refusal still holds.
    SettleWithoutForm("configuration", choice.value_or(true));
  }
}

void ConsentFlow::Ask(const std::function<void(IConsent&, IConsent::Callback)>& question,
                      void (ConsentFlow::*answer)(const std::optional<ConsentError>&)) {
  try {
    question(*Service<IConsent>(), [this, answer](const auto& error) { (this->*answer)(error); });
  } catch (...) {
    const Failure failure = Failure::Current();
    env_.Error(kServiceFailure, failure);
    (this->*answer)(ConsentError{kThrownErrorCode, failure.message});
  }
}

std::optional<ConsentStatus> ConsentFlow::Status() const {
  std::optional<ConsentStatus> status;
  env_.Guard(kServiceFailure, [&] { status = Service<IConsent>()->Status(); });
  return status;
}

bool ConsentFlow::StoredChoice() const {
  // A choice that cannot be read counts as refused.
  bool granted = false;
  env_.Guard(kServiceFailure, [&] { granted = Service<IConsent>()->IsGranted(); });
  return granted;
}

void ConsentFlow::OnUpdated(const std::optional<ConsentError>& error) {
  if (error) {
    env_.Warn(fmt::format("CMP error [{}/{}]", error->code, error->message));
    env_.Track(ConsentErrorEvent{"generic", error->code, kConsentType, 0, error->message});
    return SettleWithoutForm("form error", false);
  }
  const std::optional<ConsentStatus> known = Status();
  // Goes one level deep at most, since a call with an error returns before the status is read.
  if (!known) return OnUpdated(ConsentError{kThrownErrorCode, "the status cannot be read"});
  const ConsentStatus status = *known;
  env_.Log("CMP consent status : " + ToString(status));
  env_.Track(ConsentStatusEvent{status});
  SystemLoadTracking::Get().HandleConsentStatusUpdate(status);
  if (status == ConsentStatus::Required) {
    // Noted before the form is requested, as the answer needs it: opened at 12.0 and closed at
    // 15.5 gives a duration of 3.5 seconds.
    form_shown_at_ = Time::RealtimeSinceStartup();
    env_.Track(ConsentShowEvent{kConsentType});
    Ask([](IConsent& service, auto answer) { service.ShowFormIfRequired(answer); }, &ConsentFlow::OnFormDismissed);
  } else if (status == ConsentStatus::Obtained) {
    Settle(StoredChoice());
  } else {
    // Any status other than required or obtained counts as granted.
    SettleWithoutForm("form status", true);
  }
}

void ConsentFlow::OnFormDismissed(const std::optional<ConsentError>& error) {
  const double duration = Time::RealtimeSinceStartup() - form_shown_at_;
  if (error) {
    env_.Warn(fmt::format("CMP form error [{}/{}]", error->code, error->message));
    env_.Track(ConsentErrorEvent{"form", error->code, kConsentType, duration, error->message});
    return Settle(false);
  }
  // The dismissal brings no answer with it, so the choice is read back from the service.
  const bool granted = StoredChoice();
  env_.Log(granted ? "CMP consent granted" : "CMP consent denied");
  env_.Track(ConsentActionEvent{kConsentType, granted ? "grant" : "deny", duration});
  Settle(granted);
}

void ConsentFlow::SettleWithoutForm(std::string reason, std::optional<bool> granted) {
  // The two routines are independent: the analytics service may hear the choice while the dialog
  // is still open.
  env_.services.Threading.ExecuteOnMainThread(ShowDefaultConsentDialog(std::move(reason), granted.value_or(true)));
  if (granted) env_.services.Threading.ExecuteOnMainThread(SetConsentStatus(env_, *granted));
}

Routine ConsentFlow::ShowDefaultConsentDialog(std::string reason, bool granted) {
  if (Tavrix::IExtension* extension = env_.services.Extension) {
    env_.Log("CMP show default dialog : " + reason);
    co_await extension->ShowDefaultConsentDialog();
  }
  // The dialog does not change `granted`, but this call waits until it has finished.
  settled_(granted);
}

void ConsentFlow::Settle(bool granted) {
  settled_(granted);
  env_.services.Threading.ExecuteOnMainThread(SetConsentStatus(env_, granted));
}

}  // namespace bedside

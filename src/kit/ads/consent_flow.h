/// Settles the player's consent, asking where that is required, and tells the analytics service.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "kit/ads/ads_environment.h"
#include "kit/sdk/consent.h"

namespace bedside {

class ConsentFlow {
 public:
  static constexpr const char* ZERO_IDFA = "00000000-0000-0000-0000-000000000000";

  /// Every run ends with `settled`, whatever goes wrong; only a form that is left open holds it up.
  ConsentFlow(const AdsEnvironment& env, std::function<void(bool granted)> settled)
      : env_(env), settled_(std::move(settled)) {}

  void InitCmp();

 private:
  /// Calls the consent service; what it throws comes back to `answer` as an error.
  void Ask(const std::function<void(IConsent&, IConsent::Callback)>& question,
           void (ConsentFlow::*answer)(const std::optional<ConsentError>&));
  /// Absent when the service throws.
  std::optional<ConsentStatus> Status() const;
  bool StoredChoice() const;
  void OnUpdated(const std::optional<ConsentError>& error);
  void OnFormDismissed(const std::optional<ConsentError>& error);
  /// `granted` is absent when the analytics service is to be told nothing.
  void SettleWithoutForm(std::string reason, std::optional<bool> granted);
  Routine ShowDefaultConsentDialog(std::string reason, bool granted);
  void Settle(bool granted);

  const AdsEnvironment& env_;
  std::function<void(bool)> settled_;
  double form_shown_at_ = 0;
};

}  // namespace bedside

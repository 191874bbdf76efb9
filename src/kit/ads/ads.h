/// What the game can ask of the ads. It reaches them through `Tavrix::Ads()`.
#pragma once

#include <functional>
#include <string>

#include "kit/analytics/level_context.h"

namespace bedside {

/// Called exactly once for each show, perhaps before the show call returns. True when an interstitial was shown to
/// its end or a reward was earned. An ad may outlast the scene that asked for it, so capture a `Ref`, not `this`.
using AdCallback = std::function<void(bool)>;

class IDeferredReady {
 public:
  virtual ~IDeferredReady() = default;

  /// Whether the service can take requests.
  virtual bool IsReady() = 0;
};

class IAdsService : public IDeferredReady {
 public:
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual void ShowMrec() = 0;
  virtual void HideMrec() = 0;

  virtual void ShowInterstitial(const std::string& interstitialId, const LevelContext& levelContext,
                                AdCallback action = {}) = 0;
  /// Ignores the rate limits.
  virtual void ShowInterstitialForced(const std::string& interstitialId, const LevelContext& levelContext,
                                      AdCallback action = {}) = 0;
  /// An interstitial is loaded.
  virtual bool IsInterstitialReady() = 0;
  /// An interstitial is loaded, and the rate limits allow it now.
  virtual bool IsInterstitialReadyForShow() = 0;

  virtual void ShowRewardedAd(const std::string& rewardedAdId, AdCallback action, const LevelContext& levelContext) = 0;
  /// A rewarded ad is loaded.
  virtual bool IsRewardedAdReady() = 0;
  /// A rewarded ad is loaded, or an interstitial that may take its place.
  virtual bool IsRewardedAdReadyForShow() = 0;
};

struct AdsServiceConfig {
  static constexpr const char* LoggerOrigin = "AdsService";
};

}  // namespace bedside

/// The mediation service, which loads ads from several networks and puts them on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "kit/sdk/ad_types.h"

namespace bedside {

/// Answers and events come on the main thread. The events are global: each listener hears about every ad.
class IAdMediation {
 public:
  virtual ~IAdMediation() = default;

  virtual void SetUserConsent(bool granted) = 0;
  virtual void Initialize(std::function<void(bool success)> answer) = 0;
  virtual bool IsInitialized() = 0;
  virtual std::string Version() = 0;
  virtual std::string CountryCode() = 0;
  virtual std::vector<MediatedNetwork> Networks() = 0;
  virtual bool IsTablet() = 0;
  virtual void ShowDebugger() = 0;

  /// Goes along with the ad unit's next request.
  virtual void SetExtraParameter(AdType type, const std::string& ad_unit, const std::string& key,
                                 const std::string& value) = 0;
  virtual void Load(AdType type, const std::string& ad_unit) = 0;

  // Banners and rectangles. A new view is hidden, and loads and refreshes by itself.
  virtual void CreateView(AdType type, const std::string& ad_unit, AdViewPosition position) = 0;
  virtual void SetViewVisible(AdType type, const std::string& ad_unit, bool visible) = 0;
  virtual void StopBannerRefresh(const std::string& ad_unit) = 0;
  virtual void SetBannerBackground(const std::string& ad_unit, unsigned rgba) = 0;

  // Full-screen ads. A show ends with `display_failed` or `hidden`; a reward comes before `hidden`.
  virtual bool IsReady(AdType type, const std::string& ad_unit) = 0;
  virtual void Show(AdType type, const std::string& ad_unit, const std::string& placement) = 0;

  Event<AdType, const MediatedAd&> loaded;
  Event<AdType, const std::string& /*ad_unit*/, const AdError&> load_failed;
  Event<AdType, const MediatedAd&, const std::string& /*creative_id*/> review_creative_generated;
  Event<AdType, const MediatedAd&> revenue_paid;
  Event<AdType, const AdError&> display_failed;
  Event<const MediatedAd&> reward_received;
  Event<AdType, const MediatedAd&> hidden;
};

}  // namespace bedside

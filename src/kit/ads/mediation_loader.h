/// The innermost loader layer: it asks the mediation service, and retries a failed load after a growing delay.
#pragma once

#include "kit/ads/ads_environment.h"
#include "kit/ads/ads_loader.h"

namespace bedside {

// Keeps one slot of state for each format and turns the mediation service's answers into changes
// of that slot. Request marks a full-screen format as loading, and a loaded or failed event clears
// the mark. A failure also sets the waiting mark until the delayed InvokeReload raises the reload
// event, whose subscribers decide on the next request.
class ApplovinMaxAdsLoader final : public IAdsLoader {
 public:
  explicit ApplovinMaxAdsLoader(const AdsEnvironment& env) : env_(env) {}

  AdsLoaderContext& Context() override { return context_; }
  void Initialize(AdType type) override;
  void Request(AdType type) override;
  void LoadBanner() override;
  bool IsLoading(AdType type) const override { return slots_[type].loading; }
  bool IsWaitingToStartLoad(AdType type) const override { return slots_[type].waiting; }
  void InvokeReload(AdType type) override;
  Event<AdType>& OnReloadRequired() override { return reload_required_; }

 private:
  struct Slot {
    bool loading = false;
    bool waiting = false;
    int retry_count = 0;
    Subscription on_loaded, on_failed;
  };

  void CreateView(AdType type);
  void OnAdLoaded(AdType type, const MediatedAd& ad);
  void OnAdLoadFailure(AdType type);

  const AdsEnvironment& env_;
  AdsLoaderContext context_;
  PerAdType<Slot> slots_;
  Event<AdType> reload_required_;
};

}  // namespace bedside

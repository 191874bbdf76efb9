/// Reports, once for each, a full-screen format that is neither ready nor on its way.
#pragma once

#include "kit/ads/ads_environment.h"
#include "kit/ads/ads_loader.h"
#include "kit/threading/lifecycle_manager.h"

namespace bedside {

// Runs a routine on the main thread that looks at the loader and the show service once per
// cooldown. `StartUpdateTask` has to be called once to start it. `Dispose` just sets a flag, so
// the routine ends at its next waking, up to one cooldown later.
class AdLoadWatchdog final : public IDisposable {
 public:
  static constexpr const char* AdLoadWatcherPrefix = "AdLoadWatchdog";

  AdLoadWatchdog(int cooldown, IAdsService& adsService, IAdsLoader& adsLoader, const AdsEnvironment& env)
      : _cooldown(cooldown), _adsService(adsService), _adsLoader(adsLoader), env_(env) {}

  void StartUpdateTask() { env_.services.Threading.ExecuteOnMainThread(UpdateTask()); }
  void Dispose() override { cancelled_ = true; }

 private:
  Routine UpdateTask();
  void Check(AdType type, bool (IAdsService::*is_ready)());

  int _cooldown;
  IAdsService& _adsService;
  IAdsLoader& _adsLoader;
  const AdsEnvironment& env_;
  bool cancelled_ = false;
  // Nothing clears a mark, so a format that recovers and fails again is not reported twice.
  PerAdType<bool> _reportedAds;
};

}  // namespace bedside

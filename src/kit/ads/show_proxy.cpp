/// The course of one show.
#include "kit/ads/show_proxy.h"

namespace bedside {

// Takes one ad from the call to Show to the caller's callback. The subscriptions are made before
// Show, so that no event of the show is missed. A hidden event, a display failure or a throwing
// Show ends in Complete, which acts only while subscriptions remain, so the first ending wins.
void AdsProxy::Run() {
  const auto keep_alive = shared_from_this();
  SubscribeToAdEvents();
  loader_.Context().IsWatchingAd = true;
  const bool started = env_.Guard("Failure while showing an ad",
                                  [&] { env_.Mediation().Show(shown_, env_.config.ADUnit(shown_), _placementId); });
  if (!started) Complete(false);
}

void AdsProxy::SubscribeToAdEvents() {
  IAdMediation& mediation = env_.Mediation();
  subscriptions_.push_back(mediation.reward_received.Subscribe([this](const MediatedAd& ad) {
    // The reward event names no format, so it counts only when this show is of a rewarded ad.
    if (shown_ != AdType::Rewarded) return;
    env_.Track(AdRewardCompleteEvent{requested_, _placementId, ad});
    succeeded_ = true;
  }));
  subscriptions_.push_back(mediation.hidden.Subscribe([this](AdType type, const MediatedAd& ad) {
    if (type != shown_) return;
    env_.Track(AdShownEvent{requested_, _placementId, succeeded_, ad});
    Complete(succeeded_);
  }));
  subscriptions_.push_back(mediation.display_failed.Subscribe([this](AdType type, const AdError&) {
    if (type == shown_) Complete(false);
  }));
}

void AdsProxy::Complete(bool success) {
  if (subscriptions_.empty()) return;
  // The show is over before the caller hears of it, because the caller may start the next one, which replaces this.
  const auto keep_alive = shared_from_this();
  subscriptions_.clear();
  loader_.Context().IsWatchingAd = false;
  loader_.Context().LoadedAdInfo[shown_].reset();
  // The callback is moved out before it is called. The reload comes after it, once the used ad has
  // been cleared.
  std::exchange(_resultCallback, {})(success);
  loader_.InvokeReload(shown_);
}

}  // namespace bedside

/*
 * Runs a reward only if its offer still stands when the ad ends. Overlapping ads share one Offer
 * token, and the first to earn its reward drops the token, which voids the others.
 */
#include "game/economy/rewarded_ad.h"

#include "engine/core/log.h"
#include "game/foundation/game_manager.h"
#include "kit/tavrix.h"

namespace bedside {

bool RewardedAd::IsReady() { return Tavrix::Initialized() && Tavrix::Ads().IsRewardedAdReady(); }

void RewardedAd::Show(const Component& owner, const std::string& placement, std::function<void()> grant) {
  if (GameManager::Instance()->m_IsRewardVideoDisable) {
    Withdraw();
    return grant();
  }
  if (!IsReady()) return;

  if (!offer_) offer_ = std::make_shared<Offer>();
  // The callback holds the token weakly, so that Withdraw can expire it. The owner is tested
  // before Withdraw touches `this`, which is a member of that owner.
  const auto finished = [this, owner = Ref(&owner), offer = std::weak_ptr(offer_), grant, placement](bool earned) {
    if (!earned || !owner || offer.expired()) return;
    Withdraw();
    try {
      grant();
    } catch (const std::exception& error) {
      // The kit would swallow it without a word.
      Log::Error("The reward of \"" + placement + "\" failed: " + error.what());
    }
  };
  Tavrix::Ads().ShowRewardedAd(placement, finished, LevelContext::Empty());
}

}  // namespace bedside

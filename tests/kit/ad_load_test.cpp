/// Keeping ads loaded: back-off, pre-bids, blocked ads and the watchdog.
#include "kit_test.h"

namespace bedside {
namespace {

using namespace ::testing;

class AdLoad : public KitTest {
 protected:
  // Counts from the latest launch, which is why a loop that launches for each case can expect the
  // same number every time.
  size_t Loads(const char* unit) const { return std::ranges::count(Field("mediation", "Load", "ad_unit"), unit); }
};

TEST_F(AdLoad, FailedLoadsBackOffUntilOneSucceeds) {
  // Frames of 10 ms keep the delay of handling far below the half second that would round a gap to
  // the next whole number.
  fps = 100;
  prepare = [](StandIns& services) { services.mediation.offers[AdType::Rewarded].has_fill = false; };
  Launch();
  // Retries fall at about 2, 6, 14, 30 and 62 seconds, so this stops while the one due at 94 is
  // pending. The next 30 seconds take it in, and it finds an ad.
  Run(70);
  Services().mediation.offers[AdType::Rewarded].has_fill = true;
  Run(30);
  // The loaded ad can still be shown, but the load that follows it fails and starts a new
  // back-off.
  Services().mediation.offers[AdType::Rewarded].has_fill = false;
  Tavrix::Ads().ShowRewardedAd("place", nullptr, LevelContext::Empty());
  Run(6);

  // The times of an analytics event are those of its handling, so the first, from start-up, is a little late.
  const std::vector<Json> requests = Events("ad_reward_request");
  std::vector<long> gaps;
  for (size_t i = 1; i < requests.size(); ++i) {
    gaps.push_back(std::lround(requests[i]["unity_time"].AsReal() - requests[i - 1]["unity_time"].AsReal()));
  }
  // The second 32 shows the cap. The wildcard spans the time the loaded ad waited and was shown,
  // and the final 2 shows that one success resets the delay.
  EXPECT_THAT(gaps, ElementsAre(2, 4, 8, 16, 32, 32, _, 2));
  EXPECT_THAT(Events("ad_reward_load_error").at(1), HasMembers(R"({error_code:"NoFill", ad_request_id:2})"));
  EXPECT_EQ(Loads("interstitial"), 1);
}

TEST_F(AdLoad, OnlyTheFirstRequestIsPreBidAndNoTroubleWithThatCostsTheAd) {
  // The empty call name matches no call, so the first case is a pre-bid that works. Keys are those
  // handed to the mediation: a failed bid still passes on its error, a thrown one passes on
  // nothing.
  const struct {
    const char* call;
    Trouble trouble;
    Texts keys;
  } cases[] = {{"", Trouble::Fail, Texts(3, "amazon_ad_response")},
               {"Send", Trouble::Fail, Texts(3, "amazon_ad_error")},
               {"Send", Trouble::Throw, {}},
               {"BuildRequest", Trouble::Throw, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    prepare = [&](StandIns& services) { services.pre_bidding.trouble[c.call] = c.trouble; };
    Launch();
    EXPECT_EQ(TakeErrors().size(), c.trouble == Trouble::Throw ? 3 : 0);
    Tavrix::Ads().ShowRewardedAd("place", nullptr, LevelContext::Empty());
    Run(4);
    // The second load follows the show. The keys still number three at most, so that load went out
    // without a pre-bid.
    EXPECT_EQ(Loads("rewarded"), 2);
    EXPECT_EQ(Field("mediation", "SetExtraParameter", "key"), c.keys);
  }
}

TEST_F(AdLoad, BlockedAdsAreReplacedOnlyAFewTimesInARow) {
  Configure(R"({"adConfig":{"appHarbr":{"enabled":true,"apiKey":"key"}}})");
  Launch();
  const auto block = [this](WatchedAdFormat format, const char* reason) {
    for (int i = 0; i < 3; ++i) {
      Services().ad_quality.blocked({.format = format, .block_reasons = {"LOUD", reason}});
      Step(2);
    }
  };
  // A block for this reason is not answered with a new load, so the one from the launch remains
  // the total.
  block(WatchedAdFormat::Interstitial, "APP_EXPERIENCE_FORCE_CLOSE_AD");
  EXPECT_EQ(Loads("interstitial"), 1);
  block(WatchedAdFormat::Interstitial, "RUDE");
  block(WatchedAdFormat::Rewarded, "RUDE");
  // Three blocks brought two replacements for the interstitial, 1 + 2 = 3, and one for the
  // rewarded ad, 1 + 1 = 2. The blocks beyond that are ignored.
  EXPECT_EQ(Loads("interstitial"), 3);
  EXPECT_EQ(Loads("rewarded"), 2);
  EXPECT_THAT(Events("ad_rewarded_block"), ElementsAre(HasMembers(R"({block_reasons:"LOUD,RUDE"})")));

  // An ad that passes analysis ends the row for its own format: the rewarded ad may be replaced
  // once more, while the interstitial stays at its limit.
  Services().ad_quality.analyzed({.format = WatchedAdFormat::Rewarded});
  block(WatchedAdFormat::Interstitial, "RUDE");
  block(WatchedAdFormat::Rewarded, "RUDE");
  EXPECT_EQ(Loads("interstitial"), 3);
  EXPECT_EQ(Loads("rewarded"), 3);
  // One for each load: three interstitial and three rewarded.
  EXPECT_THAT(Calls("ad_quality", "Watch"), SizeIs(6));
}

TEST_F(AdLoad, AWatchedBannerIsRefreshedByTheKitWhileItIsShown) {
  Configure(R"({"adConfig":{"appHarbr":{"enabled":true,"apiKey":"key","bannerMonitoringEnabled":true}}})");
  Launch();
  // With the service's own refresh stopped, the loads counted below are the kit's.
  EXPECT_THAT(Calls("mediation", "StopBannerRefresh"), SizeIs(1));
  Run(15);
  EXPECT_EQ(Loads("banner"), 0);
  Tavrix::Ads().ShowBanner();
  Run(20);
  EXPECT_EQ(Loads("banner"), 2);
}

TEST_F(AdLoad, TheWatchdogReportsALostAdOnce) {
  Configure(R"({"adConfig":{"adLoadWatchdog":{"enabled":true,"cooldown":1}}})");
  prepare = [](StandIns& services) { services.mediation.offers[AdType::Interstitial].has_fill = false; };
  Launch();
  Tavrix::Ads().ShowRewardedAd("place", nullptr, LevelContext::Empty());
  // The interstitial keeps failing but is being retried, and the rewarded ad is reloaded after its
  // show, so neither counts as lost.
  Run(5);
  EXPECT_THAT(ReportedErrors(), IsEmpty());

  // The service uses the ad up behind the kit's back.
  Services().mediation.Show(AdType::Rewarded, "rewarded", "");
  // Several times the cooldown of 1, so a repeated report would show up in the list.
  Run(5);
  EXPECT_THAT(ReportedErrors(), ElementsAre(StartsWith("[AdLoadWatchdog] Rewarded not ready but not loading")));
}

}  // namespace
}  // namespace bedside

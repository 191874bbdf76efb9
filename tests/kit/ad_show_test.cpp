/// Showing ads through the facade: outcomes, rate limits, substitution, the banner and switching ads off.
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/ui/theme.h"
#include "engine/ui/touch.h"
#include "kit_test.h"

namespace bedside {
namespace {

using namespace ::testing;

constexpr AdType kInterstitial = AdType::Interstitial;
constexpr AdType kRewarded = AdType::Rewarded;

class AdShow : public KitTest {
 protected:
  // The callback writes into the fixture, in the order in which outcomes arrive, refusals
  // included.
  AdCallback Note() {
    return [this](bool outcome) { outcomes.push_back(outcome); };
  }
  /// Outside the rate limits.
  void Show(AdType type) {
    if (type == kRewarded) return Tavrix::Ads().ShowRewardedAd("place", Note(), LevelContext::Empty());
    Tavrix::Ads().ShowInterstitialForced("place", LevelContext::Empty(), Note());
  }
  // Waits for one more outcome than before, whatever its value. A failed ASSERT leaves this helper
  // but not the test that called it.
  void Watch(AdType type) {
    const size_t before = outcomes.size();
    Show(type);
    ASSERT_TRUE(RunUntil([&] { return outcomes.size() > before; }));
  }
  /// Real seconds from now until an interstitial is allowed.
  double WaitForInterstitial() {
    const double start = Time::RealtimeSinceStartup();
    EXPECT_TRUE(RunUntil([] { return Tavrix::Ads().IsInterstitialReadyForShow(); }, 100));
    return Time::RealtimeSinceStartup() - start;
  }

  std::vector<bool> outcomes;
};

TEST_F(AdShow, EveryShowCallsBackExactlyOnce) {
  // The outcome is that of a show during the trouble, and recovers is that of a second show after
  // it has ended. A load that never answers leaves its slot waiting, and a failed start is not
  // repeated, so those cases do not recover.
  const struct {
    const char* call;
    Trouble trouble;
    bool outcome;
    bool recovers;
  } cases[] = {
      {"", Trouble::Fail, true, true},
      {"Show", Trouble::Fail, false, true},
      {"Show", Trouble::Throw, false, true},
      {"IsReady", Trouble::Throw, false, true},
      {"Load", Trouble::Fail, false, true},
      {"Load", Trouble::Throw, false, true},
      {"Load", Trouble::Silence, false, false},
      {"Initialize", Trouble::Fail, false, false},
      {"Initialize", Trouble::Throw, false, false},
      {"Initialize", Trouble::Silence, false, false},
  };
  for (const AdType type : {kInterstitial, kRewarded}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(Message() << kAdTypeNames[type] << " " << c.call << " " << static_cast<int>(c.trouble));
      outcomes.clear();
      prepare = [&](StandIns& services) { services.mediation.trouble[c.call] = c.trouble; };
      Launch();
      Show(type);
      Run(4);
      Services().mediation.trouble.clear();
      // Long enough for the back-off to come round: with loads failing at about 0 and 2 seconds,
      // the next try at 6 falls after the trouble is cleared at 4, and the second show comes at 9.
      Run(5);
      Show(type);
      Run(4);
      // Exactly two entries: a callback that is lost or made twice changes the length. Each also
      // accepts an empty list, so cases that log no error pass the check below.
      EXPECT_THAT(outcomes, ElementsAre(c.outcome, c.recovers));
      EXPECT_THAT(TakeErrors(), Each(StartsWith("[AdsService]")));
    }
  }
}

TEST_F(AdShow, ShowsAreRefusedAtOnceBeforeTheStartAndOnASlotThatIsOff) {
  Configure(R"({"adConfig":{"adSlots":{"rewardEnabled":false,"bannerEnabled":false}}})");
  // Open leaves the kit unstarted, so the first show comes too early. The run below lets it start,
  // and the last show then meets a slot that is switched off.
  Open();
  Show(kInterstitial);
  Tavrix::Ads().ShowRewardedAd("place", nullptr, LevelContext::Empty());
  Tavrix::Ads().ShowBanner();
  Run(1);
  Show(kRewarded);
  // The rewarded request in between has no callback, so it adds no entry.
  EXPECT_THAT(outcomes, ElementsAre(false, false));
  EXPECT_THAT(Field("mediation", "Load", "ad_unit"), ElementsAre("interstitial"));
  EXPECT_THAT(Calls("mediation", "SetViewVisible"), IsEmpty());
}

TEST_F(AdShow, TheCardTakesEveryTouchForThreeSecondsWhateverTheGameDoes) {
  Launch();
  // The finger is already down when the ad opens, and the card must end that hold as well as block
  // new touches.
  Press({100, 100});
  Show(kInterstitial);
  // A frozen game must not freeze the card, which counts real seconds.
  Time::SetScale(0);
  Run(1);
  EXPECT_FALSE(Input::IsHeld());
  // A new scene with a full-screen button on the loading layer must neither remove the card nor
  // cover it.
  OpenScene([] { ui::AddButton(ui::AddScreen("Game", ui::order::kLoading), "Under", ui::Fill()); });
  // This makes 2.9 seconds in all, just short of three, and the 0.2 below carries it to 3.1.
  Run(1.9);
  EXPECT_THAT(ui::ReachableButtons(), IsEmpty());
  EXPECT_THAT(outcomes, IsEmpty());
  Run(0.2);
  EXPECT_THAT(outcomes, ElementsAre(true));
  // The button can be reached again, so it was the card that kept the list empty before.
  EXPECT_THAT(ui::ReachableButtons(), SizeIs(1));
}

TEST_F(AdShow, ClosingARewardedAdEarlyEarnsNothing) {
  Launch();
  Show(kRewarded);
  // One second short of the full three, so the reward is not yet earned.
  Run(2);
  TapButton("Close");
  Run(3);
  EXPECT_THAT(outcomes, ElementsAre(false));
  EXPECT_THAT(Events("ad_reward_complete"), IsEmpty());
  EXPECT_TRUE(Tavrix::Ads().IsRewardedAdReady());
}

TEST_F(AdShow, ASecondShowIsRefusedAndTakesNothingFromTheFirst) {
  Launch();
  Show(kRewarded);
  Step(2);
  // A real service may well have the next ad ready while it shows one.
  Services().mediation.Load(kRewarded, "rewarded");
  // A second show that got through to the service would now get no answer, so the immediate false
  // can only be the kit's own refusal.
  Services().mediation.trouble["Show"] = Trouble::Silence;
  Step(2);
  Show(kRewarded);
  EXPECT_THAT(outcomes, ElementsAre(false));
  Run(4);
  EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(AdShow, ACallbackMayStartTheNextAdOrThrow) {
  Launch();
  const auto show_another = [this](bool) {
    // The interstitial has to be asked for before the throw, which ends the callback. Its outcome
    // is the single entry expected below, as this callback records nothing itself.
    Show(kInterstitial);
    throw std::runtime_error("the game's own fault");
  };
  Tavrix::Ads().ShowRewardedAd("place", show_another, LevelContext::Empty());
  // Room for two cards of three seconds, one after the other.
  Run(7);
  EXPECT_THAT(outcomes, ElementsAre(true));
  EXPECT_TRUE(Tavrix::Ads().IsRewardedAdReady());
}

TEST_F(AdShow, InterstitialsKeepTheirDistanceFromTheStartAndFromOtherAds) {
  Launch();
  // Stopping game time shows that the limits run on real time.
  Time::SetScale(0);
  Tavrix::Ads().ShowInterstitial("place", LevelContext::Empty(), Note());
  EXPECT_THAT(outcomes, ElementsAre(false));
  // Loaded and allowed are separate: this one is true while IsInterstitialReadyForShow still says
  // no.
  EXPECT_TRUE(Tavrix::Ads().IsInterstitialReady());
  WaitForInterstitial();
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 45, 0.02);
  EXPECT_THAT(Events("ad_inter_potential"), IsEmpty());

  Tavrix::Ads().ShowInterstitial("place", LevelContext::Empty(), Note());
  ASSERT_TRUE(RunUntil([this] { return outcomes.size() == 2; }));
  // The wait depends on what was shown last: 35 seconds after an interstitial, 45 after a rewarded
  // ad watched to its end.
  EXPECT_NEAR(WaitForInterstitial(), 35, 0.02);
  Watch(kRewarded);
  EXPECT_NEAR(WaitForInterstitial(), 45, 0.02);

  Show(kRewarded);
  Step(2);
  TapButton("Close");
  // The earlier wait was already over, and a rewarded ad closed early does not start another.
  EXPECT_EQ(WaitForInterstitial(), 0);
  EXPECT_THAT(outcomes, ElementsAre(false, true, true, false));

  Configure(R"({"adConfig":{"skipAfterAppStart":50}})");
  Launch();
  // The launch restarts the clock, so the time since startup can be compared with the configured
  // 50 directly.
  WaitForInterstitial();
  EXPECT_NEAR(Time::RealtimeSinceStartup(), 50, 0.02);
}

TEST_F(AdShow, AnInterstitialStandsInForARewardedAdThatIsMissingOrPaysLess) {
  // Each offer is a network and its price; a null event means the rewarded ad itself is shown. A
  // price of 0.02 beats 0.01, but equal prices change nothing. An ignored network cannot win on
  // price, yet it still stands in when no rewarded ad is loaded.
  const struct {
    MediationStandIn::Offer inter, rewarded;
    const char* replace_event;
  } cases[] = {
      {{"A", 0.02}, {"B", 0.01}, R"({replace_reason:"inter_gt_cpm", inter_cpm:0.02, reward_network:"B"})"},
      {{"A", 0.01}, {"B", 0.01}, nullptr},
      {{"SHUNNED", 0.02}, {"B", 0.01}, nullptr},
      {{"SHUNNED", 0.02}, {.has_fill = false}, R"({replace_reason:"reward_not_loaded", inter_network:"SHUNNED"})"},
  };
  Configure(R"({"adConfig":{"adSlots":{"rewardedInterstitial":{"enabled":true,"ignoredNetworks":["SHUNNED"]}}}})");
  for (const auto& c : cases) {
    prepare = [&](StandIns& services) {
      services.mediation.offers[kInterstitial] = c.inter;
      services.mediation.offers[kRewarded] = c.rewarded;
    };
    Launch();
    Watch(kRewarded);
    Step(2);
    // The player is rewarded whichever ad was shown, and the partner counts it as a rewarded one.
    EXPECT_TRUE(outcomes.back());
    EXPECT_THAT(PartnerEvents("rew_shown"), SizeIs(1));
    EXPECT_THAT(Field("mediation", "Show", "ad_unit"), ElementsAre(c.replace_event ? "interstitial" : "rewarded"));
    EXPECT_TRUE(Tavrix::Ads().IsInterstitialReady());
    if (c.replace_event) {
      EXPECT_THAT(Events("ad_reward_replace"), ElementsAre(HasMembers(c.replace_event)));
    }
  }
}

TEST_F(AdShow, ABannerAskedForEarlyAppearsAndCoversNoControl) {
  Open();
  Tavrix::Ads().ShowBanner();
  ui::Button& lowest = ui::AddButton(ui::AddScreen("Game"), "Lowest", ui::Bottom({0, 0}, {100, 50}));
  Run(1);
  // The button is 50 high, so 24 below its centre is just inside its lower edge. With no banner
  // that point would be at 25 - 24 = 1; above 20, the button has been lifted, and the hit test
  // shows that the banner does not overlap it.
  const Vec2 lower_edge = lowest.ScreenPosition() - Vec2(0, 24);
  EXPECT_GT(lower_edge.y, 20);
  EXPECT_EQ(ui::WidgetAt(lower_edge), &lowest);
  EXPECT_THAT(Events("ad_banner_impression"), SizeIs(1));

  Tavrix::Ads().HideBanner();
  Step(2);
  // Back to half its height, so hiding the banner gives the space back.
  EXPECT_NEAR(lowest.ScreenPosition().y, 25, 0.1);
}

TEST_F(AdShow, AdsStayOffAcrossLaunchesAndComeBackWithoutDoubling) {
  Launch();
  Tavrix::DisableAds();
  Launch();
  Show(kRewarded);
  // The launch with ads off does not even ask for consent.
  EXPECT_THAT(Calls("consent", "RequestUpdate"), IsEmpty());

  // The first round switches ads on from off, the second from on. A handler registered twice would
  // show up as a second revenue event.
  for (int round = 0; round < 2; ++round) {
    Tavrix::DisableAds();
    Tavrix::EnableAds();
    Run(1);
    // Drops the loads made by switching on, so the single one counted below is the reload after
    // the show.
    ForgetCalls();
    Watch(kRewarded);
    Run(1);
    EXPECT_THAT(Events("ad_revenue"), SizeIs(1));
    EXPECT_THAT(Calls("mediation", "Load"), SizeIs(1));
  }
  EXPECT_THAT(outcomes, ElementsAre(false, true, true));
}

}  // namespace
}  // namespace bedside

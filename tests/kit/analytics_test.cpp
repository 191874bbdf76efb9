/// What each service receives, and that none of them can disturb the others.
#include "kit/analytics/analytics.h"

#include <fmt/core.h>

#include "kit/analytics/events.h"
#include "kit/logging/logger.h"
#include "kit_test.h"

namespace bedside {
namespace {

using namespace ::testing;
using Analytics = KitTest;

/// "name: key=value key=value", with only the keys of the clocks, whose values depend on the frame rate.
std::string Describe(const Json& call) {
  // A string keeps the quotes that Dump gives it and a number has none, as in level_number=3
  // level_name="ward", so a value that changes its type fails the comparison too.
  std::string line = call["name"].AsText() + ":";
  for (const auto& [key, value] : call["parameters"].Members()) {
    line += " " + key;
    // A clock still adds its bare key, so one that is missing or out of place is noticed even
    // though its value is not compared.
    if (!key.ends_with("_time") && key != "duration") line += "=" + value.Dump();
  }
  return line;
}

// Follows one installation from its first launch to the end of a rewarded ad and compares what
// analytics, partner and attribution received. An event that the kit gains, loses or moves must be
// changed here at its exact place in the list.
TEST_F(Analytics, AFirstLaunchAndARewardedAdReachEachServiceInOrder) {
  // With banners and interstitials off, the ad events expected below all belong to rewarded ads.
  Configure(R"({"adConfig":{"adjustAdRevenueEnabled":true,"adSlots":{"bannerEnabled":false,"interEnabled":false}},
                "cpaEvents":[{"type":"ad_rwd_impression","eventKey":"K"}]})");
  Launch();
  Tavrix::Ads().ShowRewardedAd("bag", nullptr, {"main", 3, "ward"});
  // Long enough for the ad to finish and the next one to load, which accounts for the two events
  // with ad_request_id=2 at the end of the list.
  Run(4);

  // Starts with the colon that Describe puts after the name, so this text must directly follow an
  // event's name.
  const std::string game = R"(: initial_config_version="test" current_config_version="test" adjust_id="local-device")";
  // Session 0 lasts until first_game_start, whose event id is 6, and game_start opens session 1 at
  // event id 1. The ids are not positions in the list: three events of the shown ad share 13,
  // while 11 and 15 do not occur.
  const auto session = [](int id, int event) {
    return fmt::format(" session_id={} session_event_id={} unity_time", id, event);
  };
  const auto nth = [&](int event) { return game + session(1, event); };
  const std::string ages = " process_time activity_time";
  const auto engine = [&](const char* phase) {
    return fmt::format(R"(unity_load:{} phase="{}" unity_version="1.0.0" unity_time)", ages, phase);
  };
  const auto loaded = [&](int id, int event, const char* name, const char* version) {
    return fmt::format(R"(subsystem_load:{}{} cmp_status="NotRequired" att_status="not_required" subsystem_name="{}")"
                       R"( subsystem_version="{}" duration)",
                       session(id, event), ages, name, version);
  };
  // The creative's number rises with each ad loaded. The review id is empty in the load events and
  // filled in once the ad is shown, so callers pass it separately.
  const auto ad = [](int creative, const char* review) {
    return fmt::format(R"( country_code="ZZ" network_name="HOUSE_C" network_placement="placeholder")"
                       R"( creative_id="creative-{}" creative_review_id="{}" currency="USD" value=0.015)",
                       creative, review);
  };
  const std::string shown = R"( level_type="main" level_number=3 level_name="ward")" + ad(1, "review-creative-1");
  const std::string waterfall = R"( waterfall_name="local" waterfall_test_name="none")";
  const std::string source = R"( ad_source="HOUSE_C" ad_unit_name="rewarded")";

  Texts received;
  for (const Json& call : Calls("analytics", "LogEvent")) received.push_back(Describe(call));
  const Texts expected = {
      "attribution_change" + game +
          R"( att_network="Organic" att_campaign="" att_creative="" att_adid="local-device")" +
          R"( att_adgroup="" att_tracker_token="" cost=0.0 currency="")",
      engine("SubsystemRegistration"),
      engine("AfterAssembliesLoaded"),
      engine("BeforeSplashScreen"),
      engine("RuntimeInitialized"),
      loaded(0, 5, "Playvorn", ""),
      "first_game_start" + game + session(0, 6) + ages,
      "game_start" + nth(1) + ages + R"( tavrix_version="1.5.4" local_config="true" tavrix_build_id="development")",
      loaded(1, 2, "Firebase", "12.5.0"),
      "consent_cmp_status" + nth(3) + R"( unity_language="English" os_language="en")" + ages +
          R"( cmp_status="NotRequired")",
      "maxsdk_init" + nth(4) + ages + R"( maxsdk_version="local" networks_init_success=3 networks_init_failure=0)" +
          " networks_not_initialized=0 networks_initializing=0",
      loaded(1, 5, "AppLovinMax", "local"),
      "ad_reward_request" + nth(6) + " ad_request_id=1",
      "ad_reward_first_load" + nth(7) + ad(1, "") + waterfall + " ad_request_id=1 ad_load_time",
      "ad_reward_load" + nth(8) + ad(1, "") + waterfall + " ad_request_id=1 ad_load_time",
      loaded(1, 10, "Tavrix", "1.5.4"),
      "ad_reward_start" + nth(12) + shown + waterfall + R"( ad_request_id=1 placement_id="bag")",
      "ad_impression" + nth(13) + shown + R"( ad_platform="applovinmax")" + source + R"( ad_format="rewarded")",
      "ad_reward_impression" + nth(13) + shown + waterfall + R"( ad_request_id=1 ad_show_time placement_id="bag")",
      "ad_revenue" + nth(13) + shown + R"( ad_platform="applovinmax" ad_format="rewarded")" + source,
      "ad_reward_complete" + nth(14) + shown + R"( ad_request_id=1 placement_id="bag")",
      "ad_reward_request" + nth(16) + " ad_request_id=2",
      "ad_reward_load" + nth(17) + ad(2, "") + waterfall + " ad_request_id=2 ad_load_time",
  };
  // Compares order and length as well as content, so an unexpected extra event fails just like a
  // missing one.
  EXPECT_THAT(received, ElementsAreArray(expected));

  EXPECT_THAT(Field("partner", "SendEvent", "name"),
              ElementsAre("app_start", "conversion_data", "game_start", "rew_shown"));
  // The contexts stand in the order of the names above. The one of rew_shown is the bare placement
  // "bag" and not a JSON object like that of game_start.
  EXPECT_THAT(Field("partner", "SendEvent", "context"),
              ElementsAre("", StartsWith(R"({"adid":"local-device","network":"Organic",)"),
                          R"({"load_time":"0","session_nr":"1"})", "bag"));

  EXPECT_THAT(Calls("attribution", "AddGlobalParameter"),
              ElementsAre(HasMembers(R"({key:"config_version_initial", value:"test"})"),
                          HasMembers(R"({key:"config_version_current", value:"test"})"),
                          HasMembers(R"({key:"session_id", value:"1"})"),
                          HasMembers(R"({key:"tavrix_build_id", value:"development"})")));
  // The amount is the 0.015 that analytics reports as the ad's value. This call depends on
  // adjustAdRevenueEnabled in the configuration above.
  EXPECT_THAT(Calls("attribution", "TrackAdRevenue"), ElementsAre(HasMembers(R"({source:"applovin_max_sdk",
      amount:0.015, currency:"USD", network:"HOUSE_C", ad_unit:"rewarded", placement:"bag"})")));
  // One rewarded ad was shown, so its goal sends its key once.
  EXPECT_THAT(Field("attribution", "TrackEvent", "token"), ElementsAre("K"));
}

// Breaks one call of one service per case, then tracks a level and logs an error. The three
// numbers are how many level events should still reach analytics, partner and attribution: with
// LogEvent broken these are 0, 1 and 1.
TEST_F(Analytics, AServiceThatThrowsIsLoggedAndStopsNoOtherChannel) {
  Configure(R"({"cpaEvents":[{"type":"level_completed","eventKey":"K"}]})", R"("debug":true)");
  const struct {
    StandIn& (*service)();
    const char* call;
    size_t analytics, partner, attribution;
  } cases[] = {
      {[]() -> StandIn& { return Services().analytics; }, "LogEvent", 0, 1, 1},
      {[]() -> StandIn& { return Services().partner; }, "SendEvent", 1, 0, 1},
      {[]() -> StandIn& { return Services().attribution; }, "TrackEvent", 1, 1, 0},
      {[]() -> StandIn& { return Services().attribution; }, "AskEnabled", 1, 1, 0},
      {[]() -> StandIn& { return Services().crash_reporting; }, "Log", 1, 1, 1},
  };
  // Launch keeps stored data, so each case completes a level that no earlier case has completed,
  // from 1 for LogEvent to 5 for Log.
  int level = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.call);
    Launch();
    // Set after Launch, so that start-up itself runs with a working service.
    c.service().trouble[c.call] = Trouble::Throw;
    Tavrix::Analytics().TrackEvent(LevelCompleteEvent{{"main", ++level, ""}});
    Tavrix::Logger().LogError("Test", "an error of its own");
    Step(5);
    EXPECT_EQ(Events("level_complete").size(), c.analytics);
    EXPECT_EQ(PartnerEvents("level_complete").size(), c.partner);
    EXPECT_EQ(Calls("attribution", "TrackEvent").size(), c.attribution);
    // Logged errors are reported as analytics events, so this one arrives exactly in the cases
    // where analytics still works.
    EXPECT_EQ(Value(ReportedErrors(), Contains("[Test] an error of its own")), c.analytics == 1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr(std::string(c.call) + " is out of order")));
    // One more second must bring no further error: a failed call is neither repeated nor reported
    // again and again.
    Run(1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
  }
}

TEST_F(Analytics, AnAttributionServiceThatIsOffIsReportedOnceAndMakesNoEvent) {
  Configure("{}", R"("debug":true)");
  // Both faults have to be there before the kit starts, because it is start-up that notices them.
  prepare = [](StandIns& services) {
    services.attribution.device_id = "";
    services.attribution.trouble["AskEnabled"] = Trouble::Fail;
  };
  Launch();
  Tavrix::Logger().LogError("Test", "error");
  Run(1);
  EXPECT_THAT(TakeErrors(), UnorderedElementsAre("[AnalyticsService] Adjust ad id is empty ",
                                                 "[AnalyticsService] Adjust disabled ", "[Test] error "));
  // The two complaints about attribution appear among the errors taken above but not as analytics
  // events; only the test's own error does.
  EXPECT_THAT(ReportedErrors(), ElementsAre("[Test] error"));
}

// Takes the event names of an ordinary launch as the model, then repeats that launch with an
// analytics service that answers late.
TEST_F(Analytics, EventsWaitForALateAnalyticsServiceAndNoneIsLostOrRepeated) {
  Launch();
  // The first launch uses up events such as first_game_start. Open empties the log, so the names
  // read next are those of a repeated launch alone.
  Launch();
  Texts expected = EventNames();
  // In an ordinary launch the analytics service's subsystem_load comes right after game_start.
  // Here it is added at the end, followed by the event tracked after the answer, and the erase
  // further down removes the early one.
  expected.insert(expected.end(), {"subsystem_load", "level_restart"});

  struct Late : AnalyticsStandIn {
    using AnalyticsStandIn::AnalyticsStandIn;
    // Keeps the callback without calling it, so the service stays undecided until the test
    // answers.
    void CheckDependencies(std::function<void(std::string)> given) override { answer = given; }
    std::function<void(std::string)> answer;
  };
  std::shared_ptr<Late> late;
  // Replaces the service before the kit starts, and has to wait for the start because the new one
  // needs that launch's call log.
  prepare = [&](StandIns& services) { ProvideService<IEventAnalytics>(late = std::make_shared<Late>(services.log)); };
  Launch();
  EXPECT_THAT(EventNames(), IsEmpty());
  // The partner does not wait for analytics and has its game_start already.
  EXPECT_THAT(PartnerEvents("game_start"), SizeIs(1));
  late->answer(IEventAnalytics::kAvailable);
  Step();
  Tavrix::Analytics().TrackEvent(LevelRestartEvent{1});
  Step();
  // The service's own load event comes last this time.
  expected.erase(std::ranges::find(expected, "game_start") + 1);
  EXPECT_EQ(EventNames(), expected);
}

TEST_F(Analytics, LevelsAreTimedAndLongTextsAreCutBetweenCharacters) {
  Launch();
  std::string hundred;
  // Each "é" takes two bytes in UTF-8, so the text has 100 characters in 200 bytes. With the "x"
  // it has 101 and must lose just that one; a limit counted in bytes would cut earlier.
  for (int i = 0; i < 100; ++i) hundred += "é";
  const LevelContext level{"main", 3, "ward"};
  Tavrix::Analytics().TrackEvent(LevelStartEvent{level});
  Run(2);
  Tavrix::Analytics().TrackEvent(LevelFailEvent{level, 0, LevelProgress{7}, hundred + "x"});
  Step();
  const Json fail = Events("level_fail").at(0);
  // The time between start and failure, which is the Run(2) between the two events.
  EXPECT_NEAR(fail["duration"].AsReal(), 2, 0.001);
  EXPECT_EQ(fail["reason"], hundred);
  EXPECT_EQ(PartnerEvents("level_fail").at(0)["context"], R"({"moveCount":7})");
}

// Successes are counted across launches, and a goal with a target fires when its count is reached
// and then never again.
TEST_F(Analytics, GoalsWithATargetFireOnceForGoodAndOthersEachTime) {
  const auto show = [this](bool success) {
    Tavrix::Analytics().TrackEvent(AdShownEvent{AdType::Interstitial, "place", success});
    Step(3);
  };
  const std::string goals = R"({"type":"ad_int_count","value":2,"eventKey":"second"},
                               {"type":"ad_int_impression","eventKey":"each"},
                               {"type":"ad_rwd_impression","eventKey":"other"})";
  Configure(R"({"cpaEvents":[)" + goals + "]}");
  Launch();
  for (const bool success : {true, false, true, true}) show(success);
  // The first success sends "each" and the failure nothing. The second success reaches the target
  // of 2 and sends "second" before "each", in the order of the configuration, and the third sends
  // "each".
  EXPECT_THAT(Field("attribution", "TrackEvent", "token"), ElementsAre("each", "second", "each", "each"));

  Configure(R"({"cpaEvents":[{"type":"level_count","value":0,"eventKey":"bad"}, {"type":"what","eventKey":"bad"},
                             {"type":"ad_int_count","value":3,"eventKey":"late"},)" +
            goals + "]}");
  Launch();
  // No ad is shown in this launch. The three stored successes already meet the new target of 3, so
  // "late" fires at once, while "second" stays silent because it has fired before.
  EXPECT_THAT(Field("attribution", "TrackEvent", "token"), ElementsAre("late"));
  EXPECT_THAT(ReportedErrors(), ElementsAre(EndsWith("tracker @ level_count"), EndsWith("tracker @ what")));
}

}  // namespace
}  // namespace bedside

/// The consent flow: what the player chose is what the services are told.
#include "kit_test.h"

namespace bedside {
namespace {

using namespace ::testing;

// The Told helpers list the choice once for every call, so comparing them with a single entry also
// proves that the service was told only once in that launch.
class Consent : public KitTest {
 protected:
  Texts ToldMediation() const { return Field("mediation", "SetUserConsent", "granted"); }
  Texts ToldAnalytics() const { return Field("analytics", "SetConsent", "ad_personalization"); }
  Texts ConsentEvents() const {
    Texts names;
    for (const std::string& name : EventNames()) {
      // Keeps the last word of the name, so "consent_cmp_status" becomes "status".
      if (name.starts_with("consent_cmp_")) names.push_back(name.substr(name.rfind('_') + 1));
    }
    return names;
  }
};

TEST_F(Consent, TheFormHoldsStartUpAndItsAnswerHoldsInEveryLaterLaunch) {
  for (const bool accept : {true, false}) {
    // Forgets the answer of the previous round, without which the form would not be needed again.
    Reinstall();
    // Replaces the whole map, including the configuration left by the previous round. Configure
    // only adds to it, so consent stays required in the launches below.
    resources = {{"StandInSettings", R"({"consentRequired":true})"}};
    // Launch would fail here, as it expects the kit to initialise, which cannot happen before a
    // button is tapped.
    Open();
    EXPECT_FALSE(RunUntil(Tavrix::Initialized, 5));
    EXPECT_THAT(Calls("mediation", "Initialize"), IsEmpty());
    TapButton(accept ? "Accept" : "Decline");
    Run(1);
    EXPECT_TRUE(Tavrix::Ads().IsRewardedAdReady());
    EXPECT_EQ(Events("consent_cmp_action").at(0)["action"], accept ? "grant" : "deny");

    const Texts choice = {accept ? "true" : "false"};
    // The checks come before the next launch, so the first pass looks at the launch in which the
    // button was tapped and the third at the one with the form switched off.
    for (const char* config : {"{}", R"({"cmp":{"enabled":false}})", "{}"}) {
      EXPECT_EQ(ToldMediation(), choice);
      EXPECT_EQ(ToldAnalytics(), choice);
      Configure(config);
      Launch();
    }
  }
}

TEST_F(Consent, EveryBranchWithoutAnAnswerStillStartsTheAds) {
  const auto troubled = [](const char* call, Trouble trouble) {
    // Captures by value, because the result runs only at Launch, after this call has returned.
    return [=](StandIns& services) {
      services.consent.required = true;
      services.consent.trouble[call] = trouble;
    };
  };
  const auto opted_out = [](StandIns& services) {
    services.advertising_id.id = "00000000-0000-0000-0000-000000000000";
  };
  // The events show how far the flow came: a failed update gives only "error", a failed form
  // "status" and "show" before it. An empty analytics list means that this service is told nothing
  // at all.
  const struct {
    const char* name;
    const char* config;
    std::function<void(StandIns&)> prepare;
    Texts events, analytics;
    const char* mediation;
  } cases[] = {
      {"not required", "{}", nullptr, {"status"}, {"true"}, "true"},
      {"off", R"({"cmp":{"enabled":false}})", troubled("", Trouble::Fail), {"status"}, {"true"}, "true"},
      {"no id", "{}", opted_out, {"status"}, {}, "true"},
      {"no id, on", R"({"cmp":{"enabledForEmptyIdfa":true}})", opted_out, {"status"}, {"true"}, "true"},
      {"update fails", "{}", troubled("RequestUpdate", Trouble::Fail), {"error"}, {"false"}, "false"},
      {"update throws", "{}", troubled("RequestUpdate", Trouble::Throw), {"error"}, {"false"}, "false"},
      {"status throws", "{}", troubled("Status", Trouble::Throw), {"error"}, {"false"}, "false"},
      {"form fails",
       "{}",
       troubled("ShowFormIfRequired", Trouble::Fail),
       {"status", "show", "error"},
       {"false"},
       "false"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Configure(c.config);
    prepare = c.prepare;
    Launch();
    EXPECT_EQ(ConsentEvents(), c.events);
    EXPECT_EQ(ToldAnalytics(), c.analytics);
    EXPECT_THAT(ToldMediation(), ElementsAre(c.mediation));
    EXPECT_TRUE(Tavrix::Ads().IsRewardedAdReady());
    // Also holds for an empty list, so the rows without a failure pass with no error.
    EXPECT_THAT(TakeErrors(), Each(StartsWith("[AdsService] CMP failure")));
  }
}

}  // namespace
}  // namespace bedside

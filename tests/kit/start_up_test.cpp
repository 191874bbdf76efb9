/// The kit's start-up, its data service and what it does without its settings.
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "kit/partner/playvorn.h"
#include "kit/services/ulid.h"
#include "kit/services/user_acquisition.h"
#include "kit/settings/app_settings.h"
#include "kit/threading/dispatcher.h"
#include "kit_test.h"

namespace bedside {
namespace {

using namespace ::testing;
using StartUp = KitTest;

// A field absent from the configuration keeps the value given here, so {"price":25} leaves the
// title "ward".
struct Balance : TavrixConfig {
  int price = 10;
  std::string title = "ward";
  BEDSIDE_RECORD(price, title)
};

TEST_F(StartUp, AFreshInstallIsReadyWithinASecondWithoutAnError) {
  // The limit is in seconds, so the start must not depend on a fixed number of frames.
  for (const double rate : {20, 60, 144}) {
    // Without this the second and third rates would start from the data the previous one left
    // behind.
    Reinstall();
    fps = rate;
    Open();
    // Until start-up is complete, asking for a service throws instead of giving one that is half
    // ready.
    EXPECT_THROW(Tavrix::Data(), std::logic_error);
    ASSERT_TRUE(RunUntil(Tavrix::Initialized, 1)) << rate;
    Run(3);
    EXPECT_THAT(ReportedErrors(), IsEmpty());
    EXPECT_THAT(Calls("crash_reporting", "Log"), IsEmpty());
    // No download took place, so no cached copy may appear and the configuration in use is the
    // local one.
    EXPECT_FALSE(std::filesystem::exists(DataDir() / DefaultCopyName()));
    EXPECT_TRUE(Playvorn::isLocalConfig());
    EXPECT_TRUE(Tavrix::Ads().IsRewardedAdReady());
  }
}

TEST_F(StartUp, ASecondKitObjectChangesNothing) {
  Open();
  // Three frames in, start-up may still be running; the second extra kit object is added after it
  // has finished. Both must give way to the first instance.
  Step(3);
  OpenScene([] { AddPublisherKit(); });
  ASSERT_TRUE(RunUntil(Tavrix::Initialized));
  OpenScene([] { AddPublisherKit(); });
  Run(1);
  EXPECT_THAT(FindAll<Tavrix>(), ElementsAre(&Tavrix::Instance()));
  EXPECT_THAT(Events("game_start"), SizeIs(1));
}

TEST_F(StartUp, UnreadableSettingsFailLoudlyAndQuoteNothing) {
  // In turn: no settings at all, a null document, text cut off inside a string, and valid JSON
  // that holds nothing but a version. All four must give the same message and never reach the
  // initialised state.
  for (const auto& text : std::vector<std::optional<std::string>>{
           std::nullopt, "null", R"({"servers":{"appToken":"secret)", R"({"version":"secret"})"}) {
    resources["TavrixSettings"] = text;
    Open();
    EXPECT_FALSE(RunUntil(Tavrix::Initialized, 2));
    EXPECT_THAT(TakeErrors(),
                AllOf(Not(IsEmpty()), Each(StartsWith("Failed to load App Registry Settings : not found"))));
  }
}

TEST_F(StartUp, WithoutAnyConfigurationDefaultsHoldAndOneErrorFollows) {
  // An empty optional stands for a resource that does not exist.
  resources = {{DefaultCopyName(), std::nullopt}, {"TavrixBuildInfo", std::nullopt}};
  Launch();
  EXPECT_EQ(Tavrix::Data().GetCustomConfig<Balance>().price, 10);
  // The order matters: nothing is reported by the time the kit is ready, and the one error follows
  // within the next second.
  EXPECT_THAT(ReportedErrors(), IsEmpty());
  Run(1);
  EXPECT_THAT(ReportedErrors(), ElementsAre("[Tavrix] Remote config is not set"));
  EXPECT_FALSE(Events("game_start").at(0).Find("tavrix_build_id"));
}

TEST_F(StartUp, ATypedRecordIsReadOnceAndOneThatDoesNotFitGivesItsDefaults) {
  Configure(R"({"price":25})");
  Launch();
  const Balance& balance = Tavrix::Data().GetCustomConfig<Balance>();
  EXPECT_EQ(balance.price, 25);
  EXPECT_EQ(balance.title, "ward");
  // The same address twice shows that the record is kept after its first reading and not parsed
  // again.
  EXPECT_EQ(&balance, &Tavrix::Data().GetCustomConfig<Balance>());

  // A list does not fit the string field, and the record falls back as a whole: the price is 10
  // although 25 would have fitted. Two readings give one error, so the failure is remembered as
  // well.
  Configure(R"({"price":25,"title":[]})");
  Launch();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Tavrix::Data().GetCustomConfig<Balance>().price, 10);
  Step(2);
  EXPECT_THAT(ReportedErrors(), ElementsAre(HasSubstr("does not fit Balance")));
}

TEST_F(StartUp, LaterLaunchesKeepTheirIdentityAndCountOn) {
  Launch();
  EXPECT_TRUE(Tavrix::Data().IsFirstGameStart());
  const Texts user = Field("analytics", "SetUserId", "id");
  const Json device = PartnerEvents("app_start").at(0)["device_id"];
  EXPECT_THAT(Events("app_config_update"), IsEmpty());

  Configure("{}");
  // Identifiers drawn afresh under another seed should differ, so equal ones below must come from
  // storage.
  settings.seed = 2;
  Launch();
  EXPECT_FALSE(Tavrix::Data().IsFirstGameStart());
  EXPECT_EQ(Field("analytics", "SetUserId", "id"), user);
  EXPECT_EQ(PartnerEvents("app_start").at(0)["device_id"], device);
  EXPECT_THAT(Events("first_game_start"), IsEmpty());
  // The first launch ran on configuration "1.0.0" and this one runs on "test", which counts as an
  // update. The first launch had nothing to compare with and sent no such event.
  EXPECT_THAT(Events("app_config_update"), ElementsAre(HasMembers(R"({previous_config_version:"1.0.0"})")));
  EXPECT_THAT(
      Events("game_start"),
      ElementsAre(HasMembers(R"({session_id:2, initial_config_version:"1.0.0", current_config_version:"test"})")));

  // This is the largest int. Counting on would overflow, so the number stays where it is.
  Preferences::SetInt("game.session_number", 2147483647);
  Launch();
  EXPECT_EQ(Tavrix::Data().SessionSerialNumber(), 2147483647);
}

TEST_F(StartUp, TheDispatcherWaitsInRealTimeAndPassesFailuresOn) {
  Launch();
  // Game time stands still from here on, so the two-second delay can pass only if it is measured
  // in real time.
  Time::SetScale(0);
  // A failure in a call that returns a future travels to whoever asks for the result; the call
  // after it has no such taker, so its failure is logged as an error.
  std::future<bool> failing = Tavrix::Threading().ExecuteOnMainThreadAsync([] { throw std::range_error("no"); });
  Tavrix::Threading().ExecuteOnMainThread([] { throw std::runtime_error("alone"); });
  bool ran = false;
  std::future<bool> delayed = Tavrix::Threading().ExecuteOnMainThreadAsync([&] { ran = true; }, 2);
  // Changing the scene must not lose work that is still queued.
  OpenScene([] {});
  // The delay is bracketed: at 1.9 seconds the work has not run, at 2.1 it has.
  Run(1.9);
  EXPECT_FALSE(ran);
  Run(0.2);
  ASSERT_TRUE(ran);
  // Asking a future blocks the main thread, which is also the one that runs the queue, so the
  // frames have to come first.
  EXPECT_TRUE(delayed.get());
  EXPECT_THROW(failing.get(), std::range_error);
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("alone")));
}

TEST_F(StartUp, ACampaignsNameTellsItsType) {
  Launch();
  // Case does not matter. The second name contains both "iap" and "ad_roas", and the latter
  // decides. A name without a known part is Unknown, while an empty one is Organic.
  const std::pair<const char*, CampaignType> cases[] = {{"x_cpi_y", CampaignType::CPI_CPM},
                                                        {"x_iap_ad_roas_y", CampaignType::AD_ROAS},
                                                        {"x_BLD_ROAS_y", CampaignType::BLENDED},
                                                        {"spring", CampaignType::Unknown},
                                                        {"", CampaignType::Organic}};
  for (const auto& [name, type] : cases) {
    Tavrix::UA().UpdateCampaignType(Attribution{.campaign = name});
    EXPECT_EQ(Tavrix::UA().GetCampaignType(), type) << name;
  }
}

TEST_F(StartUp, AUserIdSpellsItsTimeFirst) {
  settings.device_clock = 1'469'918'176.25;
  Open();
  // The clock reads 1,469,918,176,250 ms, which the first ten characters spell in base 32; the
  // other sixteen hold the random part. That part alone tells two ids of the same moment apart.
  EXPECT_THAT(Ulid::NewUlid().ToString(), AllOf(SizeIs(26), StartsWith("01ARYZ6RZT")));
  EXPECT_NE(Ulid::NewUlid().ToString(), Ulid::NewUlid().ToString());
  Ulid highest;
  highest.bytes.fill(255);
  // The 26 characters have room for 130 bits but an id has 128, so the first character carries
  // three bits and never exceeds 7.
  EXPECT_EQ(highest.ToString(), "7" + std::string(25, 'Z'));
}

TEST(AppSettings, BuildToolsGetTheNetworksOfBothStores) {
  AppRegistrySettings settings;
  settings.config.android.googlePlay.mediations = {{"a", "both", "2"}, {"b", "", "3"}};
  // With the iOS list still empty the call throws rather than return half a result.
  EXPECT_THROW(TavrixSettingsExtensions::GetMediationDictionaryFromSettings(settings), std::runtime_error);
  settings.config.ios.mediations = {{"a", "both", "1"}, {"c", "one", "4"}};
  // "both" is listed with "2" for Android and "1" for iOS, and "2" is kept. The entry with an
  // empty middle field is left out.
  EXPECT_THAT(TavrixSettingsExtensions::GetMediationDictionaryFromSettings(settings),
              ElementsAre(Pair("both", "2"), Pair("one", "4")));
  EXPECT_EQ(AppRegistrySettingsResolver::DecodeBase64("Q2Fmw6kgPz4="), "Café ?>");
}

}  // namespace
}  // namespace bedside

/// The partner bridge: its events, its settings file, the offline time and the localised texts.
#include "engine/io/files.h"
#include "engine/io/preferences.h"
#include "engine/ui/theme.h"
#include "kit/partner/localized_text.h"
#include "kit/partner/playvorn.h"
#include "kit_test.h"

namespace bedside {
namespace {

using namespace ::testing;
using Partner = KitTest;

// The first launch stores level 12 and stage 3. In the second, the early start of level 1 is
// neither sent nor stored, so the income event still carries 12 and 3.
TEST_F(Partner, EventsCarryTheLevelLastStartedAndEarlyOnesAreDropped) {
  Launch();
  Playvorn::LevelStart(12);
  Playvorn::StageStart(12, 3);

  Open();
  Playvorn::LevelStart(1);  // Before the settings file is read, which this must not replace.
  ASSERT_TRUE(RunUntil(Tavrix::Initialized));
  Playvorn::SoftIncome(5, 70, R"(the "big" \ shop)");
  EXPECT_THAT(PartnerEvents("level_start"), IsEmpty());
  const Json income = PartnerEvents("soft_income").at(0);
  EXPECT_THAT(income, HasMembers(R"({level:12, stage:3, source:"Organic", fps:""})"));
  EXPECT_EQ(income["context"], R"({"amount":5,"total":70,"place":"the \"big\" \\ shop"})");
}

// Starting a level closes the ping in progress, so the two seconds before it are sent as level 0
// and the next ping holds seconds of level 4 only.
TEST_F(Partner, PingsNeverMixSecondsInsideAndOutsideALevel) {
  fps = 32;
  Launch();
  Run(2);
  Playvorn::LevelStart(4);
  Run(21);
  const std::vector<Json> pings = PartnerEvents("ping");
  ASSERT_THAT(pings, ElementsAre(HasMembers(R"({level:0, fps:"[32,32]"})"), HasMembers("{level:4}")));
  // The frame rates arrive as a JSON array inside a string, so they are parsed once more.
  EXPECT_THAT(Json::Parse(pings[1]["fps"].AsText()).Items(), SizeIs(19));
}

TEST_F(Partner, TwoMinutesAwayCountAsANewStart) {
  Launch();
  // The log covers both rounds. After 119 seconds there is still only the launch's own start, and
  // 120 seconds, the limit itself, adds the second.
  for (const auto& [away, starts] : {std::pair(119, 1), std::pair(120, 2)}) {
    App().SetFocus(false);
    App().Step(away);
    App().SetFocus(true);
    EXPECT_THAT(Calls("partner", "Init"), SizeIs(starts));
    EXPECT_THAT(PartnerEvents("app_start"), SizeIs(starts));
  }
}

// The errors come about 0, 3 and 6 seconds after the first. The last is sent because the interval
// runs from the last report sent, not from the one that was dropped.
TEST_F(Partner, EngineExceptionsAreReportedAtMostEveryFiveSeconds) {
  Launch();
  for (const char* message : {"first", "too soon", "later"}) {
    Guarded("here", [&] { throw std::runtime_error(message); });
    Run(3);
  }
  TakeErrors();
  const std::vector<Json> reports = PartnerEvents("engine_exception");
  ASSERT_THAT(reports, SizeIs(2));
  EXPECT_EQ(reports[1]["context"], R"({"scene":"Test","exception":"later","stackTrace":"here"})");
}

TEST_F(Partner, TheSettingsFileSwitchesAdsOffAndABrokenOneGivesDefaults) {
  const auto file = DataDir() / "PlayvornSettings.json";
  for (const bool broken : {false, true}) {
    // The level has the wrong type in the broken file. That rejects the file as a whole, so noads
    // is lost too and the ads are back.
    WriteFileAtomically(file, broken ? R"({"noads":true,"level":[]})" : R"({"noads":true})");
    Launch();
    Run(46);
    Playvorn::ShowBanner();
    EXPECT_EQ(Playvorn::InterstitialAvailable(), broken);
    EXPECT_EQ(Calls("mediation", "SetViewVisible").size(), broken);
  }
  // A single error for both rounds, so the valid file was read without complaint.
  EXPECT_THAT(TakeErrors(), ElementsAre("Playvorn save file was invalid!"));
  EXPECT_NE(Json::Parse(*ReadFile(file))["deviceId"], "");
}

TEST_F(Partner, ConversionDataWaitsForThePlatformAndNamesTheSource) {
  Open();
  // Sent before the platform is ready, and kept until then where an early level start would be
  // dropped.
  Playvorn::SendConversionData({{"media_source", "web"}, {"adset_id", "9"}, {"adset", "red"}}, "raw");
  ASSERT_TRUE(RunUntil(Tavrix::Initialized));
  // No campaign was given, so it becomes "Unknown", and the creative is taken from adset and not
  // from adset_id.
  EXPECT_THAT(Json::Parse(PartnerEvents("conversion_data_saved").at(0)["context"].AsText()),
              HasMembers(R"({source:"web", campaign:"Unknown", creative:"red"})"));
}

TEST_F(Partner, OfflineTimeNeverRunsBackwardsAndJumpsAheadByAWeekAtMost) {
  constexpr int64_t kWeek = 7 * 24 * 3600;
  Launch();
  const int64_t first = Playvorn::GetServerTime();
  EXPECT_NEAR(first, settings.device_clock, 1);
  // The clock is set back by an hour, and the time stands still at the highest value reached.
  Restart(-3600);
  EXPECT_EQ(Playvorn::GetServerTime(), first);
  Restart(7200);  // Two hours on the device's clock since the last launch, wherever it had been set.
  EXPECT_NEAR(Playvorn::GetServerTime(), first + 7200, 1);
  // Thirty weeks count as one, and the 60 seconds of the next restart are added to that capped
  // time.
  Restart(30.0 * kWeek);
  EXPECT_NEAR(Playvorn::GetServerTime(), first + 7200 + kWeek, 1);
  Restart(60);
  EXPECT_NEAR(Playvorn::GetServerTime(), first + 7200 + kWeek + 60, 1);
}

TEST_F(Partner, AnOfflineTimeThatAnOlderVersionPinnedRunsOn) {
  Launch();
  Preferences::SetInt("standin.highest_time", std::numeric_limits<int>::max());
  Restart();
  EXPECT_EQ(Playvorn::GetServerTime(), std::numeric_limits<int>::max());
  Restart(60);
  // The sum is made in 64 bits because it no longer fits an int.
  EXPECT_NEAR(Playvorn::GetServerTime(), int64_t{std::numeric_limits<int>::max()} + 60, 1);
}

TEST_F(Partner, TheRatePopUpReachesTheStore) {
  Launch();
  Playvorn::ShowRatePopup();
  Step();
  EXPECT_THAT(Calls("store_review", "LaunchReview"), SizeIs(1));
}

TEST_F(Partner, TextsComeInTheDevicesLanguageOrInEnglish) {
  Configure("{}", R"("localization":[{"code":"k","en":"{1}{1} {2} {3} {6}","hi":"hindi","zh":"chinese","ru":"врач"}])");
  const struct {
    // The Polish row falls back to English. An inserted "{1}!" is not expanded again, the absent
    // second value leaves {2} in place, and {6} stays although a sixth value is given. The second
    // row finds its text by the code alone.
    const char *name, *code, *text;
  } cases[] = {{"Polish", "pl", "{1}!{1}! {2} c {6}"},
               {"Unknown", "hi", "hindi"},
               {"ChineseTraditional", "zh", "chinese"},
               {"Russian", "ru", "врач"}};
  for (const auto& device : cases) {
    // Refers to the loop's variable, so the launch that uses it has to stay inside the loop.
    prepare = [&](StandIns& services) {
      services.device.language_name = device.name;
      services.device.language_code = device.code;
    };
    Launch();
    EXPECT_EQ(Playvorn::GetLocalizedText("k", {"{1}!", std::nullopt, "c", "d", "e", "f"}), device.text);
  }
  EXPECT_EQ(Playvorn::GetLocalizedText("missing"), "");

  // The application still runs with the last device, the Russian one, so the capitals are checked
  // on letters outside ASCII.
  ui::Text& text = ui::AddText(ui::AddScreen("Screen"), ui::Fill(), "");
  auto& localized = text.object().Add<PlayvornLocalizationText>();
  localized.key = "k";
  localized.textTransformation = PlayvornLocalizationText::TextTransformation::ToUpper;
  Step();
  EXPECT_EQ(text.text, "ВРАЧ");
}

}  // namespace
}  // namespace bedside

/// The logger, the exception reports and the stand-ins' call log.
#include "kit/logging/logger.h"
#include "kit_test.h"

namespace bedside {
namespace {

using namespace ::testing;
using Logging = KitTest;

TEST_F(Logging, AfterStartUpErrorsGoToCrashReportingAndAnalyticsButNotToTheConsole) {
  Launch();
  EXPECT_THAT(Field("crash_reporting", "SetCustomKey", "key"), IsSupersetOf({"Tavrix", "current_config", "user_id"}));
  Tavrix::Logger().LogError("Test", "plain");
  // The cause is expected first among the non-fatal records although it is logged second, so that
  // list does not follow the order of logging.
  Tavrix::Logger().LogError("Test", "caused", Failure::Of("cause"));
  Step();
  EXPECT_THAT(Field("crash_reporting", "Log", "message"),
              ElementsAre("[Test] plain", "Error [[Test] plain]", "Error [[Test] caused]"));
  EXPECT_THAT(Field("crash_reporting", "RecordNonFatal", "message"),
              ElementsAre("cause", "[Test] plain", "[Test] caused"));
  EXPECT_THAT(Events("tavrix_exception"),
              ElementsAre(HasMembers(R"({message:"[Test] plain"})"),
                          HasMembers(R"({message:"[Test] caused", cause_message:"cause"})")));
}

TEST_F(Logging, ExceptionReportsAreOffByDefault) {
  Launch();
  Log::Error("unseen");
  Step();
  TakeErrors();
  EXPECT_THAT(Calls("crash_reporting", "Call"), IsEmpty());
}

// The error from start-up is held until the kit is initialised. After that the timeout of 60
// seconds applies: 35 s is too early, 70 s is sent, and 105 s is only 35 s after the last report.
TEST_F(Logging, ReportsFromStartUpAreSentAtItsEndAndLaterOnesAreSpacedOut) {
  Configure(R"({"exceptionTracking":{"enabled":true,"timeout":60}})");
  Open();
  // Stops in the middle of start-up, when attribution has started but the kit is not yet
  // initialised.
  ASSERT_TRUE(RunUntil([this] { return !Calls("attribution", "Start").empty(); }));
  Log::Error("while starting");
  Log::Warning("only a warning");
  Step();
  EXPECT_THAT(Calls("crash_reporting", "Call"), IsEmpty());
  ASSERT_TRUE(RunUntil(Tavrix::Initialized));
  for (const char* message : {"at 35 s", "at 70 s", "at 105 s"}) {
    App().Step(35);
    Log::Error(message);
    Step();
  }
  TakeErrors();
  const std::vector<Json> calls = Calls("crash_reporting", "Call");
  ASSERT_THAT(calls, SizeIs(2));
  EXPECT_EQ(calls[0]["function"], "exceptionReceiver");
  EXPECT_THAT(calls[0]["data"], HasMembers(R"({app_id:"bedside", platform:"android", app_version:"test",
      tavrix_version:"1.5.4", message:"while starting", client_timestamp:"1800000000"})"));
  EXPECT_EQ(calls[1]["data"]["message"], "at 70 s");
}

// The failure to send is itself logged as an error. If that were reported too, it would fail
// again, so exactly two errors may appear.
TEST_F(Logging, AReportThatCannotBeSentIsNotReportedInTurn) {
  Configure(R"({"exceptionTracking":{"enabled":true,"logLevels":[0,2]}})", R"("debug":true)");
  Launch();
  Services().crash_reporting.trouble["Call"] = Trouble::Throw;
  Log::Error("the cause");
  Run(1);
  EXPECT_THAT(TakeErrors(), ElementsAre("the cause", StartsWith("[LoggerService] Error processing exception report")));
}

TEST_F(Logging, TheCallLogStaysWithinItsLimitAcrossLaunches) {
  // Each launch writes only three eighths of the limit, 21 eighths in all. The limit therefore
  // holds only if a new log counts what earlier ones left in the file.
  for (int launch = 0; launch < 7; ++launch) {
    CallLog calls(DataDir());
    for (int i = 0; i < 3; ++i) calls.Append(std::string(CallLog::kMaxBytes / 8, 'x'));
  }
  const auto file = DataDir() / CallLog::kFileName;
  EXPECT_THAT(std::filesystem::file_size(file), AllOf(Gt(0), Le(CallLog::kMaxBytes)));
  // Asking for the size throws if there is no such file, so this also checks that the full log was
  // moved aside.
  EXPECT_LE(std::filesystem::file_size(file.string() + ".old"), CallLog::kMaxBytes);
}

}  // namespace
}  // namespace bedside

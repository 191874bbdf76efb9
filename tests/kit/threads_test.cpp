/// The kit as other threads use it. The "thread" preset runs this file under ThreadSanitizer.
#include <thread>

#include "kit/analytics/analytics.h"
#include "kit/analytics/events.h"
#include "kit/logging/logger.h"
#include "kit_test.h"

namespace bedside {
namespace {

using namespace ::testing;
using Threads = KitTest;

/// Services that answer on threads of their own, as real ones do.
struct ThreadedServices : AnalyticsStandIn, AttributionStandIn {
  explicit ThreadedServices(CallLog& log) : AnalyticsStandIn(log), AttributionStandIn(log) {}

  void CheckDependencies(std::function<void(std::string)> answer) override { workers.emplace_back(answer, kAvailable); }
  void AskDeviceId(std::function<void(std::string)> answer) override { workers.emplace_back(answer, "asked"); }
  void AskEnabled(std::function<void(bool)> answer) override { std::jthread(answer, true); }
  void Start(AttributionSetup setup) override {
    workers.emplace_back(setup.session_succeeded, "from a session");
    workers.emplace_back(setup.attribution_changed, Attribution{.campaign = "x_IAP_y"});
  }

  std::vector<std::jthread> workers;
};

TEST_F(Threads, EventsAndErrorsFromManyThreadsAllArriveEachThreadsInOrder) {
  constexpr int kThreads = 4, kEventsEach = 100;
  std::shared_ptr<ThreadedServices> threaded;
  prepare = [&](StandIns& services) {
    threaded = std::make_shared<ThreadedServices>(services.log);
    ProvideService<IEventAnalytics>(threaded);
    ProvideService<IAttribution>(threaded);
  };
  Open();

  // The threads keep pace with the frames, so their events fall before, during and after start-up.
  std::atomic<int> frame = 0;
  std::vector<std::jthread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t, &frame] {
      for (int i = 0; i < kEventsEach; ++i) {
        // Relaxed, so that waiting orders nothing that the kit does not order itself.
        while (frame.load(std::memory_order_relaxed) < i) std::this_thread::yield();
        Tavrix::Analytics().TrackEvent(LevelRestartEvent{t * kEventsEach + i});
        Tavrix::Logger().LogWarning("Test", "from a thread");
        Tavrix::Logger().SetCustomKey("thread", std::to_string(t));
      }
      Tavrix::Logger().LogError("Test", "done");
    });
  }
  for (int i = 1; i <= kEventsEach; ++i) {
    Step();
    if (i == kEventsEach / 2) threaded->workers.clear();
    frame.store(i, std::memory_order_relaxed);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  threads.clear();
  threaded->workers.clear();
  Step(2);

  std::vector<int> next(kThreads);
  for (const Json& event : Events("level_restart")) {
    const auto number = static_cast<int>(event["level_num"].AsInteger());
    ASSERT_EQ(number % kEventsEach, next[number / kEventsEach]++);
  }
  EXPECT_THAT(next, Each(kEventsEach));
  EXPECT_THAT(ReportedErrors(), SizeIs(kThreads));
  EXPECT_EQ(Tavrix::Analytics().AdjustAdId(), "from a session");
}

}  // namespace
}  // namespace bedside

#include "engine/core/time.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/rooms/treatment.h"
#include "playthrough_fixture.h"

namespace bedside {
namespace {

TEST_F(PlaythroughTest, ANewPlayerHealsSoonAndOpensTheNextRoom) {
  const PlayReport report = Play({.level = 1});
  EXPECT_LT(report.first_heal_seconds.value_or(INFINITY), 90);
  ExpectExactPayments(report.purchases);
}

TEST_F(PlaythroughTest, BeingDroppedEveryFewSecondsLosesAndDoublesNothing) {
  const PlayReport report = Play({.level = 1, .seed = 2, .fps = 30, .restart_every = 7});
  EXPECT_GT(report.restarts, 10);
  ExpectExactPayments(report.purchases);
}

TEST_F(PlaythroughTest, TheGroundFloorIsFinishedDespiteRestartsLongPlaythrough) {
  ExpectAWellPacedFloor(Play({.floor = 1, .seed = 2, .fps = 30, .restart_every = 20}));
}

TEST_F(PlaythroughTest, TheGroundFloorIsFinishedAndThenRunsByItselfLongPlaythrough) {
  constexpr double kSpan = 600, kLongestVisit = 400;
  constexpr int kSpans = 6, kFewestHealsInASpan = 100;
  struct VisitClock : Component {
    void OnEnable() override { since = Time::Now(); }
    double since = 0;
  };
  ExpectAWellPacedFloor(Play({.floor = 1}));

  Playthrough run({.data_dir = folder.path(), .minutes = kSpans * kSpan / 60, .style = PlayStyle::Idle});
  int healed = 0;
  const Subscription counting = Treatment::OnPatientHealed.Subscribe([&] { ++healed; });
  for (int span = 1; span <= kSpans; ++span) {
    while (run.GameSeconds() < span * kSpan && run.Step()) {
      if (!run.IsOnAFloor()) continue;
      for (AiPatientController* patient : AiPatientCharacterSpawner::Instance()->Characters()) {
        if (!patient->object().IsActive()) continue;
        const VisitClock* clock = patient->object().Get<VisitClock>();
        ASSERT_LT(Time::Now() - (clock ? *clock : patient->object().Add<VisitClock>()).since, kLongestVisit)
            << run.Describe();
      }
    }
    RecordProperty("healed_" + std::to_string(span), healed);
    ASSERT_GE(std::exchange(healed, 0), kFewestHealsInASpan) << "span " << span << "\n" << run.Describe();
  }
  EXPECT_EQ(run.Finish().errors, 0);
}

}  // namespace
}  // namespace bedside

#include "engine/core/content_path.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "game/effects/born_child.h"
#include "game/foundation/ad_placements.h"
#include "game/patients/child_pool.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/rooms/births.h"
#include "game/rooms/treatment.h"
#include "playthrough_fixture.h"
#include "standins/stand_ins.h"

namespace bedside {
namespace {

TEST_F(PlaythroughTest, ANewPlayerHealsSoonAndOpensTheNextRoom) {
  const PlayReport report = Play({.floor = 1, .level = 1});
  EXPECT_LT(report.first_heal_seconds.value_or(INFINITY), 90);
  ExpectExactPayments(report.purchases);
}

TEST_F(PlaythroughTest, BeingDroppedEveryFewSecondsLosesAndDoublesNothing) {
  const PlayReport report = Play({.floor = 1, .level = 1, .seed = 2, .fps = 30, .restart_every = 7});
  EXPECT_GT(report.restarts, 10);
  ExpectExactPayments(report.purchases);
}

TEST_F(PlaythroughTest, AnEagerPlayerMeetsEveryRewardedPlacementLongPlaythrough) {
  using Ads = AdPlacements;
  // The roller skates' placement is the empty one; another floor's money needs another floor, and the draw
  // never shows its last-card button.
  const std::set<std::string> always{Ads::AD_REWARDED_CASH_LEVELUP,        Ads::AD_REWARDED_UPGRADE_GAMBLE,
                                     Ads::AD_SPETCIAL_UPGRADE_SPEED_BOOST, Ads::AD_SPETCIAL_UPGRADE_MAGNET,
                                     Ads::AD_REWARDED_RUSH_HOUR_BUFF,      ""};
  const std::pair<std::string, std::set<std::string>> cases[] = {
      {"", {Ads::AD_REWARDED_CASH_BAG}},
      {ReadFile(ContentPath("resources/example_config.json")).value(),
       {Ads::AD_REWARDED_CASH_UI, Ads::AD_REWARDED_CASH_LOCALUPGRADE}}};
  for (auto [config, unseen] : cases) {
    unseen.insert(always.begin(), always.end());
    const TemporaryFolder data;
    // Boosts are drawn by lot, and each must come twice, free and then for an ad, so he may have to play on for a
    // good while after the floor is finished; the loop ends as soon as he has met them all.
    for (const double minutes : {0, 150}) {
      Playthrough run({.data_dir = data.path(),
                       .floor = 1,
                       .minutes = minutes,
                       .fps = 30,
                       .style = PlayStyle::Eager,
                       .config = config});
      Service<StandIns>()->mediation.hidden.Add([&unseen = unseen](AdType type, const MediatedAd& ad) {
        if (type == AdType::Rewarded) unseen.erase(ad.placement);
      });
      while ((minutes == 0 || !unseen.empty()) && run.Step()) continue;
      const PlayReport report = run.Finish();
      EXPECT_TRUE(report.finished || minutes > 0);
      EXPECT_EQ(report.errors, 0);
    }
    EXPECT_EQ(unseen, std::set<std::string>()) << config;
  }
}

/// A floor that the bot climbs to from the ground floor, and how its run there is held.
struct Climb {
  int floor;
  /// The game is dropped and started again about every twenty seconds, on every floor of the way.
  bool dropped;
  /// Held to the floor's pace; a floor whose machines start empty after each restart is held only to its finish,
  /// its restarts and its payments.
  bool paced;
};
struct ClimbTest : PlaythroughTest, ::testing::WithParamInterface<Climb> {};
void PrintTo(const Climb& climb, std::ostream* out) {
  *out << "floor " << climb.floor << (climb.dropped ? ", dropped" : "") << (climb.paced ? ", paced" : "");
}

TEST_P(ClimbTest, TheFloorIsFinishedOnTheWayUpLongPlaythrough) {
  const auto [floor, dropped, paced] = GetParam();
  const auto options = [dropped](int goal) {
    return dropped ? PlayOptions{.floor = goal, .seed = 2, .fps = 30, .restart_every = 20} : PlayOptions{.floor = goal};
  };
  if (floor > 1) {
    ASSERT_TRUE(Play(options(floor - 1)).finished);
  }
  const PlayReport report = Play(options(floor));
  EXPECT_EQ(report.floor, floor);
  if (paced) {
    ExpectAWellPacedFloor(report);
    return;
  }
  EXPECT_GT(report.restarts, 50);
  ExpectExactPayments(report.purchases);
}

// The elevator takes the doctor up to each floor, where he keeps its pace. Machines start empty after each restart,
// which slows the surgery and the therapy floor down more than the ground floor; the children's ward is held to its
// pace even so: its zones lie off the places where the doctor works, so that a start is not cut short by a few coins
// paid into one while he serves.
INSTANTIATE_TEST_SUITE_P(Up, ClimbTest,
                         ::testing::Values(Climb{2, false, true}, Climb{3, false, true}, Climb{4, false, true},
                                           Climb{1, true, true}, Climb{2, true, false}, Climb{3, true, false},
                                           Climb{4, true, true}),
                         [](const auto& info) {
                           return "Floor" + std::to_string(info.param.floor) + (info.param.dropped ? "Dropped" : "");
                         });

/// A floor, and the first floor played on the way to it: the ground floor, or the floor itself where a developer opens
/// it because the one below does not lead there yet.
struct Finished {
  int floor, first;
};
struct FinishedFloorTest : PlaythroughTest, ::testing::WithParamInterface<Finished> {};
void PrintTo(const Finished& finished, std::ostream* out) {
  *out << "floor " << finished.floor << " from floor " << finished.first;
}

TEST_P(FinishedFloorTest, IsFinishedAndThenRunsByItselfLongPlaythrough) {
  constexpr double kSpan = 600, kLongestVisit = 400;
  constexpr int kSpans = 6, kFewestHealsInASpan = 100;
  struct VisitClock : Component {
    void OnEnable() override { since = Time::Now(); }
    double since = 0;
  };
  // A newborn, from its delivery until its mother carries it home.
  struct Birth {
    const AiPatientController* newborn;
    std::optional<MedicineType> blanket;  ///< Read while the newborn is about.
    double since;
  };
  struct BirthNote : Component {
    void OnEnable() override {
      if (births) births->push_back({object().Get<AiPatientController>(), {}, Time::Now()});
    }
    std::vector<Birth>* births = nullptr;
  };
  struct HomeNote : Component {
    void OnEnable() override { carriesChild = false; }
    bool carriesChild = false;
  };
  const auto [last, first] = GetParam();
  for (int floor = first; floor <= last; ++floor) {
    ExpectAWellPacedFloor(Play({.floor = floor, .start_floor = first > 1 ? first : 0}), first);
  }

  std::vector<Birth> births;
  Playthrough run({.data_dir = folder.path(), .minutes = kSpans * kSpan / 60, .style = PlayStyle::Idle});
  int healed = 0, reunited = 0;
  std::optional<double> watched;
  // Children, parents, mothers and newborns too; looked up once, as a search of the whole floor each frame would
  // take longer than the game.
  std::vector<const std::vector<AiPatientController*>*> pools;
  const AiBornChildCharacterSpawner* newborns = nullptr;
  const Subscription counting = Treatment::OnPatientHealed.Subscribe([&] { ++healed; });
  for (int span = 1; span <= kSpans; ++span) {
    while (run.GameSeconds() < span * kSpan && run.Step()) {
      if (!run.IsOnAFloor()) continue;
      if (!watched) {
        watched = Time::Now();
        pools.push_back(&AiPatientCharacterSpawner::Instance()->Characters());
        if (const auto* children = Find<AiChildPatientCharacterSpawner>()) pools.push_back(&children->Characters());
        if ((newborns = Find<AiBornChildCharacterSpawner>())) pools.push_back(&newborns->Newborns());
      }
      for (const std::vector<AiPatientController*>* pool : pools) {
        for (AiPatientController* patient : *pool) {
          if (!patient->object().IsActive()) continue;
          const VisitClock* clock = patient->object().Get<VisitClock>();
          const Vec3 at = patient->object().Position();
          ASSERT_LT(Time::Now() - (clock ? *clock : patient->object().Add<VisitClock>()).since, kLongestVisit)
              << "the patient at [" << at.x << ", " << at.z << "]\n"
              << run.Describe();
        }
      }
      if (!newborns) continue;
      // Every newborn meets its mother, and she carries it home: the oldest newborn in her blanket's colour is hers.
      for (AiPatientController* newborn : newborns->Newborns()) {
        if (!newborn->object().Get<BirthNote>()) {
          newborn->object().Add<BirthNote>().births = &births;
          if (newborn->object().IsActive()) births.push_back({newborn, {}, Time::Now()});
        }
      }
      for (Birth& birth : births) {
        if (!birth.blanket && birth.newborn->object().IsActive()) birth.blanket = birth.newborn->ReturnMedicineType();
      }
      for (AiPatientController* mother : AiPatientCharacterSpawner::Instance()->Characters()) {
        const ActivateChildObject* arms = mother->m_ActivateChildeObject;
        if (!mother->object().IsActive() || !arms || !arms->m_ChildObject->IsActive()) continue;
        HomeNote& note =
            mother->object().Get<HomeNote>() ? *mother->object().Get<HomeNote>() : mother->object().Add<HomeNote>();
        if (std::exchange(note.carriesChild, true)) continue;
        const MedicineType blanket = mother->ReturnChildBornMedicineType();
        const auto hers = std::ranges::find(births, std::optional(blanket), &Birth::blanket);
        if (hers == births.end()) {
          // Until then she may take home a child that was born before the watch began.
          ASSERT_LT(Time::Now() - *watched, kLongestVisit)
              << "a mother in " << NameOf(blanket) << " takes home a child never born\n"
              << run.Describe();
          continue;
        }
        births.erase(hers);
        ++reunited;
      }
      for (const Birth& birth : births) {
        ASSERT_LT(Time::Now() - birth.since, kLongestVisit)
            << "the newborn in " << (birth.blanket ? NameOf(*birth.blanket) : "no blanket") << " has no mother yet\n"
            << run.Describe();
      }
    }
    RecordProperty("healed_" + std::to_string(span), healed);
    ASSERT_GE(std::exchange(healed, 0), kFewestHealsInASpan) << "span " << span << "\n" << run.Describe();
  }
  if (newborns) {
    RecordProperty("reunited", reunited);
    EXPECT_GT(reunited, kSpans);
  }
  EXPECT_EQ(run.Finish().errors, 0);
}

INSTANTIATE_TEST_SUITE_P(UpTo, FinishedFloorTest,
                         ::testing::Values(Finished{1, 1}, Finished{2, 1}, Finished{3, 1}, Finished{4, 1}));

}  // namespace
}  // namespace bedside

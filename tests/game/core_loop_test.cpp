/*
 * Plays the core loop's floor from the examination to the pay, in short scenes and in one
 * simulated hour. The tests rely on the fixture's errands and add their own loops where chance
 * decides which patient comes next. Such loops heal whoever is not wanted, because an occupied
 * place would stop the flow of patients. The long run repeats all errands in rounds and watches
 * for stuck patients and a growing number of objects.
 */
#include "core_loop.h"

#include <map>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/currency/wallet.h"
#include "game/guidance/tutorial_steps.h"
#include "game/hud/label.h"
#include "game/items/medicine.h"
#include "game/patients/patient_pool.h"
#include "game/player/give_items.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/toilet.h"
#include "world/floor/floor_scenes.h"

namespace bedside {

namespace {

// Compared with an empty list instead of asked whether it is empty, so that a failure prints the
// entries found.
TEST_F(CoreLoopTest, TheFloorKeepsTheRules) {
  Open(18);
  EXPECT_EQ(CheckFloor(ContentNode::Load(ContentPath("../tests/floors/core_loop.yaml"))), std::vector<std::string>());
}

TEST_F(CoreLoopTest, APatientIsExaminedHealedAndPaysAndAHardOneLeavesADirtyBed) {
  Open(18);
  const int cash = Wallet().Owned(ParticleType::CASH);
  AiPatientController& first = Examine();
  Heal(The<Treatment>("medicine_1"));
  EXPECT_GE(first.ReturnCost(), 10);
  Collect(The<ClientPayMoney>("office"));
  Run(3);
  EXPECT_EQ(Wallet().Owned(ParticleType::CASH), cash + first.ReturnCost());
  Await(
      "the patient to go home", [&] { return !first.object().IsActive(); }, 60);

  AiPatientController* hard = nullptr;
  // Examines patients until a hard one comes, and keeps that one in `hard`. The others are healed
  // where they were sent, so that their places are free again for the search.
  while ((hard = &Examine())->ReturnDeseasesType() != DeseasesType::Hard) {
    Heal(*hard->ReturnPacientActivitie()->object().Get<ActivateRecept>()->m_Treatments.front());
  }
  WalkTo(Vec3(5, 0, 9));
  // It was the selected bubble before its patient lay down.
  Await("the bubble over the bed", [&] {
    const Object& bubble = hard->ReturnReceptLabel().object();
    return The<Treatment>("bed_1").IsObjectActivate() && bubble.IsActive() && bubble.LocalScale().x == 1;
  });
  Heal(The<Treatment>("bed_1"));
  EXPECT_EQ(The<ClientPayMoney>("bed_1").Total(), hard->ReturnCost());
  // A healed patient leaves the bed dirty, and it is not offered until it has been cleaned. The
  // check after Clean shows the change.
  EXPECT_FALSE(The<EmptyBed>("bed_1").IsObjectActivate());
  Clean(The<CleaningBed>("bed_1"));
  EXPECT_TRUE(The<EmptyBed>("bed_1").IsObjectActivate());
  Run(1);
  EXPECT_EQ(The<Animator>("bed_1").StateName(), "free");
}

TEST_F(CoreLoopTest, StandingBetweenTwoChairsHeHealsBothPatientsAndEachHealCounts) {
  Open(18);
  Treatment& right = The<Treatment>("medicine_1");
  Treatment& left = The<Treatment>("medicine_2");
  while (!(right.IsObjectActivate() && left.IsObjectActivate())) {
    Examine();
    // Time for the patient to walk to the place he was given, so that its treatment is open when
    // the loop looks for it.
    Run(8);
    // Whoever lies in a bed is healed there, to keep it free.
    for (Treatment* other : FindAll<Treatment>()) {
      if (other != &right && other != &left && other->IsObjectActivate()) Heal(*other);
    }
  }
  Await("both seated", [&] { return right.ReturnPacientRecept() && left.ReturnPacientRecept(); });
  EmptyHands();
  // Puts everything that both patients need straight from the pool into the doctor's hands.
  // Nothing is handed over meanwhile, so Missing stays the same while the inner loop counts: a
  // line missing 2 adds exactly 2 items.
  for (const Treatment* chair : {&right, &left}) {
    for (const MedicineRequirement& line : chair->ReturnPacientRecept()->m_Medicine) {
      for (int i = 0; i < line.Missing(); ++i) {
        Medicine& item = *MedicinePooler::Instance()->ReturnMedicine(line.m_MedicineType);
        item.object().SetActive(true);
        Stack().AddMedicine(item);
      }
    }
  }
  Run(2);  // For the bed's heal to be counted.
  int heals = 0;
  // Subscribed only after the pause, so heals made while filling the chairs are left out and
  // exactly two remain to be counted.
  const Subscription counting =
      GiveMedicineToPacientAtBad::m_CheckTaskHealPatient.Subscribe([&](PatientTreatmentType) { ++heals; });
  // The midpoint puts both chairs within reach at once, so neither heal needs another step.
  WalkTo((right.object().Position() + left.object().Position()) / 2.f);
  Await("both healed", [&] { return !right.IsObjectActivate() && !left.IsObjectActivate(); });
  Run(2);
  EXPECT_EQ(heals, 2);
}

// A floor may teach giving on a chair a second time, after its pile has long been paid onto: that lesson waits for a
// payment of its own.
TEST_F(CoreLoopTest, AGiveLessonWaitsForAHealAfterItBegins) {
  Open(18);
  auto& chair = The<PacientTreatment>("medicine_1");
  // Whoever is sent elsewhere is healed there, to keep the rest free.
  const auto seatOnTheChair = [&] {
    // Repeats until the chair has a patient ready for treatment. It is used twice: for the heal
    // before the lesson and for the one the lesson waits for.
    while (!chair.IsObjectActivate()) {
      Examine();
      Run(8);
      for (Treatment* other : FindAll<Treatment>()) {
        if (other != &chair && other->IsObjectActivate()) Heal(*other);
      }
    }
  };
  seatOnTheChair();
  Heal(chair);
  // Without an earlier payment the test would prove nothing, since a lesson that merely looks for
  // any payment would pass too.
  ASSERT_GT(chair.m_CostumerTips->Payments(), 0);
  seatOnTheChair();

  Object& spot = Object::Create("give again");
  auto& lesson = spot.Add<TutorialFirstHeal>();
  lesson.way.treatment = &chair;
  lesson.way.m_PlayerTutorial = &The<PlayerTutorial>();
  lesson.pile = chair.m_CostumerTips;
  // As the lesson asks: whether it can point yet, and once it can, whether it is done.
  Await("the way to the next heal", [&] { return lesson.IsReadyForTutorialActivation(); });
  EXPECT_FALSE(lesson.IsActionDoneByPlayer()) << "what was paid before it began";
  Heal(chair);
  EXPECT_TRUE(lesson.IsActionDoneByPlayer());
}

TEST_F(CoreLoopTest, AnHourWithNobodyStuckLongPlaythrough) {
  constexpr double kLongestVisit = 600;
  // A coarser step keeps the hour affordable: 30 frames a second still make 108,000 frames.
  fps = 30;
  Open(18);
  FixtureNamed("bed_2").SetActive(true);
  // Inactive ones are included because the lists are made once, and a bed's dirt, for one, is
  // inactive while the bed is clean.
  const auto treatments = FindAll<Treatment>(Search::IncludeInactive);
  const auto beds = FindAll<CleaningBed>(Search::IncludeInactive);
  const auto piles = FindAll<ClientPayMoney>();
  std::map<std::string, int> done;
  for (Treatment* treatment : treatments) {
    // The name is copied into the handler, which adds to the tally under the fixture that holds
    // the treatment.
    treatment->m_ActivateObjects.Add([&done, name = treatment->object().Parent()->name] { ++done[name]; });
  }
  // Patients come from a pool and are used again, so the clock restarts each time the object is
  // enabled. It measures one visit, not the object's whole life.
  struct VisitClock : Component {
    void OnEnable() override { since = Time::Now(); }
    double since = 0;
  };

  size_t settled = 0;
  while (Time::Now() < 3600 && !HasFailure()) {
    // At most three examinations a round, and none further once five seconds pass without a
    // patient who can be sent on. The other errands thus get their turn.
    for (int i = 0; i < 3 && RunUntil([&] { return CanExamine(); }, 5); ++i) Examine();
    for (Treatment* treatment : treatments) {
      if (treatment->IsObjectActivate()) Heal(*treatment);
    }
    for (CleaningBed* bed : beds) {
      if (bed->object().IsActive()) Clean(*bed);
    }
    if (The<Toilet>().IsNeededToiletPaper()) Refill(), ++done["toilet"];
    ServeReception();
    for (ClientPayMoney* pile : piles) {
      if (pile->Total() > 0) Collect(*pile);
    }
    for (AiPatientController* patient : AiPatientCharacterSpawner::Instance()->Characters()) {
      Object& object = patient->object();
      const VisitClock& clock = object.Get<VisitClock>() ? *object.Get<VisitClock>() : object.Add<VisitClock>();
      EXPECT_TRUE(!object.IsActive() || Time::Now() - clock.since < kLongestVisit)
          << "A patient is stuck in state " << static_cast<int>(patient->ReturnControllState());
    }
    // Taken once, after ten minutes, when the pools have had time to grow to their working size.
    // The check at the end allows a tenth more: 2000 objects then may be at most 2200 after the
    // hour.
    if (!settled && Time::Now() >= 600) settled = ObjectCount();
  }
  EXPECT_LE(ObjectCount(), settled * 1.1);
  // A place that was not served once is missing from the map and reads as 0, so it fails here
  // under its name.
  for (const char* place : {"medicine_1", "bed_1", "bed_2", "toilet"}) EXPECT_GE(done[place], 5) << place;
}

}  // namespace

}  // namespace bedside

/// The road of an ambulance patient, by touch and by staff.
#include <gmock/gmock.h>

#include "engine/core/content_path.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/text.h"
#include "game/currency/wallet.h"
#include "game/emergency/ambulance.h"
#include "game/emergency/emergency_doctor.h"
#include "game/emergency/emergency_tutorial.h"
#include "game/emergency/first_aid.h"
#include "game/emergency/porter.h"
#include "game/emergency/stretcher.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/upgrade_controller.h"
#include "game/guidance/draw_path.h"
#include "game/items/medicine_holder.h"
#include "game/items/medicine_manager.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/player/player_controller.h"
#include "game/player/player_hints.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/treatment.h"
#include "support/game_test.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

using Stretcher = MedicalStretcherController;
using enum MedicineType;

std::string FloorText() { return ReadFile(ContentPath("../tests/floors/emergency.yaml")).value(); }

// Plays the emergency room by steering the doctor and hiring staff as needed. Open builds the
// room, AwaitStretcher finds a patient, and Take and Deliver push him; Dock and GiveFirstAid join
// these into the usual steps. The ASSERTs in the helpers return from the helper only, so a test
// goes on after a failed one, while AwaitStretcher throws and ends it.
class EmergencyTest : public GameTest {
 protected:
  /// Everything is bought but `missing`, and nobody is hired.
  void Open(std::initializer_list<std::string> missing = {}) {
    std::string text = FloorText();
    // Without the levels nothing is for sale and all fixtures stand there from the start. They
    // must be the last section, since everything after the word goes too.
    text.erase(text.find("levels:"));
    // Turns "{id: bed_1, ..." into "{active: false, id: bed_1, ...". The comma in the search keeps
    // bed_1 from matching bed_10; an id must stand in the floor's text in just this form.
    for (const std::string& id : missing) text.insert(text.find("{id: " + id + ",") + 1, "active: false, ");
    Play(text);
    The<EmergencyTutorialManager>().UnlockObject();
    MedicineManager::Instance()->m_EmergencyDiseasies = {Andrenaline, SpecBandage, SpecialSyrup, ElectricShock};
    // No purchase can start the ambulances here, so they are started by hand, after the diseases
    // are set.
    The<AmbulanceCarManager>().ActivateInGameStart();
  }
  void Hire(std::initializer_list<const char*> ids) {
    // A worker is hired by his first upgrade.
    for (const char* id : ids) The<IWorkerStats>(id).Upgrade();
  }

  static Stretcher* Held() { return AiMedicalStretcherSpawner::Instance()->HeldByDoctor(); }
  // With `forBed` false it looks for a patient who still needs first aid, with true for one who is
  // ready for a bed. The first match is kept.
  Stretcher& AwaitStretcher(bool forBed) {
    Stretcher* found = nullptr;
    const auto waits = [&] {
      for (Stretcher* stretcher : AiMedicalStretcherSpawner::Instance()->Stretchers()) {
        if (!found && stretcher->IsPickUpOpen() && stretcher->m_HealthStage.m_Health == forBed) found = stretcher;
      }
      return found != nullptr;
    };
    if (!RunUntil(waits, 40)) throw std::runtime_error("No stretcher is waiting");
    return *found;
  }
  void Take(Stretcher& stretcher) {
    WalkTo(stretcher.Handle());
    ASSERT_TRUE(RunUntil([&] { return Held() == &stretcher; }, 2));
  }
  /// Until he has let go of it there.
  void Deliver(const Object& place) {
    // The doctor must be holding a stretcher on entry. Its object is remembered because Held()
    // turns null at the moment he lets go.
    const Object& stretcher = Held()->object();
    // The comma steers anew at every check and then yields only whether his hands are free.
    ASSERT_TRUE(RunUntil([&] { return thumb.WalkTo(stretcher, place.Position()), !Held(); }, 20));
    thumb.Lift();
  }
  // Takes whichever patient waits, so the slot named must be one that will have him.
  void Dock(const std::string& slot) {
    Take(AwaitStretcher(false));
    Deliver(FixtureNamed(slot));
    ASSERT_TRUE(RunUntil([&] { return The<DiagnozeArea>(slot).NeedsMedicine(); }, 2));
  }
  void GiveFirstAid(const std::string& slot) {
    const DiagnozeArea& area = The<DiagnozeArea>(slot);
    // Asked before the walk, since the slot decides which medicine has to be fetched.
    const MedicineType needed = area.ReturnNeededMedicineType();
    WalkTo(*DiagnozeZoneDoctorManager::Instance()->ReturnMedicinePickUpPosition(needed)->m_AiMovePosition);
    ASSERT_TRUE(
        RunUntil([&] { return The<PlayerController>().m_MedicineHolder->IsHolderHaveThisMedicine(needed); }, 3));
    WalkTo(*area.m_AiMovePosition);
    ASSERT_TRUE(area.IsMedicineUsed());
  }
  const Object& BedSide(const std::string& bed) { return *The<EmptyBed>(bed).ReturnMovePosition(); }

  /// Plays by going wherever the arrow points.
  bool FollowTheLesson(const std::function<bool()>& until) {
    const auto& lesson = The<EmergencyTutorialManager>();
    return RunUntil(
        [&] {
          if (const Object* spot = lesson.PointsAt()) {
            // The drawn path and the lesson must agree on the target.
            EXPECT_EQ(The<DrawPath>().Destination(), spot);
            // A held stretcher is what has to arrive, so it is steered instead of the doctor.
            thumb.WalkTo(Held() ? Held()->object() : Doctor(), spot->Position());
          } else {
            thumb.Lift();
          }
          return until();
        },
        90);
  }

  /// With the doctor aside, patients must be healed in every five minutes.
  void ExpectSteadyWork(int minutes) {
    Open();
    Hire({"porter", "emergency_doctor", "nurse", "cleaner", "chemist", "storeman"});
    int healed = 0;
    const Subscription counting = Treatment::OnPatientHealed.Subscribe([&] { ++healed; });
    // Inactive cars are included, as those parked now will drive later.
    const std::vector<Ambulance*> cars = FindAll<Ambulance>(Search::IncludeInactive);
    const auto crash = [&] {
      for (const Ambulance* a : cars) {
        for (const Ambulance* b : cars) {
          // Only two different cars that are both out can crash; parked ones may stand close
          // together.
          const bool both = a != b && !a->IsAmbulanceFree() && !b->IsAmbulanceFree();
          if (both && Distance(a->object(), b->object()) < Ambulance::kLength) return true;
        }
      }
      return false;
    };
    int total = 0;
    for (int minute = 0; minute < minutes; minute += 5) {
      // Runs the full five minutes unless two cars come too close, so false is the good result.
      ASSERT_FALSE(RunUntil(crash, 300));
      total += healed;
      // Reads the count and sets it back to zero for the next five minutes. An hour therefore
      // needs at least 12 × 8 = 96 healed patients, without a long standstill.
      ASSERT_GE(std::exchange(healed, 0), 8) << "at minute " << minute << "; " << The<Worker>("porter").Describe()
                                             << "; " << The<Worker>("emergency_doctor").Describe();
    }
    RecordProperty("healed", total);
    // Nobody is left lying or standing about.
    EXPECT_LE(AiMedicalStretcherSpawner::Instance()->Stretchers().size(), 6u);
    EXPECT_LE(FindAll<AiPatientController>().size(), 10u);
    for (const DiagnozeArea* area : DiagnozeZoneDoctorManager::Instance()->m_DiagnozeAreaList) {
      // Money on every pile shows that no slot was left out.
      EXPECT_GT(area->m_ClientPayMoney->Total(), 0) << area->object().Path();
    }
  }
};

TEST_F(EmergencyTest, ItsFloorKeepsTheRules) {
  Start();
  using testing::HasSubstr;
  // Its table is only a slice of the first floor's.
  const auto ofTheWholeTable = testing::AnyOf(HasSubstr("price list"), HasSubstr("four unlocks"));
  std::string text = FloorText();
  // Complaints of these two kinds are allowed, and any other fails.
  EXPECT_THAT(CheckFloor(ContentNode::Parse(text)), testing::Each(ofTheWholeTable));
  const std::string lesson = "await: emergency_lesson";
  // Moves the lesson to directly after orange_1, which the check must report as the wrong order.
  text.insert(text.find(lesson) + lesson.size(), ", after: orange_1");
  EXPECT_THAT(CheckFloor(ContentNode::Parse(text)), testing::Contains(HasSubstr("comes after the ambulance")));
}

TEST_F(EmergencyTest, APatientGoesFromTheAmbulanceThroughFirstAidAndABedHome) {
  Open({"orange_2", "purple_2"});
  MedicineManager::Instance()->m_EmergencyDiseasies = {SpecBandage, SpecialSyrup};
  Stretcher& stretcher = AwaitStretcher(false);
  // Remembered now, because the patient leaves the stretcher and is followed on foot later.
  const AiPatientController& patient = *stretcher.m_AiPatientActivitie->ReturnAiController();
  Take(stretcher);

  // Neither a slot of the other colour nor a bed will have him yet.
  ASSERT_TRUE(RunUntil([&] { return thumb.WalkTo(stretcher.object(), FixtureNamed("purple_1").Position()); }));
  ASSERT_TRUE(RunUntil([&] { return thumb.WalkTo(stretcher.object(), BedSide("bed_3").Position()); }));
  Run(2);
  // Two seconds beside the bed are enough to be let in if the rules allowed it.
  ASSERT_EQ(Held(), &stretcher);
  EXPECT_TRUE(The<PlayerHints>().IsShown());
  EXPECT_EQ(The<PlayerHints>().m_Text->text, "NEED FIRST AID");

  Deliver(*stretcher.Destination());
  Run(1.1);
  EXPECT_FALSE(The<PlayerHints>().IsShown());
  GiveFirstAid("orange_1");
  WalkTo({12.5f, 0, 6});
  const int cash = Wallet().ReturnMoney();
  Take(AwaitStretcher(true));
  Deliver(BedSide("bed_2"));
  // Some of the 16 may have been picked up in passing, so the pile and the gain in the wallet are
  // added together.
  EXPECT_EQ(The<ClientPayMoney>("orange_1").Total() + Wallet().ReturnMoney() - cash, 16);

  WalkTo(*The<MedicineStackHolder>("pills").m_AiNursesMovePosition);
  Run(2);
  // Once in bed he no longer belongs to the stretcher.
  EXPECT_FALSE(stretcher.m_AiPatientActivitie->ReturnAiController() == &patient);
  WalkTo(BedSide("bed_2"));
  ASSERT_TRUE(RunUntil([&] { return patient.ReturnIsleavingGym(); }));
  ASSERT_TRUE(RunUntil([&] { return !patient.object().IsActive(); }, 40));
  EXPECT_LT(Distance(patient.object(), *The<AmbulanceCarManager>().m_LeavePosition), 0.2f);
}

TEST_F(EmergencyTest, PushingIntoWallsNeverPutsTheDoctorBehindOne) {
  Open();
  Take(AwaitStretcher(false));
  Run(0.5);
  for (int turn = 0; turn < 40 && Held(); ++turn) {
    // Steps of 137 degrees give 40 different headings all round the circle, so walls are met at
    // many angles.
    const Vec3 direction = Yaw(static_cast<float>(turn * 137)) * kForward + kRight * 0.2f;
    for (int frame = 0; frame < 50 && Held(); ++frame) {
      thumb.Steer(direction);
      Step();
      // Checked after every frame, since a slip through a wall could be undone by the next turn.
      ASSERT_TRUE(Navigation::Mesh().Sample(Doctor().Position(), 0.35f)) << "in turn " << turn;
    }
  }
}

TEST_F(EmergencyTest, AStretcherWaitsForABedAndPaysWhatWasWonWhileItsSlotWasEmpty) {
  // One slot and no bed at all: the treated patient must stay where he is.
  Open({"orange_2", "purple_1", "purple_2", "bed_1", "bed_2", "bed_3"});
  MedicineManager::Instance()->m_EmergencyDiseasies = {Andrenaline};
  Hire({"porter", "emergency_doctor"});
  const ClientPayMoney& pile = The<ClientPayMoney>("orange_1");
  ASSERT_TRUE(RunUntil([&] { return pile.Total() == 12; }, 60));
  Run(20);
  EXPECT_THAT(The<Worker>("porter").Describe(), testing::HasSubstr("waiting for a stretcher"));

  FixtureNamed("bed_1").SetActive(true);
  ASSERT_TRUE(RunUntil([&] { return The<DiagnozeEmptyArea>("orange_1").object().IsActive(); }));
  // Raised while the slot stands empty. The next treatment must pay the new 15 on top of the first
  // 12, so the pile ends at 27.
  UpgradeController::Instance()->IncreaseUpgradeLevel("adrenaline_value", false);
  EXPECT_TRUE(RunUntil([&] { return pile.Total() == 12 + 15; }, 60)) << pile.Total();
}

TEST_F(EmergencyTest, ThePorterPushesFasterInRushHour) {
  Open({"orange_2", "purple_1", "purple_2"});
  Hire({"porter"});
  ISirenaBuff& buff = The<Worker>("porter");  // before he hangs under a stretcher's handle
  const auto pushed = [] {
    for (Stretcher* stretcher : AiMedicalStretcherSpawner::Instance()->Stretchers()) {
      if (stretcher->PushedBy() == Stretcher::Pusher::Porter) return stretcher;
    }
    // The cast gives both returns the same type; a bare nullptr would not let the lambda's type be
    // deduced.
    return static_cast<Stretcher*>(nullptr);
  };
  ASSERT_TRUE(RunUntil([&] { return pushed() && pushed()->Agent().speed > 0; }, 40));
  // Starts by switching off a buff that is not on, which must leave the speed at 3. Then it rises
  // by half to 4.5 and must come back to exactly 3.
  for (const auto& [flip, speed] : {std::pair{&ISirenaBuff::DisableBuff, 3.f},
                                    {&ISirenaBuff::EnableBuff, 4.5f},
                                    {&ISirenaBuff::DisableBuff, 3.f}}) {
    (buff.*flip)();
    Step(2);  // at least one physics step, in which he works
    EXPECT_EQ(pushed()->Agent().speed, speed);
  }
}

TEST_F(EmergencyTest, AnIntroducedPatientUsesUpNoPurpleSlot) {
  // One slot of each colour is left, and both are filled before the new patient is introduced.
  Open({"orange_2", "purple_2"});
  Dock("orange_1");
  Dock("purple_1");
  GameManager::Instance()->IntriduceNewPatient(Andrenaline);
  GiveFirstAid("purple_1");
  Take(AwaitStretcher(true));
  Deliver(BedSide("bed_1"));
  // Only the purple slot has been freed, so the next stretcher must be one that can go there.
  EXPECT_NE(AwaitStretcher(false).Destination(), nullptr);
  EXPECT_TRUE(GameManager::Instance()->m_SpawnFirstPatient);
}

TEST_F(EmergencyTest, NoStretcherIsSetDownWhileOneStandsInTheBay) {
  Open();
  Stretcher& first = AwaitStretcher(false);
  // Long enough for another ambulance to come, yet no second stretcher may appear while the first
  // waits.
  Run(30);
  EXPECT_EQ(AiMedicalStretcherSpawner::Instance()->Stretchers().size(), 1u);
  Take(first);
  Deliver(*first.Destination());
  EXPECT_NE(&AwaitStretcher(false), &first);
}

TEST_F(EmergencyTest, DockingInAnotherSlotFreesTheOneThatWasKept) {
  Open({"purple_1", "purple_2"});
  Take(AwaitStretcher(false));
  // Stops new patients, who might otherwise claim the freed slot before it is checked.
  The<AmbulanceCarManager>().SetEnabled(false);
  Deliver(FixtureNamed("orange_2"));
  // orange_1 had been kept for this stretcher. Docking in orange_2 must give it back, or it would
  // stay blocked.
  EXPECT_TRUE(The<DiagnozeEmptyArea>("orange_1").ReturnIsEmptyZone());
  EXPECT_FALSE(The<DiagnozeEmptyArea>("orange_2").ReturnIsEmptyZone());
}

TEST_F(EmergencyTest, AnAmbulanceThatReturnsDuringTheLastWaitIsSentAgain) {
  // With no slots there is nobody to bring in, which leaves the cars to be driven by hand.
  Open({"orange_1", "orange_2", "purple_1", "purple_2"});
  auto& service = The<AmbulanceCarManager>();
  for (const double wait : {17., 2.}) {
    Run(wait);
    service.m_Ambulance.back()->DiActivateAmbulance();
    service.ActivateAmbulance();
    // No free ambulance means that the one just returned is out again.
    EXPECT_TRUE(RunUntil([&] { return !service.ReturnFreeAmbulance(); }, 6));
  }
}

TEST_F(EmergencyTest, AStretcherTakenOffBeforeFirstAidDocksAgain) {
  Open({"orange_2", "purple_1", "purple_2"});
  Stretcher& stretcher = AwaitStretcher(false);
  Dock("orange_1");
  // Opens the handle of a docked stretcher whose patient is still untreated. Taking it must end
  // with it docked again and the slot still occupied.
  stretcher.ActivatePickUpPosition();
  WalkTo(stretcher.Handle());
  Run(3);
  EXPECT_FALSE(Held());
  EXPECT_TRUE(The<DiagnozeArea>("orange_1").NeedsMedicine());
  EXPECT_FALSE(The<DiagnozeEmptyArea>("orange_1").ReturnIsEmptyZone());
}

TEST_F(EmergencyTest, TheDoctorKeepsHisNextStretcherWhenTheLastOneVanishes) {
  Open();
  Dock("orange_1");
  GiveFirstAid("orange_1");
  Take(AwaitStretcher(true));
  Deliver(BedSide("bed_1"));
  Stretcher& next = AwaitStretcher(false);
  // Handed over directly, without the walk, so that he holds the new stretcher before the
  // delivered one disappears.
  The<PlayerController>().ActivateMedicalStretcherController(next);
  Run(2);
  EXPECT_TRUE(Doctor().IsUnder(next.object()));
}

TEST_F(EmergencyTest, StaffGiveWayWhenTheDoctorGetsThereFirst) {
  Open({"purple_1", "purple_2", "bed_3"});
  MedicineManager::Instance()->m_EmergencyDiseasies = {Andrenaline};
  const Worker &porter = The<Worker>("porter"), &medic = The<Worker>("emergency_doctor");
  const auto is = [&](const Worker& worker, const char* doing) {
    return RunUntil([&] { return worker.Describe().find(doing) != std::string::npos; }, 40);
  };

  // The stretcher.
  Stretcher& first = AwaitStretcher(false);
  // He is already at the handle when the porter is hired, so both want the same stretcher.
  WalkTo(first.Handle());
  Hire({"porter"});
  ASSERT_TRUE(RunUntil([&] { return Held() == &first; }, 1));
  Deliver(FixtureNamed("orange_1"));
  ASSERT_TRUE(RunUntil([&] { return The<DiagnozeArea>("orange_2").NeedsMedicine(); }, 40));

  // The medicine: the medic's goes to the other patient.
  WalkTo(*The<MedicinePickUpPosition>("adrenaline").m_AiMovePosition);
  Run(1);
  WalkTo({12, 0, 8});
  Hire({"emergency_doctor"});
  ASSERT_TRUE(is(medic, "bringing"));
  WalkTo(*The<DiagnozeArea>("orange_1").m_AiMovePosition);
  Take(AwaitStretcher(true));
  EXPECT_TRUE(The<DiagnozeArea>("orange_2").IsMedicineUsed());

  // The bed: the doctor rolls through the porter's, and leaves both free to be had.
  ASSERT_TRUE(is(porter, "pushing to a bed"));
  // The porter has claimed bed_1 by now. The doctor's passing must cancel that claim without
  // leaving one of his own.
  ASSERT_TRUE(The<EmptyBed>("bed_1").IsAiComing());
  ASSERT_TRUE(RunUntil([&] {
    thumb.WalkTo(first.object(), BedSide("bed_1").Position());
    return The<EmptyBed>("bed_1").m_PlayerUsingBed;
  }));
  Step(3);
  EXPECT_FALSE(The<EmptyBed>("bed_1").IsAiComing());
  Deliver(BedSide("bed_1"));
  // The porter has to turn to the remaining bed, as bed_3 is not there.
  EXPECT_TRUE(RunUntil([&] { return !The<EmptyBed>("bed_2").IsEmpty(); }));
}

TEST_F(EmergencyTest, TheLessonLeadsAllTheWayAndSurvivesRestarts) {
  using enum EmergencyTutorialManager::TutorialStates;
  Play(FloorText());
  Wallet().AddMoneyInstantSave(20);
  for (const char* bought : {"orange_1", "ambulance"}) {
    Run(1.5);
    WalkTo(FixtureNamed(bought));
    ASSERT_TRUE(RunUntil([&] { return FixtureNamed(bought).IsActive(); })) << bought;
  }
  // Looked up at each use, because the restart replaces the object.
  const auto lesson = [&]() -> auto& { return The<EmergencyTutorialManager>(); };
  for (const auto stage : {MoveIntoDiagnozeSpot, MoveToBed}) {
    EXPECT_FALSE(FixtureNamed("adrenaline").IsActive());
    ASSERT_TRUE(FollowTheLesson([&] { return lesson().State() == stage; }));
    // The restart falls in the middle of the lesson, which must go on from there to the next
    // stage.
    if (stage == MoveIntoDiagnozeSpot) DropAndRestart();
  }

  // A purchase reported during the lesson must not move it to another stage.
  lesson().ActivatePurchare(0, false);
  Run(1);
  EXPECT_EQ(lesson().State(), MoveToBed);
  const auto& beds = PatientBedManager::Instance()->m_EmptyBedList;
  EXPECT_EQ(std::ranges::count(beds, true, &EmptyBed::IsAiComing), 1);
  // During the lesson only one bed is open to the player; all three open when it ends.
  EXPECT_EQ(std::ranges::count(beds, true, &EmptyBed::m_CanPlayerUseBed), 1);
  ASSERT_TRUE(FollowTheLesson([&] { return lesson().IsUnlcokedArea(); }));
  EXPECT_EQ(std::ranges::count(beds, true, &EmptyBed::m_CanPlayerUseBed), 3);
  EXPECT_TRUE(RunUntil([&] { return The<DrawPath>().Destination() && !The<DrawPath>().IsTutorial(); }));

  DropAndRestart();
  AwaitStretcher(false);
  EXPECT_EQ(lesson().State(), Default);
  EXPECT_TRUE(FixtureNamed("adrenaline").IsActive());
}

TEST_F(EmergencyTest, ADoctorWhoRacesThePorterAlwaysHasSomewhereToGoLongPlaythrough) {
  Open();
  Hire({"porter", "emergency_doctor", "nurse", "cleaner", "chemist", "storeman"});
  int deliveries = 0;
  for (const double end = Time::Now() + 1800; Time::Now() < end;) {
    const auto& all = AiMedicalStretcherSpawner::Instance()->Stretchers();
    const auto waiting = std::ranges::find_if(all, &Stretcher::IsPickUpOpen);
    if (Stretcher* held = Held()) {
      const auto push = [&] {
        // Asked again in each frame, because the porter may take the place that was meant for him.
        const Object* place = held->Destination();
        if (place) thumb.WalkTo(held->object(), place->Position());
        // Also stops when there is nowhere left to go. He then still holds the stretcher, and the
        // check below fails.
        return !place || Held() != held;
      };
      ASSERT_TRUE(RunUntil(push, 20));
      ASSERT_NE(Held(), held);
      ++deliveries;
    } else if (waiting != all.end()) {
      thumb.WalkTo(Doctor(), (*waiting)->Handle().Position());
    } else {
      thumb.WalkTo(Doctor(), {13, 0, 5});
    }
    Step();
  }
  // Half an hour of game time, so this asks for more than one delivery a minute despite the
  // porter.
  EXPECT_GT(deliveries, 30);
}

TEST_F(EmergencyTest, StaffKeepTheRoomGoingForAnHourLongPlaythrough) { ExpectSteadyWork(60); }

TEST_F(EmergencyTest, StaffKeepTheRoomGoingAtAnyFrameRateLongPlaythrough) {
  for (const double rate : {20, 144}) {
    SCOPED_TRACE(rate);
    // Set before the room is opened, which happens anew for each rate.
    fps = rate;
    ExpectSteadyWork(60);
  }
}

}  // namespace
}  // namespace bedside

/*
 * Runs the hospital's workers on a test floor and checks that they find work, share it out and
 * never get stuck. The short tests set up one situation through StaffTest, which hires workers,
 * fills or empties shelves and machine outputs, and replaces a nurse's patients with StagedBed
 * objects, then wait for the outcome. The long playthroughs go through RunHospital, which hires
 * everyone, counts what gets done and checks each ten-minute span by itself. Waits that run out
 * throw an error with every active worker's own description, which is the first thing to read
 * after a failure.
 */
#include <deque>
#include <map>

#include "engine/core/content_path.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/navigation/nav_agent.h"
#include "engine/ui/text.h"
#include "game/currency/wallet.h"
#include "game/foundation/upgrade_controller.h"
#include "game/hud/label.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/items/trash.h"
#include "game/machines/machine_line.h"
#include "game/machines/output_stand.h"
#include "game/machines/recipe_machine.h"
#include "game/machines/therapy_machines.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/patients/recipe_table.h"
#include "game/player/player_controller.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/office.h"
#include "game/rooms/toilet.h"
#include "game/rooms/treatment.h"
#include "game/staff/cleaner.h"
#include "game/staff/lab_worker.h"
#include "game/staff/level_bars.h"
#include "game/staff/nurse.h"
#include "game/staff/station_doctor.h"
#include "support/game_test.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

using enum MedicineType;
using Nurse = AiNurseWorkerController;
using Kind = UpgradesDatabase::UpgradeType;

std::string FloorText() { return ReadFile(ContentPath("../tests/floors/staff.yaml")).value(); }

/// A patient who is there exactly when the test says so.
struct StagedBed : IPatientTreatment {
  PatientTreatmentType ReturnTreatmentType() const override { return {}; }
  // Takes the item back into the pool at once and returns an empty tween, so no flight has to be
  // waited for.
  Tween GiveMedicineToPacient(Medicine& item) override { return item.OnMedicineReturnToPool(), Tween(); }
  void DiActivateRugPlane() override {}
  void ActivateRugPlane() override {}
  void IncreaseMedineGivedCount(MedicineType type) override {
    // The type must be in the recipe, because the result of the search is used without a check.
    ++std::ranges::find(recipe.m_Medicine, type, &MedicineRequirement::m_MedicineType)->m_MedicineGive;
  }
  Object* ReturnAiMovingPosition() const override { return side; }
  PacientTreatmentRecept* ReturnPacientRecept() const override { return &recipe; }
  bool IsPatientHealthy() const override {
    // An empty recipe counts as healthy too, as nothing in it is missing; IsObjectActivate tells
    // an empty bed from a cured patient.
    return std::ranges::all_of(recipe.m_Medicine, [](const auto& line) { return line.Missing() == 0; });
  }
  void NurseComing(bool coming) override { reserved = coming; }
  bool IsNurseComing() const override { return reserved; }
  bool IsMedicineGiving() const override { return false; }
  bool IsObjectActivate() const override { return !recipe.m_Medicine.empty(); }

  // Mutable because the interface hands out a pointer to a changeable recipe from a const method.
  mutable PacientTreatmentRecept recipe;
  Object* side = nullptr;
  bool reserved = false;
};

class StaffTest : public GameTest {
 protected:
  void Open(const std::string& floor = FloorText()) {
    // Appends to the settings, so a test that adds its own before Open must end them with a comma.
    game_config += R"("InterstitialFromLevel":1000,"StartedPackFromLevel":1000)";
    saved_before["GameManager"] = R"({"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":"60"}})";
    Play(floor);
  }

  template <class T = Carrier>
  T& Hire(const std::string& id) {
    The<T>(id).Upgrade();
    return The<T>(id);
  }

  /// The first nurse, for these beds only.
  Nurse& HireNurseFor(std::initializer_list<std::vector<MedicineRequirement>> prescriptions) {
    Nurse& nurse = Hire<Nurse>("nurse_1");
    // Drops the floor's own beds, so that only the staged ones can give her work.
    nurse.m_PacientTreatmentList.clear();
    for (const auto& lines : prescriptions) {
      StagedBed& bed = beds.emplace_back();
      bed.recipe.m_Medicine = lines;
      bed.side = &Object::Create("Bedside");
      // The beds stand side by side at z = 10, the first at x = 1, since the size already includes
      // the new bed.
      bed.side->SetPosition({static_cast<float>(beds.size()), 0, 10});
      nurse.m_PacientTreatmentList.push_back(&bed);
    }
    return nurse;
  }

  MedicineStackHolder& Shelf(const std::string& id) const { return The<MedicineStackHolder>(id); }
  // Adds or removes items until the shelf holds exactly the given count, so a test need not know
  // what was there before.
  void SetStock(const std::string& id, int count) {
    MedicineStackHolder& shelf = Shelf(id);
    while (shelf.Count() < count)
      shelf.AddMedicine(*MedicinePooler::Instance()->PopInAt(shelf.m_MedicineType, Doctor()));
    while (shelf.Count() > count) {
      Medicine& item = *shelf.MedicinePickUp();
      shelf.TakeMedicine(item);
      item.OnMedicineReturnToPool();
    }
  }
  MedicinePickUpPosition& Output(const std::string& id) const { return *The<MachineLine>(id).output; }
  void Produce(const std::string& id) {
    The<OutputStand>(id).StartSpawnMedicine();
    // Waits until the stand has no free space left, not just for the first item, so tests start
    // from a full output.
    Await([&] { return Output(id).object().IsActive() && !The<OutputStand>(id).ReturnIsFreeSpace(); });
  }
  static void Snatch(MedicinePickUpPosition& spot) {
    // Runs until there is nothing left to pick up, and so does nothing to an output that is
    // already empty.
    while (Medicine* item = spot.MedicinePickUp()) {
      spot.TakeMedicine();
      item->OnMedicineReturnToPool();
    }
  }

  static size_t Carried(const Carrier& carrier) { return carrier.m_MedicineHolder->ReturnMedicineList().size(); }
  static std::string Report() {
    std::string report;
    for (const Worker* worker : FindAll<Worker>()) report += "\n" + worker->Describe();
    return report;
  }
  void Await(const std::function<bool()>& condition, double seconds = 60) {
    // Throws where an ASSERT would leave only this helper: the exception ends the whole test, so
    // later steps do not run on a state that was never reached.
    if (!RunUntil(condition, seconds)) throw std::runtime_error("Waited in vain:" + Report());
  }

  /// Hires everyone, and checks each of `spans` stretches of ten minutes. `meanwhile` must let time pass.
  void RunHospital(int spans, const std::function<void()>& meanwhile);

  // A deque, because the nurse keeps pointers to these beds, and adding at the end of a deque does
  // not move the earlier ones.
  std::deque<StagedBed> beds;
};

// Describes an upgrade whose value grows evenly with its level. From 1 with a step of 0.25, for
// example, level 0 stands for 1 and level 1 for 1.25.
UpgradesDatabase::UpgradeData Local(Kind kind, float from, float step) {
  UpgradesDatabase::UpgradeData data;
  data.upgradeType = kind;
  data.initialValue = from;
  data.upgradeValueStep = step;
  data.maxLevel = 5;
  return data;
}

TEST_F(StaffTest, TheRulesFindEachBrokenLinkOfTheSupplyChain) {
  Open();
  EXPECT_EQ(CheckFloor(ContentNode::Parse(FloorText())), std::vector<std::string>());
  // Each row holds a piece of the sound floor, what replaces it, and words that the resulting
  // complaint must contain.
  const std::array<std::string, 3> cases[] = {
      {"[syrups, pills, good_syrups, good_pills]", "[syrups, pills, good_syrups]", "shelf of Upgraded_Pill"},
      {"machines: [pill_machine, syrup_machine, pill_upgrader,", "machines: [", "shelf of Upgraded_Pill"},
      {"from: [pill_machine, syrup_machine]", "from: [pill_machine]", "lab worker needs a source of Syrup"},
      {"from: [pill_machine, syrup_machine, ", "from: [syrup_machine, ", "warehouse worker needs a source of Pill"},
      {"item: Upgraded_Syrup}", "item: Syrup}", "one shelf of each kind"},
      {"item: Toilet_Paper}", "item: Bandage}", "stand of Toilet_Paper"},
  };
  for (const auto& [sound, broken, rule] : cases) {
    std::string text = FloorText();
    // If the floor file changes and no longer contains the piece, replace throws instead of
    // quietly checking an unbroken floor.
    text.replace(text.find(sound), sound.size(), broken);
    const std::string breaches = testing::PrintToString(CheckFloor(ContentNode::Parse(text)));
    EXPECT_NE(breaches.find(rule), std::string::npos) << rule << " is not in " << breaches;
  }
}

TEST_F(StaffTest, CardsStillCountAfterAReloadWhicheverWayTheStationsLoad) {
  Open();
  const auto cards = [] { return UpgradeController::Instance()->GetUpgradeInfos(Worker::Scope::NURSE); };
  ASSERT_FALSE(cards().empty());
  const Nurse& hired = Hire<Nurse>("nurse_1");
  for (const auto* card : cards())
    UpgradeController::Instance()->IncreaseUpgradeLevel(card->upgradeData.upgradeLabel, true);
  const float speed = The<NavAgent>("nurse_1").speed;
  EXPECT_GT(speed, 2.5f);
  EXPECT_EQ(hired.m_MedicineHolder->m_MaxMedicineHold, 3);

  Restart();
  Run(5);
  const auto loadStation = [&](const char* id) {
    // Level 0 stands for a plain speed of 2.5, so a station that loads late could wipe out what
    // the cards added.
    The<LocalWorkerUpgrade>(id).ReturniLocalUpgrade()->UpgradeWorker(Local(Kind::INCREASE_WALKSPEED, 2.5f, 1), 0);
  };
  // The first nurse gets her station's level before she starts and the second one afterwards; both
  // must end up with the speed and capacity that the cards gave.
  loadStation("nurse_1");
  for (const char* id : {"nurse_1", "nurse_2"}) The<Nurse>(id).ActivateInGameStart();
  Step(2);
  loadStation("nurse_2");
  for (const char* id : {"nurse_1", "nurse_2"}) {
    EXPECT_EQ(The<NavAgent>(id).speed, speed) << id;
    EXPECT_EQ(The<MedicineHolder>(id).m_MaxMedicineHold, 3) << id;
  }
}

TEST_F(StaffTest, ThoseHiredAtAZoneAreBackAtWorkAfterTheGameIsKilled) {
  game_config = R"("Floor1ProgressionPriceList":"{}","ActivateUpgradePanel":0,)";
  Open(FloorText() + R"(
levels:
  - entries:
      - {hire: office_doctor, price: 10, at: [7, 5]}
      - {hire: chemist_1, price: 10, at: [10, 5]}
      - {hire: cleaner, price: 900, at: [10, 2]}
)");
  // Pays for exactly the two hires at 10 each, which leaves the cleaner at 900 out of reach.
  Wallet().AddMoney(20);
  Wallet().Save();
  for (const auto& [id, zone] : {std::pair{"office_doctor", Vec3(7, 0, 5)}, {"chemist_1", Vec3(10, 0, 5)}}) {
    Run(3);
    WalkTo(zone);
    Await([this, hired = id] { return FixtureNamed(hired).IsActive(); });
  }
  DropAndRestart();
  // Being present is not enough: a patient in the treatment room and pills at the machine show
  // that both are working again.
  Await([&] { return The<Treatment>("medicine_1").IsObjectActivate() && Output("pill_machine").object().IsActive(); });
  EXPECT_FALSE(FixtureNamed("cleaner").IsActive());
}

TEST_F(StaffTest, LevelsShowWhileTheDoctorIsNearAndOnlyOfKindsThatTheWorkerTakes) {
  game_config = R"("SeparateWorkersAndPlayerUpgrades":1,)";
  Open();
  auto& cleaner = Hire<AiCleanerController>("cleaner");
  cleaner.UpgradeWorker(Local(Kind::INCREASE_WALKSPEED, 2.5f, 1), 0);
  // Level 3 would raise the capacity from 2 to 5 if the cleaner took this kind. It must stay at 2
  // and get no line on the panel.
  cleaner.UpgradeWorker(Local(Kind::INCREASE_CARRY_CAPACITY, 2, 1), 3);
  for (const int level : {0, 1}) cleaner.UpgradeWorker(Local(Kind::INCREASE_CLEAN_SPEED, 1, 0.5f), level);
  EXPECT_EQ(cleaner.m_CleaningSpeed, 1.5f);
  EXPECT_EQ(cleaner.m_MedicineHolder->m_MaxMedicineHold, 2);

  const Object& panel = cleaner.m_LocalUpgradeWorkerUI->object();
  std::vector<std::string> shown;
  for (const ui::Text* text : panel.GetAllInChildren<ui::Text>()) shown.push_back(text->text);
  // Labels count from 1: walking speed at level 0 shows LVL1 and cleaning speed at level 1 shows
  // LVL2.
  EXPECT_EQ(shown, (std::vector<std::string>{"LVL1", "LVL2"}));
  EXPECT_FALSE(panel.IsActive());
  WalkTo(Vec3(-5, 0, 12));
  EXPECT_TRUE(panel.IsActive());
  WalkTo(Vec3(0, 0, 12));
  EXPECT_FALSE(panel.IsActive());
}

TEST_F(StaffTest, RushHourDoesNotStackAndKeepsWhatWasBoughtDuringIt) {
  Open();
  auto& doctor = Hire<AiDiagnozeDoctor>("office_doctor");
  Hire("storeman");
  Run(1);
  // Calls the given method on the buffs of both workers, then returns the doctor's service speed
  // and the storeman's walking speed as one pair.
  const auto both = [&](void (ISirenaBuff::*flip)()) {
    for (const char* id : {"office_doctor", "storeman"}) (The<LocalWorkerUpgrade>(id).GetSirenaBuff()->*flip)();
    return Vec2(doctor.m_PacientServiceSpeed, The<NavAgent>("storeman").speed);
  };
  both(&ISirenaBuff::EnableBuff);
  // Switching the buff on twice must have the effect of once: 2 for the doctor and 3.75 for the
  // storeman.
  EXPECT_EQ(both(&ISirenaBuff::EnableBuff), Vec2(2, 3.75f));
  // Bought during the rush, this level must not change the current speed of 2, but it must show
  // once the buff ends, as 1.25 and not 1.
  doctor.UpgradeWorker(Local(Kind::INCREASE_WORK_SPEED, 1, 0.25f), 1);
  EXPECT_EQ(doctor.m_PacientServiceSpeed, 2);
  EXPECT_EQ(both(&ISirenaBuff::DisableBuff), Vec2(1.25f, 2.5f));
}

TEST_F(StaffTest, AChemistFeedsBothRecipesOfAMachineThatHasTwo) {
  Open(R"(floor: 1
rooms:
  - {id: hall, area: [-8, 0, 8, 12], tiles: mint}
doorways:
  - {at: [0, 0], width: 2.4}
grounds:
  - {lawn: [-30, -15, 30, 30]}
fixtures:
  - {id: doctor, prefab: doctor, at: [5, 2], facing: north}
  - {id: donuts, prefab: donut_machine, at: [0, 8]}
  - {id: bin, prefab: bin, at: [6, 6]}
  - {id: chemist, prefab: lab_worker, at: [0, 4], machines: [donuts], bin: bin}
)");
  Hire<AiMiniLabWorkerController>("chemist");
  const auto& machine = The<TwinRecipeMachine>("donuts");
  // Both outputs must hold something at the same time, so a chemist who kept to one recipe would
  // run out the 120 seconds.
  Await([&] { return machine.m_MedicineSpawner->Count() > 0 && machine.m_SecondSpawner->Count() > 0; }, 120);
}

TEST_F(StaffTest, ANurseHasAnUpgradedMedicineMade) {
  Open();
  // There is no upgraded pill in stock, only its ingredient. Nobody else is hired to restock, so
  // the empty shelf at the end shows that she used that pill.
  SetStock("pills", 1);
  SetStock("syrups", 1);
  The<RecipeMachine>("pill_upgrader").m_WorkingTime = 0.1f;  // So that it is done while she waits.
  HireNurseFor({{{Upgraded_Pill, 1}, {Syrup, 1}}});
  Await([&] { return beds[0].IsPatientHealthy(); });
  EXPECT_TRUE(Shelf("pills").IsEmpty());
}

TEST_F(StaffTest, ANursePassesOverAMachineWhoseIngredientHasNoShelfYet) {
  Open();
  FixtureNamed("pills").SetActive(false);
  SetStock("syrups", 1);
  HireNurseFor({{{Upgraded_Pill, 1}, {Syrup, 1}}});
  Await([&] { return beds[0].recipe.m_Medicine[1].Missing() == 0 && !beds[0].reserved; });
}

TEST_F(StaffTest, ANurseTurnsToTheShelfWhenTheOutputIsEmptiedBeforeSheGetsThere) {
  Open();
  Produce("pill_upgrader");
  SetStock("syrups", 1);
  Nurse& nurse = HireNurseFor({{{Upgraded_Pill, 1}, {Syrup, 1}}});
  // Waits until she is well on her way to the machine, so that the output is emptied after she has
  // chosen it.
  Await([&] { return nurse.object().Position().z > 18; });
  Snatch(Output("pill_upgrader"));
  // The shelf is filled only now; stocked from the start, it could have been her first choice.
  SetStock("good_pills", 1);
  Await([&] { return beds[0].IsPatientHealthy(); });
}

TEST_F(StaffTest, ANursesLeftoversGoToAnotherPatientThenOnAShelfThenInTheBin) {
  Open();
  Nurse& nurse = HireNurseFor({{}, {}});
  // Lets the nurse pick up two pills for the first bed, then marks both as given, as if someone
  // else had been quicker. She is left with two items that nobody needs.
  const auto fetchInVain = [&] {
    SetStock("pills", 2);
    beds[0].recipe = {{{Pill, 2}}};
    Await([&] { return Carried(nurse) == 2; });
    beds[0].recipe.m_Medicine[0].m_MedicineGive = 2;
  };
  fetchInVain();
  beds[1].recipe = {{{Pill, 1}}};
  Await([&] { return Carried(nurse) == 0; });
  EXPECT_TRUE(beds[1].IsPatientHealthy());
  // Of the two pills one went to the second patient, so one comes back to the shelf that she had
  // emptied.
  EXPECT_EQ(Shelf("pills").Count(), 1);
  EXPECT_FALSE(beds[0].reserved);

  fetchInVain();
  // Six pills leave no room on the shelf, so the bin is the only place left.
  SetStock("pills", 6);
  Await([&] { return Carried(nurse) == 0; });
  EXPECT_LT(Distance(nurse.object(), *nurse.m_TrashBox->m_AiMovePosition), 0.5f);
}

TEST_F(StaffTest, ANurseAboutToBinAnItemGivesItToThePatientInFrontOfHer) {
  Open();
  SetStock("pills", 1);
  Nurse& nurse = HireNurseFor({{{Pill, 1}}});
  Await([&] { return Carried(nurse) == 1; });
  beds[0].IncreaseMedineGivedCount(Pill);
  SetStock("pills", 6);
  Await([&] { return nurse.State() == Nurse::AiNurseStates::DropMedicine; });
  // The need comes back at the last moment, when she has already decided to drop the pill; she
  // must look again before she does.
  beds[0].recipe = {{{Pill, 1}}};
  Await([&] { return Carried(nurse) == 0; });
  EXPECT_TRUE(beds[0].IsPatientHealthy());
}

TEST_F(StaffTest, ANurseTakesHerPatientsInTurnThoughTheFirstBedFillsAgainAtOnce) {
  Open();
  Nurse& nurse = HireNurseFor({{{Pill, 1}}, {{Pill, 1}}});
  Await([&] {
    // Keeps pills in stock, so that a failure can only come from the order in which she picks her
    // patients.
    if (Shelf("pills").Count() < 2) SetStock("pills", 6);
    // The next patient lies down in the first bed as soon as she has turned from it.
    if (beds[0].IsPatientHealthy() && nurse.State() == Nurse::AiNurseStates::FindDiagnozeZone) {
      beds[0].recipe = {{{Pill, 1}}};
    }
    return beds[1].IsPatientHealthy();
  });
}

TEST_F(StaffTest, TheWarehouseWorkerServesTheEmptiestShelfAndPutsAwayWhatHeHasFirst) {
  Open();
  SetStock("pills", 3);
  Produce("pill_machine");
  Produce("syrup_machine");
  Carrier& storeman = Hire("storeman");
  storeman.m_MedicineHolder->SetMaxMedicineCapacity(3);
  // The pill shelf holds 3 and the syrup shelf none, so syrup must come first. He is stopped after
  // one item although he could carry 3.
  Await([&] { return Carried(storeman) == 1; });
  EXPECT_TRUE(storeman.m_MedicineHolder->IsHolderHaveThisMedicine(Syrup));
  Snatch(Output("syrup_machine"));
  // With the machine emptied he cannot fill his hands, so he must deliver the single syrup before
  // turning to pills, whose count is still 3.
  Await([&] { return Shelf("syrups").Count() == 1; });
  EXPECT_EQ(Shelf("pills").Count(), 3);

  Await([&] { return Shelf("pills").Count() == 6; });
  // With pills at 6 and no syrup to fetch he has nothing to do, and a label over him should tell
  // the player why.
  Await([&] { return storeman.object().GetInChildren<Label>() != nullptr; });
  EXPECT_NE(storeman.Describe().find("waiting for a machine to make Syrup"), std::string::npos);
}

TEST_F(StaffTest, ToiletsThatTheCleanerHadNoRollForAreServedOnHisNextTrip) {
  Open();
  const std::vector<Toilet*> toilets = FindAll<Toilet>();
  Carrier& cleaner = Hire("cleaner");
  for (const bool standIsEmptied : {false, true}) {
    SCOPED_TRACE(standIsEmptied ? "he finds the stand empty" : "he has two hands for three toilets");
    for (Toilet* toilet : toilets) toilet->NeedToiletPaperActivation();
    // In the second round the paper is taken away on every frame for 15 seconds, so he arrives at
    // an empty stand; the first round skips this loop.
    for (int frame = 0; standIsEmptied && frame < 15 * fps; ++frame) {
      Snatch(The<MedicinePickUpPosition>("paper"));
      Step();
    }
    EXPECT_TRUE(RunUntil([&] { return std::ranges::none_of(toilets, &Toilet::IsNeededToiletPaper); }, 60));
    // Waits for empty hands, so the second round does not begin with paper left over from the
    // first.
    Await([&] { return Carried(cleaner) == 0; });
  }
}

TEST_F(StaffTest, WorkersTakeUpWhatIsBoughtAfterThem) {
  const std::string later[] = {"pills", "pill_machine", "bed_1", "bed_2", "toilet_1", "paper"};
  std::string text = FloorText();
  for (const std::string& id : later)
    text.insert(text.find("prefab", text.find("{id: " + id + ",")), "active: false, ");
  Open(text);
  for (Worker* worker : FindAll<Worker>(Search::IncludeInactive)) worker->Upgrade();
  // Gives everyone time to look for work while these things are missing, which is when a worker
  // might settle on the wrong list.
  Run(90);
  for (const std::string& id : later) FixtureNamed(id).SetActive(true);
  Await([&] { return Shelf("pills").IsMedicine(); }, 120);
  Await([&] { return The<CleaningBed>("bed_1").IsBedClean(); }, 600);
}

void StaffTest::RunHospital(int spans, const std::function<void()>& meanwhile) {
  constexpr double kSpan = 600, kLongestVisit = 400;
  struct VisitClock : Component {
    // Starts the clock afresh each time the patient's object is enabled, so a reused patient is
    // not charged for earlier visits.
    void OnEnable() override { since = Time::Now(); }
    double since = 0;
  };
  // The game's office never prescribes these by themselves, and this floor has no ambulance to bring a ward's recipes.
  for (const MedicineType upgraded : {Upgraded_Pill, Upgraded_Syrup}) {
    The<DoctorDiagnozeManager>().m_Recep->m_PacientTreatmentRecept.push_back(
        {{{upgraded, 1}}, DeseasesType::Simple, 4});
  }
  // The callbacks below share ownership of the counts, since they stay attached after this
  // function returns.
  const auto done = std::make_shared<std::map<std::string, int>>();
  for (Treatment* place : FindAll<Treatment>(Search::IncludeInactive)) {
    place->m_HealthyPacient.Add([done](AiPatientController& patient) {
      ++(*done)["healed"];
      // Counts each kind of medicine in the healed patient's recipe, which later shows whether
      // upgraded items were really made and delivered.
      for (const auto& line : patient.ReturnRecept().m_Medicine) ++(*done)[std::string(NameOf(line.m_MedicineType))];
    });
  }
  for (Worker* worker : FindAll<Worker>(Search::IncludeInactive)) worker->Upgrade();
  for (Carrier* carrier : FindAll<Carrier>()) {
    carrier->m_MedicineHolder->m_ActiveObject.Add([done, carrier] { ++(*done)[carrier->object().name]; });
  }
  for (CleaningBed* bed : FindAll<CleaningBed>(Search::IncludeInactive)) {
    bed->m_PatientTreatment->m_ActivateObjects.Add([done] { ++(*done)["ward"]; });
  }

  for (int span = 0; span < spans; ++span) {
    // Counting from zero in each span reveals staff who worked well at first and then came to a
    // halt.
    done->clear();
    for (const double end = Time::Now() + kSpan; Time::Now() < end;) {
      meanwhile();
      for (AiPatientController* patient : AiPatientCharacterSpawner::Instance()->Characters()) {
        if (!patient->object().IsActive()) continue;
        const VisitClock* clock = patient->object().Get<VisitClock>();
        // Adds the clock when a patient is first seen active, so the visit is timed from there.
        // One of over 400 seconds means that somebody has stopped serving the patient.
        ASSERT_LT(Time::Now() - (clock ? *clock : patient->object().Add<VisitClock>()).since, kLongestVisit)
            << Report();
      }
    }
    SCOPED_TRACE("span " + std::to_string(span) + ": " + testing::PrintToString(*done) + Report());
    ASSERT_GE((*done)["healed"], 45);
    for (const char* what :
         {"Upgraded_Pill", "Upgraded_Syrup", "nurse_1", "nurse_2", "storeman", "chemist_1", "chemist_2", "cleaner"}) {
      ASSERT_GT((*done)[what], 0) << what;
    }
    ASSERT_GT((*done)["ward"], 2) << "two beds serve more than two patients only if they are cleaned";
  }
}

/// A frame rate, and how many ten-minute spans the staff are watched at it: an hour at the usual rate.
struct FrameRate {
  double fps;
  int spans;
};
void PrintTo(const FrameRate& rate, std::ostream* out) { *out << rate.fps << " frames a second"; }
class StaffFrameRateTest : public StaffTest, public ::testing::WithParamInterface<FrameRate> {};

TEST_P(StaffFrameRateTest, TheStaffRunTheHospitalLongPlaythrough) {
  // Set before Open, so the floor runs at this rate from its first frame.
  fps = GetParam().fps;
  Open();
  RunHospital(GetParam().spans, [&] { Run(5); });
}

INSTANTIATE_TEST_SUITE_P(At, StaffFrameRateTest,
                         ::testing::Values(FrameRate{60, 6}, FrameRate{20, 3}, FrameRate{144, 2}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.fps)) + "Fps"; });

TEST_F(StaffTest, TheyDoSoWhileTheDoctorTakesThingsFromUnderThemLongPlaythrough) {
  fps = 30;
  Open();
  // Everywhere the doctor can pick something up, including places that are not active yet, and the
  // bin that the lab staff use.
  std::vector<const Object*> pads{&The<Trash>("lab_bin").object()};
  for (const ItemSource* source : FindAll<ItemSource>(Search::IncludeInactive)) pads.push_back(&source->object());
  const std::vector<Treatment*> places = FindAll<Treatment>(Search::IncludeInactive);
  const MedicineHolder& hands = *The<PlayerController>().m_MedicineHolder;
  const auto stayAt = [&](const Object& pad) {
    WalkTo(pad);
    Run(1.5);
  };
  RandomStream whim;
  RunHospital(6, [&] {
    stayAt(*pads[whim.Range(0, std::ssize(pads))]);
    for (const RecipeMachine* machine : FindAll<RecipeMachine>()) {
      // Only the first item in his hands is looked at. The check for empty hands is repeated at
      // every stop, because the last one may have taken everything.
      if (!hands.IsEmpty() && machine->IsNeededIngridiant(hands.ReturnMedicineList()[0]->ReturnMedicineType())) {
        stayAt(*machine->ReturnAiMovePosition());
      }
    }
    for (const Treatment* place : places) {
      // Heads for the patients that a nurse has already claimed, so she often arrives with
      // something that is no longer needed.
      if (!hands.IsEmpty() && place->IsObjectActivate() && place->IsNurseComing()) stayAt(place->object());
    }
    // Throws the rest away, so that he can take things again on his next round.
    if (!hands.IsEmpty()) stayAt(The<Trash>("bin").object());
  });
}

}  // namespace
}  // namespace bedside

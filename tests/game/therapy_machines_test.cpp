#include "game/machines/therapy_machines.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "game/hud/recipe_label.h"
#include "game/machine_test.h"
#include "world/floor/floor.h"
#include "world/floor/floor_scenes.h"
#include "world/prefabs/machine_rules.h"
#include "world/prefabs/machines.h"

namespace bedside {
namespace {

using enum MedicineType;

struct Cycle {
  const char* prefab;
  MedicineType product;
  double start;    ///< From the last item's leaving the doctor's hands: the flight, and the clip if there is one.
  double work;     ///< Busy under the bar, and a while after it on a printer.
  double laying;   ///< From the start of the work to the first product.
  double offered;  ///< From the first product to the pick-up's showing.
};

struct TherapyMachineCycleTest : MachineTest, ::testing::WithParamInterface<Cycle> {};

TEST_P(TherapyMachineCycleTest, KeepsItsTimesThroughTwoCycles) {
  const Cycle& cycle = GetParam();
  Open(cycle.prefab);
  const size_t slots = output->m_SpawnMedicine.size();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(IsOpen());
    EXPECT_NE(Find<MedicineMakingLabel>(), nullptr);
    for (const MedicinePickUpPosition* stand : line->stands) EXPECT_TRUE(stand->m_BoxCollider->IsEnabled());

    HandOver(RecipeOf(machine->ReturnIngridientList()));
    EXPECT_NEAR(SecondsUntil([&] { return machine->IsWorking(); }), cycle.start, kSlack);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Find<MedicineMakingLabel>(), nullptr);
    for (const MedicinePickUpPosition* stand : line->stands) EXPECT_FALSE(stand->m_BoxCollider->IsEnabled());

    double worked = 0, laying = 0, offered = 0;
    const double began = Time::Now();
    SecondsUntil([&] {
      const double now = Time::Now() - began;
      if (machine->IsWorking()) worked = now;
      if (output->Count() == 0) laying = now;
      if (!IsOffered()) offered = now;
      EXPECT_FALSE(WantsAnything());
      return IsOffered() && !machine->IsWorking();
    });
    EXPECT_NEAR(worked, cycle.work, kSlack);
    EXPECT_NEAR(laying, cycle.laying, kSlack);
    EXPECT_NEAR(offered - laying, cycle.offered, kSlack);
    EXPECT_FALSE(machine->StartMachineWorking()) << "a stray clip event must not start it again";

    Run(2);
    EXPECT_EQ(machine->m_Animator->StateName(), "idle");
    const std::vector<Medicine*> taken = TakeAll();
    ASSERT_EQ(taken.size(), slots);
    for (size_t i = 0; i < slots; ++i) {
      EXPECT_EQ(taken[i]->ReturnMedicineType(), cycle.product);
      EXPECT_LT(Distance(taken[i]->object(), *output->m_SpawnMedicine[slots - 1 - i].m_SpawnLocation), 0.01f);
      taken[i]->OnMedicineReturnToPool();
    }
    EXPECT_NEAR(SecondsUntil([&] { return IsOpen(); }), tween::kPopSeconds, kSlack);
    EXPECT_FALSE(IsOffered());
    for (const MedicineAnimationList& entry : machine->m_MedicineAnimationList) {
      EXPECT_FALSE(entry.m_MedicineObject->IsActive());
    }
  }
}

// The single stands take one product a clip event, and show it after its flight; the others fill a batch.
const Cycle kCycles[] = {
    {"therapy_medicine_machine", TherapyMedicine, 1.4, 4, 2.6, 1.5},
    {"vinyl_machine", Vinyl, 1.4, 4, 2.88, 0.35},
    {"vinyl_orange_machine", VinylOrange, 1.4, 4, 2.88, 0.35},
    {"vinyl_electronic_machine", VinylBlue, 0.5, 4, 2.88, 0.35},
    {"paint_canvas_machine", PaintCanvas, 0.5, 4, 2.55, 0.4},
    {"paint_set_machine", PaintSet, 1.4, 4, 2.79, 0.35},
    {"prescription_machine", Prescription, 0.5, 4.4, 4.4, 1.3},
    {"prescription_blue_machine", PrescriptionBlue, 0.5, 4, 4, 1.3},
    {"prescription_purple_machine", PrescriptionPurple, 0.5, 4, 4, 1.3},
    {"sleeping_pill_machine", SleepingPill, 1.4, 4, 2.16, 1.6},
    {"sleeping_green_pill_machine", SleepingGreenPill, 1.4, 4, 4, 1.3},
    {"sleeping_yellow_pill_machine", SleepingYellowPill, 1.4, 4, 4, 1.3},
    {"coffee_machine", CofeCup, 0.5, 4, 2.8, 0.5},
    {"juice_machine", JuiceCup, 0.5, 4, 2.8, 0.5},
};

INSTANTIATE_TEST_SUITE_P(TherapyAndCafe, TherapyMachineCycleTest, ::testing::ValuesIn(kCycles),
                         [](const auto& info) { return std::string(info.param.prefab); });

TEST_F(MachineTest, EveryTherapyAndCafeMachineKeepsTheContentRules) {
  Start();
  for (const char* prefab : {"donut_machine", "meal_machine"}) {
    Restart();
    EXPECT_THAT(CheckFloor(ContentNode::Parse(FloorWith(prefab))), ::testing::IsEmpty()) << prefab;
  }
  for (const Cycle& cycle : kCycles) {
    Restart();
    EXPECT_THAT(CheckFloor(ContentNode::Parse(FloorWith(cycle.prefab))), ::testing::IsEmpty()) << cycle.prefab;
  }
}

TEST_F(MachineTest, TheRulesLookAtBothRecipesOfATwinMachine) {
  Open("donut_machine");
  OpenScene([] {
    Floor floor(ContentNode::Parse(FloorWith("donut_machine")));
    auto& broken = static_cast<TwinRecipeMachine&>(floor.The<RecipeMachine>());
    broken.m_SecondRecipe[0].m_IngridiantNeed = 3;
    CheckMachine(floor, broken, {"", {}, {}, {}, "", "SpawnDonut"}, floor.File());
    EXPECT_THAT(floor.Breaches(), ::testing::ElementsAre(::testing::HasSubstr("1 or 2")));
  });
}

TEST_F(MachineTest, ACupTakenDuringTheWorkOpensTheMachineOnlyWhenTheWorkEnds) {
  Open("coffee_machine");
  machine->m_WorkingTime = 8;
  HandOver({CoffeBeansIngridiant});
  SecondsUntil([&] { return IsOffered(); });
  ASSERT_TRUE(machine->IsWorking());
  TakeAll();
  SecondsUntil([&] {
    EXPECT_NE(IsOpen(), machine->IsWorking());
    return !machine->IsWorking();
  });
  EXPECT_TRUE(machine->IsNeededIngridiant(CoffeBeansIngridiant));
  HandOver({CoffeBeansIngridiant});
  SecondsUntil([&] { return IsOffered(); });
}

TEST_F(MachineTest, TheElectronicVinylMachineTakesEverythingAtOnceAndLaysItOnItsPropsInTurn) {
  Open("vinyl_electronic_machine");
  // Against the recipe's order, to show that the kind does not choose the prop.
  MedicineHolder& stack = The<MedicineHolder>("doctor");
  std::vector<Medicine*> given;
  for (MedicineType type : {VinylIngridiant2, VinylIngridiant1}) {
    stack.AddMedicine(*given.emplace_back(MedicinePooler::Instance()->PopInAt(type, Doctor())));
  }
  WalkTo(machine->object());
  const double handed = Time::Now();
  SecondsUntil([&] { return stack.IsEmpty(); });
  EXPECT_LT(Time::Now() - handed, 0.3) << "the second must not wait for the first to land";
  SecondsUntil([&] { return machine->IsWorking(); });
  for (const MedicineAnimationList& entry : machine->m_MedicineAnimationList) {
    EXPECT_TRUE(entry.m_MedicineObject->IsActive());
  }
  auto& vinyl = static_cast<VinylElectronicMachine&>(*machine);
  for (size_t i = 0; i < given.size(); ++i) {
    EXPECT_LT(Distance(given[i]->object(), *vinyl.m_LandingSpots[i]), 0.01f) << "in the order given";
  }
  SecondsUntil([&] { return IsOffered() && !machine->IsWorking(); });
  TakeAll();
  SecondsUntil([&] { return IsOpen(); });
  for (const MedicineAnimationList& entry : machine->m_MedicineAnimationList) {
    EXPECT_FALSE(entry.m_MedicineObject->IsActive());
  }
}

TEST_F(MachineTest, AColourStartsThePrescriptionMachineOnLandingAndThePrescriptionThroughItsClip) {
  Open("prescription_blue_machine");
  // The colour first: its landing finds the recipe short, and the prescription's clip starts the work.
  Give(PrescriptionBlueIngridiant);
  SecondsUntil([&] { return !machine->IsBusy(); });
  EXPECT_FALSE(machine->IsWorking());
  Give(Prescription);
  EXPECT_NEAR(SecondsUntil([&] { return machine->IsWorking(); }), 1.4, kSlack);
}

struct TwinMachineTest : MachineTest, ::testing::WithParamInterface<const char*> {
  void OpenTwin() {
    Open(GetParam());
    twin = static_cast<TwinRecipeMachine*>(machine);
    first = twin->m_FirstRecipe[0].m_IngridiantType;
    second = twin->m_SecondRecipe[0].m_IngridiantType;
    secondOutput = line->otherOutputs[0];
  }
  int ShownRecipes() const {
    return std::ranges::count_if(FindAll<MedicineMakingLabel>(),
                                 [](const MedicineMakingLabel* label) { return label->object().IsActive(); });
  }
  std::vector<Medicine*> TakeAllFrom(MedicinePickUpPosition& stand) {
    std::vector<Medicine*> taken;
    while (Medicine* item = stand.MedicinePickUp()) {
      stand.TakeMedicine();
      taken.push_back(item);
    }
    return taken;
  }

  TwinRecipeMachine* twin = nullptr;
  MedicineType first{}, second{};
  MedicinePickUpPosition* secondOutput = nullptr;
};

TEST_P(TwinMachineTest, MakesOneOfAKindForEachIngredientAndOpensOnlyForWhatIsShort) {
  OpenTwin();
  EXPECT_EQ(ShownRecipes(), 2);
  // A worker looks at both recipes in turn, and at neither while it works.
  EXPECT_EQ(&machine->ReturnIngridientList(), &twin->m_FirstRecipe);
  EXPECT_EQ(&machine->ReturnIngridientList(), &twin->m_SecondRecipe);
  EXPECT_EQ(&machine->ReturnIngridientList(), &twin->m_FirstRecipe);

  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HandOver({first});
    EXPECT_NEAR(SecondsUntil([&] { return machine->IsWorking(); }), 0.5, kSlack);
    EXPECT_EQ(ShownRecipes(), 0);
    EXPECT_FALSE(machine->IsNeededIngridiant(second));
    EXPECT_TRUE(machine->IsGivingIngridient(second));
    EXPECT_TRUE(machine->ReturnIngridientList().empty());
    EXPECT_NEAR(SecondsUntil([&] { return !machine->IsWorking(); }), machine->m_WorkingTime, kSlack);
    // Only the other recipe is short now.
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(ShownRecipes(), 1);
    EXPECT_FALSE(machine->IsNeededIngridiant(first));

    HandOver({second});
    SecondsUntil([&] { return machine->IsWorking(); });
    SecondsUntil([&] { return !machine->IsWorking(); });
    EXPECT_FALSE(IsOpen()) << "both stands hold products, so nothing is short";

    const std::vector<Medicine*> seconds = TakeAllFrom(*secondOutput);
    ASSERT_EQ(seconds.size(), 1u);
    EXPECT_EQ(seconds[0]->ReturnMedicineType(), twin->m_SecondSpawner->m_MedicineType);
    EXPECT_NEAR(SecondsUntil([&] { return IsOpen(); }), tween::kPopSeconds, kSlack);
    EXPECT_TRUE(machine->IsNeededIngridiant(second));
    EXPECT_FALSE(machine->IsNeededIngridiant(first));
    const std::vector<Medicine*> firsts = TakeAll();
    ASSERT_EQ(firsts.size(), 1u);
    EXPECT_EQ(firsts[0]->ReturnMedicineType(), output->m_MedicineType);
    Run(1);
    EXPECT_EQ(ShownRecipes(), 2);
    for (Medicine* item : {seconds[0], firsts[0]}) item->OnMedicineReturnToPool();
  }
}

TEST_P(TwinMachineTest, AStandEmptiedDuringTheWorkOpensItsRecipeWhenTheWorkEnds) {
  OpenTwin();
  HandOver({first});
  SecondsUntil([&] { return IsOffered() && !machine->IsWorking(); });
  HandOver({second});
  SecondsUntil([&] { return machine->IsWorking(); });
  TakeAll();
  Run(0.5);
  EXPECT_EQ(twin->m_FirstRecipe[0].m_IngridiantSum, 0) << "the count starts again at once";
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(ShownRecipes(), 0);
  SecondsUntil([&] { return !machine->IsWorking(); });
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(machine->IsNeededIngridiant(first));
  EXPECT_FALSE(machine->IsNeededIngridiant(second));
  EXPECT_EQ(ShownRecipes(), 1);
}

TEST_P(TwinMachineTest, ShowsBothRecipesAgainWhenSwitchedOffAndOn) {
  OpenTwin();
  FixtureNamed("line").SetActive(false);
  EXPECT_EQ(ShownRecipes(), 0);
  FixtureNamed("line").SetActive(true);
  Run(1.5);
  EXPECT_EQ(ShownRecipes(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cafe, TwinMachineTest, ::testing::Values("donut_machine", "meal_machine"));

}  // namespace
}  // namespace bedside

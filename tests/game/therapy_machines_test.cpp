/*
 * Plays single machines through their whole cycle, from handing over ingredients through the work
 * to taking the products, and checks timing, props and labels on the way. The first tests each
 * open one machine for something particular to it. TwinMachineTest then runs the same checks on
 * every machine named at the end of the file, each of which has two recipes and a stand of
 * products for each. A recipe there is short, and so asks for its ingredient, only while its own
 * stand is empty and the machine is at rest.
 */
#include "game/machines/therapy_machines.h"

#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "game/hud/recipe_label.h"
#include "game/machine_test.h"
#include "world/floor/floor.h"
#include "world/floor/floor_scenes.h"
#include "world/prefabs/machine_rules.h"
#include "world/prefabs/machines.h"

namespace bedside {
namespace {

using enum MedicineType;

TEST_F(MachineTest, TheRulesLookAtBothRecipesOfATwinMachine) {
  Open("donut_machine");
  OpenScene([] {
    Floor floor(ContentNode::Parse(FloorWith("donut_machine")));
    auto& broken = static_cast<TwinRecipeMachine&>(floor.The<RecipeMachine>());
    // Only the second recipe is spoilt, here and in the next statement, so a rule that looked at
    // the first alone would report nothing.
    broken.m_SecondRecipe[0].m_IngridiantNeed = 3;
    std::erase_if(broken.m_MedicineAnimationList, [&](const MedicineAnimationList& entry) {
      return entry.m_MedicineType == broken.m_SecondRecipe[0].m_IngridiantType;
    });
    CheckMachine(floor, broken, {"", {}, {}, {}, "", "SpawnDonut"}, floor.File());
    // ElementsAre wants exactly these two breaches in this order: a further one fails the test
    // too.
    EXPECT_THAT(floor.Breaches(),
                ::testing::ElementsAre(::testing::HasSubstr("1 or 2"), ::testing::HasSubstr("has a prop")));
  });
}

TEST_F(MachineTest, TheSleepingPillMachinesWaterDrainsToTheEndBeforeItGoes) {
  Open("sleeping_pill_machine");
  const Model& model = *machine->m_Animator->object().Get<Model>();
  EXPECT_FALSE(model.IsBoneShown("water"));
  HandOver(RecipeOf(machine->ReturnIngridientList()));
  // The bone starts hidden, so the water has to be seen well filled first; otherwise the wait
  // below would end at once.
  SecondsUntil([&] { return model.IsBoneShown("water") && model.liquid_level > 0.8f; });
  // Below zero means not gone yet. A level of exactly 0 still ends the wait, and then fails the
  // check for 0.1.
  float goneAt = -1;
  SecondsUntil([&] {
    if (!model.IsBoneShown("water")) goneAt = model.liquid_level;
    return goneAt >= 0;
  });
  EXPECT_NEAR(goneAt, 0.1f, 0.01f);
}

TEST_F(MachineTest, TheElectronicVinylMachineTakesEverythingAtOnceAndLaysItOnItsPropsInTurn) {
  Open("vinyl_electronic_machine");
  // Against the recipe's order, to show that the kind does not choose the prop.
  MedicineHolder& stack = The<MedicineHolder>("doctor");
  // Keeps the items in the order given, since the stack is empty by the time their places are
  // checked.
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
    // Spot i belongs to the i-th item given: VinylIngridiant2 lies on spot 0 although the recipe
    // names it later.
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

// The parameter is the machine's name. OpenTwin must come first in each test, as the pointers are
// null until then.
struct TwinMachineTest : MachineTest, ::testing::WithParamInterface<const char*> {
  void OpenTwin() {
    Open(GetParam());
    // Unchecked cast: only machines with two recipes may be listed in the suite below.
    twin = static_cast<TwinRecipeMachine*>(machine);
    first = twin->m_FirstRecipe[0].m_IngridiantType;
    second = twin->m_SecondRecipe[0].m_IngridiantType;
    secondOutput = line->otherOutputs[0];
  }
  // One label for each recipe that is asking: 2 at rest with empty stands, 1 when one stand is
  // full, 0 during the work.
  int ShownRecipes() const {
    return std::ranges::count_if(FindAll<MedicineMakingLabel>(),
                                 [](const MedicineMakingLabel* label) { return label->object().IsActive(); });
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
  // Each call moves on to the other recipe, so the order of these three matters. The addresses are
  // compared, so it must be the machine's own list and not a copy.
  EXPECT_EQ(&machine->ReturnIngridientList(), &twin->m_SecondRecipe);
  EXPECT_EQ(&machine->ReturnIngridientList(), &twin->m_FirstRecipe);

  // The second round shows that a full cycle leaves the machine as it found it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HandOver({first});
    EXPECT_NEAR(SecondsUntil([&] { return machine->IsWorking(); }), 0.5, kSlack);
    EXPECT_EQ(ShownRecipes(), 0);
    EXPECT_FALSE(machine->IsNeededIngridiant(second));
    // The two questions differ: during the work the machine wants nothing, yet the second kind is
    // still one that it takes.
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

    // Only the second stand is emptied, so only the second recipe may open again, while the first
    // product still blocks its own.
    const std::vector<Medicine*> seconds = TakeAll(secondOutput);
    ASSERT_EQ(seconds.size(), 1u);
    EXPECT_EQ(seconds[0]->ReturnMedicineType(), twin->m_SecondSpawner->m_MedicineType);
    EXPECT_NEAR(SecondsUntil([&] { return IsOpen(); }), tween::kPopSeconds, kSlack);
    EXPECT_TRUE(machine->IsNeededIngridiant(second));
    EXPECT_FALSE(machine->IsNeededIngridiant(first));
    const std::vector<Medicine*> firsts = TakeAll();
    ASSERT_EQ(firsts.size(), 1u);
    EXPECT_EQ(firsts[0]->ReturnMedicineType(), output->m_MedicineType);
    // Time for both labels to be back before they are counted.
    Run(1);
    EXPECT_EQ(ShownRecipes(), 2);
    // The products are put back by hand, so that the next round does not start with them still
    // about.
    for (Medicine* item : {seconds[0], firsts[0]}) item->OnMedicineReturnToPool();
  }
}

TEST_P(TwinMachineTest, AStandEmptiedDuringTheWorkOpensItsRecipeWhenTheWorkEnds) {
  OpenTwin();
  HandOver({first});
  // Waits for the first product to be on its stand with the machine at rest, so that the work that
  // follows is the second recipe's alone.
  SecondsUntil([&] { return IsOffered() && !machine->IsWorking(); });
  HandOver({second});
  SecondsUntil([&] { return machine->IsWorking(); });
  // Empties the first stand in the middle of the second recipe's work. The count drops to 0
  // straight away, but the label and the opening wait for the work to end.
  TakeAll();
  Run(0.5);
  EXPECT_EQ(twin->m_FirstRecipe[0].m_IngridiantSum, 0) << "the count starts again at once";
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(ShownRecipes(), 0);
  SecondsUntil([&] { return !machine->IsWorking(); });
  EXPECT_TRUE(IsOpen());
  EXPECT_TRUE(machine->IsNeededIngridiant(first));
  // The second product has just been made and nobody has taken it.
  EXPECT_FALSE(machine->IsNeededIngridiant(second));
  EXPECT_EQ(ShownRecipes(), 1);
}

TEST_P(TwinMachineTest, ShowsBothRecipesAgainWhenSwitchedOffAndOn) {
  OpenTwin();
  // Switches off the whole line that the machine stands in, not just the machine.
  FixtureNamed("line").SetActive(false);
  EXPECT_EQ(ShownRecipes(), 0);
  FixtureNamed("line").SetActive(true);
  Run(1.5);
  EXPECT_EQ(ShownRecipes(), 2);
}

// Three tests for two machines make six runs.
INSTANTIATE_TEST_SUITE_P(Cafe, TwinMachineTest, ::testing::Values("donut_machine", "meal_machine"));

}  // namespace
}  // namespace bedside

#include "world/prefabs/machines.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/effects/drop_in.h"
#include "game/foundation/upgrade_controller.h"
#include "game/hud/recipe_label.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/machine_test.h"
#include "game/machines/ingredient_drop.h"
#include "support/game_test.h"
#include "world/floor/floor.h"
#include "world/floor/floor_scenes.h"
#include "world/prefabs/machine_rules.h"

namespace bedside {
namespace {

using enum MedicineType;

struct Cycle {
  const char* prefab;
  MedicineType product;
  double start;   ///< From the last give: the flight, and the clip if there is one.
  double laying;  ///< From the start of the work.
  double reopen;  ///< From the last take.
};

struct MachineCycleTest : MachineTest, ::testing::WithParamInterface<Cycle> {};

TEST_P(MachineCycleTest, KeepsItsTimesThroughTwoCycles) {
  const Cycle& cycle = GetParam();
  Open(cycle.prefab);
  const size_t batch = output->m_SpawnMedicine.size();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(IsOpen());
    EXPECT_NE(Find<MedicineMakingLabel>(), nullptr);
    for (const MedicinePickUpPosition* stand : line->stands) EXPECT_TRUE(stand->m_BoxCollider->IsEnabled());

    GiveRecipe();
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
    EXPECT_NEAR(worked, machine->m_WorkingTime, kSlack);
    EXPECT_NEAR(laying, cycle.laying, kSlack);
    EXPECT_NEAR(offered - laying, batch * output->m_SpawnTime + output->m_MoveTime, kSlack);
    EXPECT_FALSE(machine->StartMachineWorking()) << "a stray clip event must not start it again";

    Run(2);
    EXPECT_EQ(machine->m_Animator->StateName(), "idle");
    for (const MedicineAnimationList& entry : machine->m_MedicineAnimationList) {
      EXPECT_FALSE(entry.m_MedicineObject->IsActive());
    }
    const std::vector<Medicine*> taken = TakeAll();
    ASSERT_EQ(taken.size(), batch);
    for (size_t i = 0; i < batch; ++i) {
      EXPECT_EQ(taken[i]->ReturnMedicineType(), cycle.product);
      EXPECT_LT(Distance(taken[i]->object(), *output->m_SpawnMedicine[batch - 1 - i].m_SpawnLocation), 0.01f);
      taken[i]->OnMedicineReturnToPool();
    }
    EXPECT_NEAR(SecondsUntil([&] { return IsOpen(); }), cycle.reopen, kSlack);
    EXPECT_FALSE(IsOffered());
  }
}

const Cycle kCycles[] = {
    {"pill_machine", Pill, 1.4, 2.4, 0.3},
    {"syrup_machine", Syrup, 1.5, 3, 0.3},
    {"bandage_machine", Bandage, 0.5, 2.4, 0.3},
    {"syringe_machine", Syringe, 1.4, 2.4, 0.3},
    {"pill_upgrade_machine", Upgraded_Pill, 0.5, 4, 0.8},
    {"syrup_upgrade_machine", Upgraded_Syrup, 0.5, 4, 0.8},
    {"bandage_upgrade_machine", Upgraded_Bandage, 0.5, 4, 0.8},
    {"syringe_upgrade_machine", Upgraded_Syringe, 0.5, 4, 0.8},
};

INSTANTIATE_TEST_SUITE_P(Ward, MachineCycleTest, ::testing::ValuesIn(kCycles),
                         [](const auto& info) { return std::string(info.param.prefab); });

TEST_F(MachineTest, ABoughtMachineIsFedAndEmptiedByTouch) {
  Open("pill_machine", false);
  EXPECT_EQ(Find<MedicineMakingLabel>(), nullptr);
  DropIn(FixtureNamed("line"), {.delay = 1});
  Run(3);
  EXPECT_LT(Distance(The<MedicineMakingLabel>().object(), *machine->m_ReceptIngridiantLabelPosition), 0.01f);

  int handedOver = 0;
  const Subscription task = DropIgridiantsIntoMachine::m_CheckMedicineMakingTask.Subscribe([&] { ++handedOver; });
  const MedicineHolder& stack = The<MedicineHolder>("doctor");
  for (int round = 1; round <= 2; ++round) {
    for (const MedicinePickUpPosition* stand : line->stands) {
      WalkTo(stand->object());
      SecondsUntil([&] { return !stack.IsEmpty(); });
      WalkTo(machine->object());
      SecondsUntil([&] { return stack.IsEmpty(); });
    }
    for (int load = 0; load < 2; ++load) {
      WalkTo(line->output->object());
      SecondsUntil([&] { return stack.ReturnMedicineList().size() == 3; });
      EXPECT_TRUE(stack.IsHolderHaveThisMedicine(Pill));
      WalkTo(The<RugPlane>("bin").object());
      SecondsUntil([&] { return stack.IsEmpty(); });
    }
    EXPECT_EQ(handedOver, 2 * round);
  }
}

TEST_F(MachineTest, TheDoctorHandsOverOneNeededItemAndKeepsTheRest) {
  Open("pill_upgrade_machine");
  MedicineHolder& stack = The<MedicineHolder>("doctor");
  for (MedicineType type : {Syrup, Pill, Pill}) stack.AddMedicine(*MedicinePooler::Instance()->PopInAt(type, Doctor()));
  WalkTo(machine->object());
  SecondsUntil([&] { return IsOffered(); });
  ASSERT_EQ(stack.ReturnMedicineList().size(), 2u);
  EXPECT_TRUE(stack.IsHolderHaveThisMedicine(Syrup));
}

TEST_F(MachineTest, TakesOneAtATimeEvenBeforeItHasLabels) {
  Open("pill_machine", false);
  machine->m_IngridiantNeed[1].m_IngridiantNeed = 2;
  FixtureNamed("line").SetActive(true);
  Give(Pill_BottleIgridiant);
  EXPECT_FALSE(machine->IsNeededIngridiant(Pill_BagIgridiant));
  EXPECT_TRUE(machine->IsGivingIngridient(Pill_BottleIgridiant));
  EXPECT_FALSE(machine->IsGivingIngridient(Syrup));
  EXPECT_TRUE(line->stands[1]->m_BoxCollider->IsEnabled());

  GiveRecipe();
  SecondsUntil([&] { return IsOffered(); });
}

TEST_F(MachineTest, ARearmDuringTheWorkWaitsForItsEnd) {
  Open("bandage_machine");
  machine->m_WorkingTime = 8;
  GiveRecipe();
  SecondsUntil([&] { return IsOffered(); });
  TakeAll();
  SecondsUntil([&] {
    EXPECT_NE(IsOpen(), machine->IsWorking());
    return !machine->IsWorking();
  });
  GiveRecipe();
  SecondsUntil([&] { return IsOffered(); });
}

TEST_F(MachineTest, OpensAgainWhenEmptiedJustBeforeItsPickUpShows) {
  Open("pill_upgrade_machine");
  GiveRecipe();
  SecondsUntil([&] { return !output->ReturnIsFreeSpace(); });
  Run(output->m_SpawnTime + output->m_MoveTime / 2);
  ASSERT_FALSE(IsOffered());
  TakeAll();
  SecondsUntil([&] { return IsOpen(); });
  EXPECT_FALSE(IsOffered());
}

TEST_F(MachineTest, AnUpgradeShortensTheWorkUnderWayAndOutlastsARestart) {
  Open("pill_machine");
  GiveRecipe();
  SecondsUntil([&] { return machine->IsWorking(); });
  Run(1);
  for (int i = 0; i < 5; ++i) UpgradeController::Instance()->IncreaseUpgradeLevel("pill_machine_speed", true);
  UpgradeController::Instance()->IncreaseUpgradeLevel("syrup_machine_speed", true);
  EXPECT_NEAR(SecondsUntil([&] { return !machine->IsWorking(); }), 1, kSlack);
  // The bar was quicker than the clip, which must still lay the batch.
  SecondsUntil([&] { return IsOffered(); });

  Restart();
  EXPECT_FLOAT_EQ(The<RecipeMachine>().m_WorkingTime, 2);
  EXPECT_FLOAT_EQ(The<RecipeMachine>().m_Animator->GetFloat("WorkingSpeed"), 1.5f);
}

TEST_F(MachineTest, EveryMachineKeepsTheContentRules) {
  Start();
  for (const Cycle& cycle : kCycles) {
    Restart();
    EXPECT_THAT(CheckFloor(ContentNode::Parse(FloorWith(cycle.prefab))), ::testing::IsEmpty());
  }
}

TEST_F(MachineTest, TheRulesFindWhatWouldStallAMachine) {
  using ::testing::HasSubstr;
  Open("pill_machine");
  OpenScene([] {
    Floor floor(ContentNode::Parse(FloorWith("pill_machine")));
    RecipeMachine& broken = floor.The<RecipeMachine>();
    broken.m_IngridiantNeed[0].m_IngridiantNeed = 3;
    broken.m_MedicineAnimationList[1].m_AnimationName = "Misspelt";
    broken.m_WorkingTime = 2;
    CheckMachine(floor, broken, {"", {}, {}, {}, "CheckIfCanStartMakeMedicine", "SpawnMedicine"}, floor.File());
    EXPECT_THAT(floor.Breaches(),
                ::testing::ElementsAre(HasSubstr("1 or 2"), HasSubstr("one start check"),
                                       HasSubstr("starts at the working time"), HasSubstr("before the work ends")));
  });
}

}  // namespace
}  // namespace bedside

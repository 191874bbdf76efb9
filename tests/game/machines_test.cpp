#include "world/prefabs/machines.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "game/effects/drop_in.h"
#include "game/foundation/upgrade_controller.h"
#include "game/hud/recipe_label.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/machines/ingredient_drop.h"
#include "support/game_test.h"
#include "world/floor/floor.h"
#include "world/floor/floor_scenes.h"
#include "world/prefabs/machine_rules.h"

namespace bedside {
namespace {

using enum MedicineType;

/// Each wait in a chain may end up to a frame late.
constexpr double kSlack = 0.15;

/// `more` adds fixtures, such as a machine's partner.
std::string FloorWith(const std::string& prefab, bool active = true, const std::string& more = "") {
  return fmt::format(
      R"(
floor: 1
rooms:
  - {{id: room, area: [-8, -8, 8, 8], tiles: mint}}
fixtures:
  - {{id: doctor, prefab: doctor, at: [0, -4]}}
  - {{id: line, prefab: {}, at: [0, 2], active: {}{}}}
  - {{id: bin, prefab: bin, at: [5, 2]}}
{})",
      prefab, active, more.empty() ? "" : ", pair: partner",
      more.empty() ? "" : fmt::format("  - {{id: partner, prefab: {}, at: [0, 6], pair: line}}\n", more));
}

struct MachineTest : GameTest {
  void Open(const std::string& prefab, bool active = true, const std::string& partner = "") {
    Play(FloorWith(prefab, active, partner));
    line = &The<MachineLine>("line");
    machine = line->machine;
    output = machine->m_MedicineSpawner;
    Run(1.5);
  }

  /// As a worker does it.
  void Give(MedicineType type) {
    ASSERT_TRUE(machine->IsNeededIngridiant(type)) << NameOf(type);
    machine->GiveIngridiant(*MedicinePooler::Instance()->PopInAt(type, Doctor()));
  }
  void GiveRecipe() {
    for (const IgridiantNeeded& need : machine->ReturnIngridientList()) {
      SecondsUntil([&] { return machine->IsNeededIngridiant(need.m_IngridiantType); });
      Give(need.m_IngridiantType);
    }
  }
  /// As the doctor does it, standing in the intake with the whole recipe; done when the last item leaves his hands.
  void HandOverRecipe() {
    MedicineHolder& stack = The<MedicineHolder>("doctor");
    for (const IgridiantNeeded& need : machine->ReturnIngridientList()) {
      for (int i = need.m_IngridiantSum; i < need.m_IngridiantNeed; ++i) {
        stack.AddMedicine(*MedicinePooler::Instance()->PopInAt(need.m_IngridiantType, Doctor()));
      }
    }
    WalkTo(machine->object());
    SecondsUntil([&] { return stack.IsEmpty(); });
  }
  std::vector<Medicine*> TakeAll() {
    std::vector<Medicine*> taken;
    while (Medicine* item = line->output->MedicinePickUp()) {
      line->output->TakeMedicine();
      taken.push_back(item);
    }
    return taken;
  }

  double SecondsUntil(const std::function<bool()>& condition) {
    const double start = Time::Now();
    EXPECT_TRUE(RunUntil(condition, 20));
    return Time::Now() - start;
  }
  bool IsOffered() const { return line->output->object().IsActive(); }
  bool IsRecipeShown() const {
    const MedicineMakingLabel* label = machine->RecipeLabel();
    return label && label->object().IsActive();
  }
  bool IsOpen() const { return machine->m_Collider->IsEnabled(); }
  bool WantsAnything() const {
    return std::ranges::any_of(machine->ReturnIngridientList(), [&](const IgridiantNeeded& need) {
      return machine->IsNeededIngridiant(need.m_IngridiantType) || machine->IsGivingIngridient(need.m_IngridiantType);
    });
  }

  MachineLine* line = nullptr;
  RecipeMachine* machine = nullptr;
  OutputStand* output = nullptr;
};

/// A row for each machine; a machine of a pair brings its partner.
struct Cycle {
  const char* prefab;
  MedicineType product;
  double start;    ///< From the last hand-over: the flight, and the clip or the delay if there is one.
  double laying;   ///< From the start of the work to the first product.
  double offered;  ///< From the start of the work to the pick-up's showing.
  double reopen;   ///< From the last take.
  const char* partner = "";
};

struct MachineCycleTest : MachineTest, ::testing::WithParamInterface<Cycle> {};

TEST_P(MachineCycleTest, KeepsItsTimesThroughTwoCycles) {
  const Cycle& cycle = GetParam();
  Open(cycle.prefab, true, cycle.partner);
  const size_t batch = output->m_SpawnMedicine.size();
  const bool closesStands = machine->design().closesStands;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(IsRecipeShown());
    for (const MedicinePickUpPosition* stand : line->stands) EXPECT_TRUE(stand->m_BoxCollider->IsEnabled());

    HandOverRecipe();
    EXPECT_NEAR(SecondsUntil([&] { return machine->IsWorking(); }), cycle.start, kSlack);
    EXPECT_FALSE(IsOpen());
    for (const MedicinePickUpPosition* stand : line->stands) {
      EXPECT_EQ(stand->m_BoxCollider->IsEnabled(), !closesStands);
    }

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
    EXPECT_FALSE(IsRecipeShown());
    EXPECT_NEAR(worked, machine->m_WorkingTime, kSlack);
    EXPECT_NEAR(laying, cycle.laying, kSlack);
    EXPECT_NEAR(offered, cycle.offered, kSlack);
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
    Run(tween::kPopSeconds);
    EXPECT_FALSE(IsOffered());
  }
}

const Cycle kCycles[] = {
    {"pill_machine", Pill, 1.4, 2.4, 4.5, 0.3},
    {"syrup_machine", Syrup, 1.5, 3, 4.75, 0.3},
    {"bandage_machine", Bandage, 0.5, 2.4, 4.5, 0.3},
    {"syringe_machine", Syringe, 1.4, 2.4, 4.15, 0.3},
    {"pill_upgrade_machine", Upgraded_Pill, 0.5, 4, 5.3, 0.8},
    {"syrup_upgrade_machine", Upgraded_Syrup, 0.5, 4, 5.5, 0.8},
    {"bandage_upgrade_machine", Upgraded_Bandage, 0.5, 4, 5.3, 0.8},
    {"syringe_upgrade_machine", Upgraded_Syringe, 0.5, 4, 5.3, 0.8},
    {"operation_bandage_machine", OperationBandage, 0.5, 4, 5.5, 0.3},
    {"operation_tools_machine", OperationToolBox, 0.5, 1.72, 2.07, 0.3},
    {"ointment_machine", Ointment, 1.7, 0, 1.7, 0.3},
    {"ointment_color_machine_1", Ointment_Color_1, 1.7, 0, 1.7, 0.3},
    {"ointment_color_machine_2", Ointment_Color_2, 1.7, 0, 1.7, 0.3},
    {"dropper_machine_1", Dropper_1, 1.5, 0, 1.7, 0.3},
    {"dropper_machine_2", Dropper_2, 1.5, 0, 1.7, 0.3},
    {"leg_printer_machine", LegPrinted, 0.5, 1.44, 2.88, 0},
    {"arm_printer_machine", ArmPrinted, 0.5, 1.44, 2.88, 0},
    {"arm_gold_printer", ArmGoldPrinted, 0.5, 2.16, 2.16, 0, "leg_gold_printer"},
    {"leg_gold_printer", LegGoldPrinted, 0.5, 2.16, 2.16, 0, "arm_gold_printer"},
};

INSTANTIATE_TEST_SUITE_P(All, MachineCycleTest, ::testing::ValuesIn(kCycles),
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
    EXPECT_THAT(CheckFloor(ContentNode::Parse(FloorWith(cycle.prefab, true, cycle.partner))), ::testing::IsEmpty())
        << cycle.prefab;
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

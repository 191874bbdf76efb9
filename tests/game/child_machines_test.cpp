#include "game/machines/child_machines.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/items/child_skin.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/machines/machine_line.h"
#include "support/game_test.h"
#include "world/floor/floor.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

using enum MedicineType;

/// Each wait in a chain may end up to a frame late.
constexpr double kSlack = 0.15;

std::string FloorWith(const std::string& prefab) {
  return fmt::format(R"(
floor: 1
rooms:
  - {{id: room, area: [-8, -8, 8, 8], tiles: mint}}
fixtures:
  - {{id: doctor, prefab: doctor, at: [0, -4]}}
  - {{id: line, prefab: {}, at: [0, 2]}}
)",
                     prefab);
}

struct ChildMachineTest : GameTest {
  void Open(const std::string& prefab) {
    Play(FloorWith(prefab));
    line = &The<MachineLine>("line");
    machine = line->machine;
    output = machine->m_MedicineSpawner;
    Run(1.5);
  }

  /// By the doctor's hand, one item at a time, in the recipe's order; from when the last has left his hands.
  void HandOverRecipe() {
    MedicineHolder& stack = The<MedicineHolder>("doctor");
    WalkTo(machine->object());
    for (const IgridiantNeeded& need : machine->ReturnIngridientList()) {
      for (int i = 0; i < need.m_IngridiantNeed; ++i) {
        SecondsUntil([&] { return machine->IsNeededIngridiant(need.m_IngridiantType); });
        stack.AddMedicine(*MedicinePooler::Instance()->PopInAt(need.m_IngridiantType, Doctor()));
        SecondsUntil([&] { return stack.IsEmpty(); });
      }
    }
  }
  /// Gives one as a worker does, and answers where it was when it vanished into the machine.
  Vec3 LandingOf(MedicineType type) {
    SecondsUntil([&] { return machine->IsNeededIngridiant(type); });
    Medicine& item = *MedicinePooler::Instance()->PopInAt(type, Doctor());
    machine->GiveIngridiant(item);
    Vec3 last = item.object().Position();
    SecondsUntil([&] {
      if (item.object().IsActiveSelf()) last = item.object().Position();
      return !item.object().IsActiveSelf();
    });
    return last;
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
  bool IsOpen() const { return machine->m_Collider->IsEnabled(); }
  bool ShowsAnyProp() const {
    return std::ranges::any_of(
               machine->m_MedicineAnimationList,
               [](const auto& entry) { return entry.m_MedicineObject && entry.m_MedicineObject->IsActive(); }) ||
           std::ranges::any_of(machine->m_Holders, [](const auto& holder) { return holder.m_Object->IsActive(); });
  }

  MachineLine* line = nullptr;
  RecipeMachine* machine = nullptr;
  OutputStand* output = nullptr;
};

struct Cycle {
  const char* prefab;
  MedicineType product;
  double start;    ///< From the last hand-over: the flight, and the clip if there is one.
  double laying;   ///< From the start of the work to the first product.
  double offered;  ///< From the start of the work to the pick-up's showing.
};

struct ChildMachineCycleTest : ChildMachineTest, ::testing::WithParamInterface<Cycle> {};

TEST_P(ChildMachineCycleTest, KeepsItsTimesThroughTwoCycles) {
  const Cycle& cycle = GetParam();
  Open(cycle.prefab);
  const size_t slots = output->m_SpawnMedicine.size();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(IsOpen());
    for (const MedicinePickUpPosition* stand : line->stands) EXPECT_TRUE(stand->m_BoxCollider->IsEnabled());

    HandOverRecipe();
    EXPECT_NEAR(SecondsUntil([&] { return machine->IsWorking(); }), cycle.start, kSlack);
    EXPECT_FALSE(IsOpen());
    for (const MedicinePickUpPosition* stand : line->stands) EXPECT_FALSE(stand->m_BoxCollider->IsEnabled());

    double worked = 0, laying = -1, offered = 0;
    const double began = Time::Now();
    SecondsUntil([&] {
      const double now = Time::Now() - began;
      if (machine->IsWorking()) worked = now;
      if (laying < 0 && output->Count() > 0) laying = now;
      if (!IsOffered()) offered = now;
      return IsOffered() && !machine->IsWorking() && !output->ReturnIsFreeSpace();
    });
    EXPECT_NEAR(worked, machine->m_WorkingTime, kSlack);
    EXPECT_NEAR(laying, cycle.laying, kSlack);
    EXPECT_NEAR(offered, cycle.offered, kSlack);
    EXPECT_FALSE(machine->StartMachineWorking()) << "a stray clip event must not start it again";

    Run(2);
    EXPECT_EQ(machine->m_Animator->StateName(), "idle") << "a trigger was left set";
    EXPECT_FALSE(ShowsAnyProp());
    const std::vector<Medicine*> taken = TakeAll();
    ASSERT_EQ(taken.size(), slots);
    for (Medicine* product : taken) {
      EXPECT_EQ(product->ReturnMedicineType(), cycle.product);
      product->OnMedicineReturnToPool();
    }
    EXPECT_NEAR(SecondsUntil([&] { return IsOpen(); }), 0.3, kSlack);
    EXPECT_FALSE(IsOffered());
  }
}

const Cycle kCycles[] = {
    {"tooth_brush_machine", ToothBrush, 0.5, 2.7, 3.05},
    {"tooth_pasta_machine", ToothPasta, 1.4, 2.56, 4.06},
    {"vitamin_machine", VitaminA, 1.3, 2.4, 3.9},
    {"vitamin_upgrade_machine", VitaminB, 1.3, 2.4, 3.9},
    {"vitamin_c_machine", VitaminC, 1.3, 2.4, 3.9},
    {"teddy_bear_machine", TeddyBear, 1.3, 0.99, 1.29},
    {"crystal_pill_machine", CrystalPill, 1.4, 0.99, 1.29},
    {"diaper_machine", Diaper, 0.5, 0.99, 1.34},
    {"crystal_pill_upgrade_machine", CrystalPill2, 1.4, 4, 5.3},
    // The blanket's clip finds the dye missing; the dye then starts it as it lands.
    {"blanket_upgrade_machine", BlanketB, 0.5, 4, 5.2},
    {"blanket_c_upgrade_machine", BlanketC, 0.5, 4, 5.2},
    {"blanket_d_upgrade_machine", BlanketD, 0.5, 4, 5.2},
    {"kid_pill_machine", KidPill, 1.4, 0, 2},
    {"kid_pill_upgrade_machine", KidPill1, 1.3, 4, 5.3},
    {"kid_pill2_upgrade_machine", KidPill2, 1.3, 4, 5.3},
    {"sewing_machine", Blanket, 0.5, 0.99, 1.29},
    // The water's clip starts it.
    {"milk_bottle_machine", MilkBottle, 1.5, 0.99, 1.29},
    {"letter_cube_machine", LetterCube, 1.4, 0.99, 1.29},
};

INSTANTIATE_TEST_SUITE_P(Children, ChildMachineCycleTest, ::testing::ValuesIn(kCycles),
                         [](const auto& info) { return std::string(info.param.prefab); });

/// Those whose products can all be taken while they still work.
struct EarlyTakeTest : ChildMachineTest, ::testing::WithParamInterface<const char*> {};

TEST_P(EarlyTakeTest, OpensOnlyWhenItsWorkEnds) {
  Open(GetParam());
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HandOverRecipe();
    SecondsUntil([&] { return machine->IsWorking(); });
    double lastTake = 0;
    SecondsUntil([&] {
      // From the table, as the doctor can.
      if (IsOffered() && !TakeAll().empty()) lastTake = Time::Now();
      if (machine->IsWorking()) {
        EXPECT_FALSE(IsOpen());
      }
      return !machine->IsWorking();
    });
    EXPECT_GT(Time::Now() - lastTake, 0.5) << "the output was not emptied early enough";
    Run(0.1);
    EXPECT_TRUE(IsOpen());
  }
}

INSTANTIATE_TEST_SUITE_P(Children, EarlyTakeTest,
                         ::testing::Values("teddy_bear_machine", "kid_pill_machine", "milk_bottle_machine",
                                           "letter_cube_machine"));

TEST_F(ChildMachineTest, AProductTakenBeforeItsTableShowsLeavesTheTableHidden) {
  Open("diaper_machine");
  HandOverRecipe();
  // A diaper can be taken as soon as it sets out, and the table shows a moment later.
  SecondsUntil([&] { return output->Count() > 0; });
  ASSERT_EQ(TakeAll().size(), 1u);
  Run(output->m_MoveTime + 0.1f);
  EXPECT_FALSE(IsOffered());
  SecondsUntil([&] { return IsOffered(); });
  EXPECT_EQ(output->Count(), 1) << "the next diaper shows it";
}

/// Machines with two ingredients that land in two places.
struct LandingTest : ChildMachineTest, ::testing::WithParamInterface<const char*> {};

TEST_P(LandingTest, EachIngredientLandsInItsOwnPlace) {
  Open(GetParam());
  std::vector<Vec3> landings;
  for (const IgridiantNeeded& need : machine->ReturnIngridientList())
    landings.push_back(LandingOf(need.m_IngridiantType));
  ASSERT_EQ(landings.size(), 2u);
  EXPECT_GT(glm::distance(landings[0], landings[1]), 0.1f);
}

INSTANTIATE_TEST_SUITE_P(Children, LandingTest,
                         ::testing::Values("vitamin_machine", "vitamin_upgrade_machine", "teddy_bear_machine",
                                           "crystal_pill_machine", "diaper_machine", "crystal_pill_upgrade_machine",
                                           "blanket_upgrade_machine", "kid_pill_machine", "kid_pill_upgrade_machine",
                                           "sewing_machine", "letter_cube_machine"));

TEST_F(ChildMachineTest, EveryMachineKeepsTheContentRules) {
  Start();
  for (const Cycle& cycle : kCycles) {
    Restart();
    EXPECT_THAT(CheckFloor(ContentNode::Parse(FloorWith(cycle.prefab))), ::testing::IsEmpty()) << cycle.prefab;
  }
  Restart();
  EXPECT_THAT(CheckFloor(ContentNode::Parse(FloorWith("newborn_stand"))), ::testing::IsEmpty());
}

TEST_F(ChildMachineTest, BrushHandlesFillTheHoldersAndBrushesLeaveByEachNozzleInTurn) {
  Open("tooth_brush_machine");
  const std::vector<Object*>& nozzles = output->m_SpawnPosition;
  ASSERT_EQ(nozzles.size(), 3u);
  ASSERT_EQ(machine->m_Holders.size(), 2u);
  // The first batch sets out from nozzles 1, 2, 3, 1 and the second from 2, 3, 1, 2.
  const std::vector<int> perNozzle[] = {{2, 1, 1}, {1, 2, 1}};
  for (int round = 0; round < 2; ++round) {
    HandOverRecipe();
    SecondsUntil([&] { return machine->IsWorking(); });
    for (const RecipeMachine::Holder& holder : machine->m_Holders) {
      EXPECT_TRUE(holder.m_IsTaked);
      EXPECT_TRUE(holder.m_Object->IsActive());
    }
    SecondsUntil([&] { return output->Count() > 0; });
    ASSERT_EQ(output->Count(), 4) << "the batch is laid in one frame";
    std::vector<int> counted;
    for (const Object* nozzle : nozzles) {
      counted.push_back(std::ranges::count_if(FindAll<Medicine>(), [&](const Medicine* item) {
        return item->ReturnMedicineType() == ToothBrush && Distance(item->object(), *nozzle) < 0.05f;
      }));
    }
    EXPECT_EQ(counted, perNozzle[round]);
    SecondsUntil([&] { return IsOffered() && !machine->IsWorking(); });
    TakeAll();
    SecondsUntil([&] { return IsOpen(); });
    for (const RecipeMachine::Holder& holder : machine->m_Holders) EXPECT_FALSE(holder.m_IsTaked);
  }
}

TEST_F(ChildMachineTest, AHandleThatFindsTheHoldersFullLandsWithTheBristles) {
  Open("tooth_brush_machine");
  machine->m_IngridiantNeed[0].m_IngridiantNeed = 3;
  std::vector<Vec3> landings;
  for (const MedicineType type :
       {ToothBrushIngridient2, ToothBrushIngridient2, ToothBrushIngridient2, ToothBrushIngridient1}) {
    landings.push_back(LandingOf(type));
  }
  EXPECT_LT(glm::distance(landings[0], machine->m_Holders[0].m_Position->Position()), 0.05f);
  EXPECT_LT(glm::distance(landings[1], machine->m_Holders[1].m_Position->Position()), 0.05f);
  EXPECT_LT(glm::distance(landings[2], landings[3]), 0.05f);
  EXPECT_GT(glm::distance(landings[2], landings[1]), 0.2f);
  SecondsUntil([&] { return machine->IsWorking(); });
}

TEST_F(ChildMachineTest, MilkTinsTakeTheirPlacesAndShareTheLastWhenThereIsOnlyOne) {
  Open("milk_bottle_machine");
  const Vec3 first = machine->m_Holders[0].m_Position->Position();
  const Vec3 second = machine->m_Holders[1].m_Position->Position();
  EXPECT_LT(glm::distance(LandingOf(MilkBottleIngridient1), first), 0.05f);
  EXPECT_LT(glm::distance(LandingOf(MilkBottleIngridient1), second), 0.05f);
  EXPECT_TRUE(machine->m_Holders[0].m_Object->IsActive());
  EXPECT_TRUE(machine->m_Holders[1].m_Object->IsActive());

  Restart();
  line = &The<MachineLine>("line");
  machine = line->machine;
  Run(1.5);
  machine->m_Holders.pop_back();
  EXPECT_LT(glm::distance(LandingOf(MilkBottleIngridient1), first), 0.05f);
  EXPECT_LT(glm::distance(LandingOf(MilkBottleIngridient1), first), 0.05f)
      << "a second tin with one place uses that one";
}

TEST_F(ChildMachineTest, TheDyedClothMorphsFromNothingInEveryCycle) {
  Open("blanket_upgrade_machine");
  // Shorter than the morph, which is still under way when the work ends.
  machine->m_WorkingTime = 3;
  const Model& cloth = *machine->m_MedicineAnimationList[1].m_MedicineObject->Get<Model>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HandOverRecipe();
    SecondsUntil([&] { return machine->IsWorking(); });
    Run(1);
    EXPECT_NEAR(cloth.blend_weight, 0.2f, 0.03f);
    SecondsUntil([&] { return !machine->IsWorking(); });
    Run(0.5);
    EXPECT_EQ(cloth.blend_weight, 0);
    SecondsUntil([&] { return IsOffered(); });
    TakeAll();
    SecondsUntil([&] { return IsOpen(); });
  }
}

struct NewbornTest : ChildMachineTest {
  void SetUp() override {
    Play(FloorWith("newborn_stand"));
    stand = &The<ChildMedicineSpawner>("line");
    Run(0.5);
  }
  ChildMedicineSpawner* stand = nullptr;
};

TEST_F(NewbornTest, LaysTheBabyInItsBlanketAndSkinWithoutOpeningThePickUp) {
  stand->SetMedicineSkinTypeType(BlanketC, SkinType::Black);
  stand->StartSpawnMedicine();
  stand->SetMedicineSkinTypeType(Blanket, SkinType::White);
  stand->StartSpawn();
  EXPECT_FALSE(stand->ReturnIsFreeSpace());
  EXPECT_EQ(stand->ReturnMedicineType(), Blanket);

  Medicine* first = stand->ReturnMedicine();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ReturnMedicineType(), BlanketChildC) << "the first slot is offered first";
  EXPECT_EQ(first->object().GetInChildren<Model>()->asset()->name(), "item_blanket_child_c_black");
  EXPECT_LT(Distance(first->object(), *stand->m_SpawnMedicine[0].m_SpawnLocation), 0.01f);
  stand->TakeMedicine();
  EXPECT_TRUE(stand->ReturnIsFreeSpace());
  EXPECT_EQ(stand->ReturnMedicine()->ReturnMedicineType(), BlanketChild);
  EXPECT_EQ(stand->ReturnMedicine()->object().GetInChildren<Model>()->asset()->name(), "item_blanket_child");
  Run(2);
  EXPECT_FALSE(stand->m_MedicinePickUp->IsActive()) << "the bed opens it";
}

TEST_F(NewbornTest, LaysAnyOtherKindAsItIs) {
  stand->SetMedicineSkinTypeType(Diaper, SkinType::Asian);
  stand->StartSpawnMedicine();
  Medicine* laid = stand->ReturnMedicine();
  ASSERT_NE(laid, nullptr);
  EXPECT_EQ(laid->ReturnMedicineType(), Diaper);
  EXPECT_EQ(laid->object().Get<ChildMedicineSkinChange>(), nullptr);
}

}  // namespace
}  // namespace bedside

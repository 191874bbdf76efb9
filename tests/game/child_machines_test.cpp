/*
 * Runs the children's machines through work cycles and checks where items land, what the output
 * holds and what each cycle leaves behind. The machine tests open a floor by name and then work on
 * the `machine` and `output` members that the fixture fills in. A typical cycle hands over the
 * whole recipe, waits for the work and the batch, takes the goods and waits for the machine to
 * open again, and the waits have to come in that order. The newborn tests use a floor of their own
 * and drive its spawner directly, without a machine.
 */
#include "game/machines/child_machines.h"

#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/model/model.h"
#include "game/audio/sounds.h"
#include "game/items/child_skin.h"
#include "game/machine_test.h"

namespace bedside {
namespace {

using enum MedicineType;

// Taking the product early must not let its later arrival open an empty table. The test therefore
// takes it in the first frame in which the output counts one, and only then lets the travel time
// pass.
TEST_F(MachineTest, AProductTakenBeforeItsTableShowsLeavesTheTableHidden) {
  Open("diaper_machine");
  HandOver(RecipeOf(machine->ReturnIngridientList()));
  // A diaper can be taken as soon as it sets out, and the table shows a moment later.
  SecondsUntil([&] { return output->Count() > 0; });
  ASSERT_EQ(TakeAll().size(), 1u);
  // A tenth of a second beyond the travel time, so that whatever was due at the end of the move
  // has already happened when the table is checked.
  Run(output->m_MoveTime + 0.1f);
  EXPECT_FALSE(IsOffered());
  SecondsUntil([&] { return IsOffered(); });
  EXPECT_EQ(output->Count(), 1) << "the next diaper shows it";
}

/// Machines with two ingredients that land in two places.
struct LandingTest : MachineTest, ::testing::WithParamInterface<const char*> {};

TEST_P(LandingTest, EachIngredientLandsInItsOwnPlace) {
  Open(GetParam());
  std::vector<Vec3> landings;
  // Both landings are measured in one open machine, one item of each kind, so the distance
  // compares places within the same run.
  for (const IgridiantNeeded& need : machine->ReturnIngridientList())
    landings.push_back(LandingOf(need.m_IngridiantType));
  ASSERT_EQ(landings.size(), 2u);
  EXPECT_GT(glm::distance(landings[0], landings[1]), 0.1f);
}

// A machine belongs here only if its recipe has exactly two entries. With any other number the
// size check in the test fails before a distance is measured.
INSTANTIATE_TEST_SUITE_P(Children, LandingTest,
                         ::testing::Values("vitamin_machine", "vitamin_upgrade_machine", "teddy_bear_machine",
                                           "crystal_pill_machine", "diaper_machine", "crystal_pill_upgrade_machine",
                                           "blanket_upgrade_machine", "kid_pill_machine", "kid_pill_upgrade_machine",
                                           "sewing_machine", "letter_cube_machine"));

// The nozzle index carries over from batch to batch. With three nozzles and four brushes a batch,
// the first ends on nozzle 1, so the second starts on nozzle 2. Were the index reset, both rounds
// would count 2, 1, 1.
TEST_F(MachineTest, BrushHandlesFillTheHoldersAndBrushesLeaveByEachNozzleInTurn) {
  Open("tooth_brush_machine");
  const std::vector<Object*>& nozzles = output->m_SpawnPosition;
  ASSERT_EQ(nozzles.size(), 3u);
  ASSERT_EQ(machine->m_Holders.size(), 2u);
  // The first batch sets out from nozzles 1, 2, 3, 1 and the second from 2, 3, 1, 2.
  const std::vector<int> perNozzle[] = {{2, 1, 1}, {1, 2, 1}};
  for (int round = 0; round < 2; ++round) {
    HandOver(RecipeOf(machine->ReturnIngridientList()));
    SecondsUntil([&] { return machine->IsWorking(); });
    for (const RecipeMachine::Holder& holder : machine->m_Holders) {
      EXPECT_TRUE(holder.m_IsTaked);
      EXPECT_TRUE(holder.m_Object->IsActive());
    }
    // No frame may be run between this wait and the count below, because brushes are told apart by
    // lying within 0.05 of the nozzle they set out from.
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
    // The holders are checked only once the machine is open again, as that is when they have to be
    // free for the next recipe.
    SecondsUntil([&] { return IsOpen(); });
    for (const RecipeMachine::Holder& holder : machine->m_Holders) EXPECT_FALSE(holder.m_IsTaked);
  }
}

TEST_F(MachineTest, AHandleThatFindsTheHoldersFullLandsWithTheBristles) {
  Open("tooth_brush_machine");
  // One more than the two holders, so that the machine still asks for a third handle when both are
  // taken.
  machine->m_IngridiantNeed[0].m_IngridiantNeed = 3;
  std::vector<Vec3> landings;
  for (const MedicineType type :
       {ToothBrushIngridient2, ToothBrushIngridient2, ToothBrushIngridient2, ToothBrushIngridient1}) {
    landings.push_back(LandingOf(type));
  }
  EXPECT_LT(glm::distance(landings[0], machine->m_Holders[0].m_Position->Position()), 0.05f);
  EXPECT_LT(glm::distance(landings[1], machine->m_Holders[1].m_Position->Position()), 0.05f);
  // The third handle has no holder left and must share the bristles' landing place. The next check
  // rules out that it was simply put on the second holder.
  EXPECT_LT(glm::distance(landings[2], landings[3]), 0.05f);
  EXPECT_GT(glm::distance(landings[2], landings[1]), 0.2f);
  SecondsUntil([&] { return machine->IsWorking(); });
}

TEST_F(MachineTest, MilkTinsTakeTheirPlacesAndShareTheLastWhenThereIsOnlyOne) {
  Open("milk_bottle_machine");
  const Vec3 first = machine->m_Holders[0].m_Position->Position();
  const Vec3 second = machine->m_Holders[1].m_Position->Position();
  EXPECT_LT(glm::distance(LandingOf(MilkBottleIngridient1), first), 0.05f);
  EXPECT_LT(glm::distance(LandingOf(MilkBottleIngridient1), second), 0.05f);
  EXPECT_TRUE(machine->m_Holders[0].m_Object->IsActive());
  EXPECT_TRUE(machine->m_Holders[1].m_Object->IsActive());

  // The restart gives a machine with nothing in its holders. The pointers into the old floor have
  // to be looked up again, while `first` is a copied position and stays usable.
  Restart();
  line = &The<MachineLine>("line");
  machine = line->machine;
  Run(1.5);
  // With one holder left, both tins have to land at `first`. The second must not reach past the
  // end of the list.
  machine->m_Holders.pop_back();
  EXPECT_LT(glm::distance(LandingOf(MilkBottleIngridient1), first), 0.05f);
  EXPECT_LT(glm::distance(LandingOf(MilkBottleIngridient1), first), 0.05f)
      << "a second tin with one place uses that one";
}

// The work is cut short in the middle of the morph, so a weight left over from the first round
// would show up in the second.
TEST_F(MachineTest, TheDyedClothMorphsFromNothingInEveryCycle) {
  Open("blanket_upgrade_machine");
  // Shorter than the morph, which is still under way when the work ends.
  machine->m_WorkingTime = 3;
  const Model& cloth = *machine->m_MedicineAnimationList[1].m_MedicineObject->Get<Model>();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HandOver(RecipeOf(machine->ReturnIngridientList()));
    SecondsUntil([&] { return machine->IsWorking(); });
    Run(1);
    // One second gives 0.2, which at a steady pace means five seconds for the whole morph. Work of
    // three seconds thus stops it near 0.6, and the zero expected afterwards has to come from a
    // reset.
    EXPECT_NEAR(cloth.blend_weight, 0.2f, 0.03f);
    SecondsUntil([&] { return !machine->IsWorking(); });
    Run(0.5);
    EXPECT_EQ(cloth.blend_weight, 0);
    SecondsUntil([&] { return IsOffered(); });
    TakeAll();
    SecondsUntil([&] { return IsOpen(); });
  }
}

// Plays the stand's floor and runs half a second before a test touches the spawner. `stand` is set
// anew for each test.
struct NewbornTest : MachineTest {
  void SetUp() override {
    Play(FloorWith("newborn_stand"));
    stand = &The<ChildMedicineSpawner>("line");
    Run(0.5);
  }
  ChildMedicineSpawner* stand = nullptr;
};

TEST_F(NewbornTest, LaysTheBabyInItsBlanketAndSkinWithoutOpeningThePickUp) {
  // The type and skin set here apply to the next baby laid, so each pair is set before its own
  // spawn call. Two spawns fill the stand, which then reports no free space.
  stand->SetMedicineSkinTypeType(BlanketC, SkinType::Black);
  stand->StartSpawnMedicine();
  stand->SetMedicineSkinTypeType(Blanket, SkinType::White);
  stand->StartSpawn();
  EXPECT_FALSE(stand->ReturnIsFreeSpace());
  EXPECT_EQ(stand->ReturnMedicineType(), Blanket);

  Medicine* first = stand->ReturnMedicine();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->ReturnMedicineType(), BlanketChildC) << "the first slot is offered first";
  // The skin shows in the model's name: black adds a suffix to the blanket's model, while white,
  // checked below, uses the plain name.
  EXPECT_EQ(first->object().GetInChildren<Model>()->asset()->name(), "item_blanket_child_c_black");
  EXPECT_LT(Distance(first->object(), *stand->m_SpawnMedicine[0].m_SpawnLocation), 0.01f);
  stand->TakeMedicine();
  EXPECT_TRUE(stand->ReturnIsFreeSpace());
  EXPECT_EQ(stand->ReturnMedicine()->ReturnMedicineType(), BlanketChild);
  EXPECT_EQ(stand->ReturnMedicine()->object().GetInChildren<Model>()->asset()->name(), "item_blanket_child");
  Run(2);
  EXPECT_FALSE(stand->m_MedicinePickUp->IsActive()) << "the bed opens it";
}

TEST_F(NewbornTest, LaysTheBabyWithoutASound) {
  // Counts the sources now playing one of the spawn clips, so that other sounds on the floor do
  // not disturb the result.
  const auto sounding = [] {
    return std::ranges::count_if(FindAll<AudioSource>(), [](const AudioSource* source) {
      return source->IsPlaying() && std::ranges::count(The::Sounds->medicineSpawn.clips, source->clip) > 0;
    });
  };
  // Lets the floor's opening pass, and the zero below proves that a later count could only come
  // from the baby.
  Run(2);
  ASSERT_EQ(sounding(), 0);
  stand->SetMedicineSkinTypeType(Blanket, SkinType::White);
  stand->StartSpawnMedicine();
  ASSERT_NE(stand->ReturnMedicine(), nullptr);
  Step();
  EXPECT_EQ(sounding(), 0);
}

// Blankets turn into a baby of another medicine type when laid. A diaper keeps its type and gets
// no skin component, even though a skin was set.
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

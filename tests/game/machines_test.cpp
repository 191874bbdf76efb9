/*
 * Feeds machines, times their work and empties them, on floors that the shared fixture builds
 * around one machine or a pair. Open sets the line, machine and output pointers, so it comes
 * before anything that uses them, and after a restart the objects are looked up again. A table of
 * timings drives one long case through two full cycles for each row. Smaller fixtures cover
 * designs without a prefab, stands emptied during the work, and two printers that share gold. The
 * last cases run the content rules over sound floors and over ones broken on purpose.
 */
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
#include "game/machines/surgery_machines.h"
#include "game/machines/surgery_relays.h"
#include "support/game_test.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/floor/floor_scenes.h"
#include "world/prefabs/machine_rules.h"

namespace bedside {
namespace {

using enum MedicineType;

/// A row for each machine; a machine of a pair brings its partner.
struct Cycle {
  // The table fills these fields by position, so a new one belongs at the end with a default, or
  // the values in the rows shift.
  const char* prefab;
  MedicineType product;
  double start;    ///< From the last hand-over: the flight, and the clip or the delay if there is one.
  double laying;   ///< From the start of the work to the first product.
  double offered;  ///< From the start of the work to the pick-up's showing.
  double reopen = tween::kPopSeconds;  ///< From the last take.
  bool standsStayOpen = false;         ///< While it works.
  const char* partner = "";
};

struct MachineCycleTest : MachineTest, ::testing::WithParamInterface<Cycle> {};

TEST_P(MachineCycleTest, KeepsItsTimesThroughTwoCycles) {
  const Cycle& cycle = GetParam();
  Open(cycle.prefab, true, cycle.partner);
  const size_t batch = output->m_SpawnMedicine.size();
  // The second round shows that the first has left nothing behind: a prop still shown, a count not
  // reset or a stand still closed would upset it.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    EXPECT_TRUE(IsOpen());
    EXPECT_TRUE(IsRecipeShown());
    for (const MedicinePickUpPosition* stand : line->stands) EXPECT_TRUE(stand->m_BoxCollider->IsEnabled());

    HandOver(RecipeOf(machine->ReturnIngridientList()));
    EXPECT_NEAR(SecondsUntil([&] { return machine->IsWorking(); }), cycle.start, kSlack);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(IsRecipeShown());
    for (const MedicinePickUpPosition* stand : line->stands) {
      // Most machines close their ingredient stands while they work, and the rows marked
      // standsStayOpen leave them open.
      EXPECT_EQ(stand->m_BoxCollider->IsEnabled(), cycle.standsStayOpen);
    }

    // The three times are caught in different ways. The values of worked and offered are
    // overwritten for as long as their state lasts, so they end as its last moment, while laying
    // is written once, at the first product, with -1 meaning not yet.
    double worked = 0, laying = -1, offered = 0;
    const double began = Time::Now();
    SecondsUntil([&] {
      const double now = Time::Now() - began;
      if (machine->IsWorking()) worked = now;
      if (laying < 0 && output->Count() > 0) laying = now;
      if (!IsOffered()) offered = now;
      EXPECT_FALSE(WantsAnything());
      // All three are needed, as the order differs by machine: some show the pick-up while the bar
      // still runs, others after it.
      return IsOffered() && !machine->IsWorking() && !output->ReturnIsFreeSpace();
    });
    EXPECT_FALSE(IsRecipeShown());
    // A printer is still busy for a while after its bar.
    EXPECT_NEAR(worked, machine->m_WorkingTime + machine->design().outputDelay, kSlack);
    EXPECT_NEAR(laying, cycle.laying, kSlack);
    EXPECT_NEAR(offered, cycle.offered, kSlack);
    EXPECT_FALSE(machine->StartMachineWorking()) << "a stray clip event must not start it again";

    // The wait gives a trigger that is still set the time to move the animator out of idle.
    Run(2);
    EXPECT_EQ(machine->m_Animator->StateName(), "idle") << "a trigger was left set";
    EXPECT_FALSE(ShowsAnyProp());
    const std::vector<Medicine*> taken = TakeAll();
    ASSERT_EQ(taken.size(), batch);
    for (size_t i = 0; i < batch; ++i) {
      EXPECT_EQ(taken[i]->ReturnMedicineType(), cycle.product);
      // Products are taken from the last slot to the first. In a batch of three, the first one
      // taken lay in slot 2 and the last in slot 0.
      EXPECT_LT(Distance(taken[i]->object(), *output->m_SpawnMedicine[batch - 1 - i].m_SpawnLocation), 0.01f);
      // Returned to the pool, the products can be used again in the next round.
      taken[i]->OnMedicineReturnToPool();
    }
    // Both start at -1, for not yet seen. The intake and the pick-up change at their own times, so
    // the wait goes on until both have been noted.
    double reopened = -1, hidden = -1;
    const double took = Time::Now();
    SecondsUntil([&] {
      if (reopened < 0 && IsOpen()) reopened = Time::Now() - took;
      if (hidden < 0 && !IsOffered()) hidden = Time::Now() - took;
      return reopened >= 0 && hidden >= 0;
    });
    EXPECT_NEAR(reopened, cycle.reopen, kSlack);
    EXPECT_NEAR(hidden, tween::kPopSeconds, kSlack) << "the pick-up goes with the last product";
    EXPECT_FALSE(ShowsAnyProp());
  }
}

// Grouped by floor, the cafe with the third.
const Cycle kCycles[] = {
    // The ward.
    {"pill_machine", Pill, 1.4, 2.4, 4.5},
    {"syrup_machine", Syrup, 1.5, 3, 4.75},
    {"bandage_machine", Bandage, 0.5, 2.4, 4.5},
    {"syringe_machine", Syringe, 1.4, 2.4, 4.15},
    {"pill_upgrade_machine", Upgraded_Pill, 0.5, 4, 5.3, 0.8},
    {"syrup_upgrade_machine", Upgraded_Syrup, 0.5, 4, 5.5, 0.8},
    {"bandage_upgrade_machine", Upgraded_Bandage, 0.5, 4, 5.3, 0.8},
    {"syringe_upgrade_machine", Upgraded_Syringe, 0.5, 4, 5.3, 0.8},
    // Surgery.
    {"operation_bandage_machine", OperationBandage, 0.5, 4, 5.5},
    {"operation_tools_machine", OperationToolBox, 0.5, 1.72, 2.07},
    {"ointment_machine", Ointment, 1.7, 0, 1.7},
    {"ointment_color_machine_1", Ointment_Color_1, 1.7, 0, 1.7},
    {"ointment_color_machine_2", Ointment_Color_2, 1.7, 0, 1.7},
    {"dropper_machine_1", Dropper_1, 1.5, 0, 1.7},
    {"dropper_machine_2", Dropper_2, 1.5, 0, 1.7},
    {"leg_printer_machine", LegPrinted, 0.5, 1.44, 2.88, 0, true},
    {"arm_printer_machine", ArmPrinted, 0.5, 1.44, 2.88, 0, true},
    {"arm_gold_printer", ArmGoldPrinted, 0.5, 2.16, 2.16, 0, true, "leg_gold_printer"},
    {"leg_gold_printer", LegGoldPrinted, 0.5, 2.16, 2.16, 0, true, "arm_gold_printer"},
    // Therapy: the single stands take one product a clip event, and show it after its flight; the others fill a batch.
    {"therapy_medicine_machine", TherapyMedicine, 1.4, 2.6, 4.1},
    {"vinyl_machine", Vinyl, 1.4, 2.88, 3.23},
    {"vinyl_orange_machine", VinylOrange, 1.4, 2.88, 3.23},
    {"vinyl_electronic_machine", VinylBlue, 0.5, 2.88, 3.23},
    {"paint_canvas_machine", PaintCanvas, 0.5, 2.55, 2.95},
    {"paint_set_machine", PaintSet, 1.4, 2.79, 3.14},
    {"prescription_machine", Prescription, 0.5, 4.4, 5.7},
    {"prescription_blue_machine", PrescriptionBlue, 0.5, 4, 5.3},
    {"prescription_purple_machine", PrescriptionPurple, 0.5, 4, 5.3},
    {"sleeping_pill_machine", SleepingPill, 1.4, 2.16, 3.76},
    {"sleeping_green_pill_machine", SleepingGreenPill, 1.4, 4, 5.3},
    {"sleeping_yellow_pill_machine", SleepingYellowPill, 1.4, 4, 5.3},
    // The cafe.
    {"coffee_machine", CofeCup, 0.5, 2.8, 3.3},
    {"juice_machine", JuiceCup, 0.5, 2.8, 3.3},
    // Children.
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

// Naming the case after the prefab makes a failure point to its machine. The name may hold only
// letters, digits and underscores, and must not occur twice.
INSTANTIATE_TEST_SUITE_P(All, MachineCycleTest, ::testing::ValuesIn(kCycles),
                         [](const auto& info) { return std::string(info.param.prefab); });

/// Machines of designs that no prefab has yet, on the parts of a machine without a relay.
struct FamilyTest : MachineTest {
  // Opens a real machine, switches it off, and puts a T in its place on the same collider,
  // animator, spots and output stand. Afterwards machine points to the new one, while
  // line->machine still points to the old.
  template <class T, class... Args>
  T& Rebuild(Args&&... args) {
    Open("bandage_upgrade_machine");
    RecipeMachine& was = *machine;
    // Two live machines on one collider and one output stand would both answer, so the old one is
    // switched off first.
    was.SetEnabled(false);
    Object& zone = FixtureNamed("line").AddChild("Other intake", was.object().LocalPosition());
    // Kept inactive while the parts are handed over, so that the new machine starts with all of
    // them in place.
    zone.SetActive(false);
    T& made = zone.Add<T>(std::forward<Args>(args)...);
    made.m_Collider = was.m_Collider;
    made.m_RugPlane = was.m_RugPlane;
    made.m_Ingridiant1MoveSpot = made.m_IngridiantMoveSpot = was.m_IngridiantMoveSpot;
    made.m_AiMovePosition = was.m_AiMovePosition;
    made.m_Animator = was.m_Animator;
    made.m_MedicineSpawner = was.m_MedicineSpawner;
    made.m_WorkingTime = was.m_WorkingTime;
    made.m_ReceptIngridiantLabelEnum = was.m_ReceptIngridiantLabelEnum;
    made.m_ReceptIngridiantLabelPosition = was.m_ReceptIngridiantLabelPosition;
    made.m_WorkingLabelPosition = was.m_WorkingLabelPosition;
    // Two of one kind and one of the other let the cases choose which kind completes the recipe,
    // and let the first kind outnumber a single holder.
    made.m_IngridiantNeed = {{.m_IngridiantType = Bandage, .m_IngridiantNeed = 2},
                             {.m_IngridiantType = Upgraded_Bandage}};
    zone.SetActive(true);
    machine = &made;
    Run(1.5);
    return made;
  }
  /// Gives it and waits for the landing; true if the work has started.
  bool GiveAndLand(MedicineType type) {
    Medicine& item = *MedicinePooler::Instance()->PopInAt(type, Doctor());
    machine->GiveIngridiant(item);
    SecondsUntil([&] { return !item.object().IsActive(); });
    // A landed item is switched off where it came down, so its position still tells which spot it
    // flew to.
    landed = item.object().Position();
    return machine->IsWorking();
  }
  Vec3 landed{};
};

/// As the milk bottle's rows: one kind is laid into holders, and the other leaves its start to the clip.
class HeldMachine final : public RecipeMachine {
 public:
  // A bandage that completes the recipe starts the work as it lands. The upgraded bandage is named
  // as the exception, so after it the case has to call StartMachineWorking, as the clip would.
  explicit HeldMachine(Overflow overflow)
      : RecipeMachine({.start = Start::OnLanding,
                       .startsTheOtherWay = {Upgraded_Bandage},
                       .output = Output::AtWorkEnd,
                       .heldKind = Bandage,
                       .overflow = overflow}) {}
};

TEST_F(FamilyTest, AHeldKindFillsItsHoldersInTurnAndThenOverflows) {
  for (const RecipeMachine::Overflow overflow :
       {RecipeMachine::Overflow::AnyOther, RecipeMachine::Overflow::LastHolder}) {
    SCOPED_TRACE(static_cast<int>(overflow));
    HeldMachine& held = Rebuild<HeldMachine>(overflow);
    Object& holder = FixtureNamed("line").AddChild("Holder", {0, 1, 0});
    Object& shown = holder.AddChild("Milk");
    shown.SetActive(false);
    // One holder for two bandages, so the second has to go elsewhere.
    held.m_Holders = {{&holder, &shown}};

    for (int round = 0; round < 2; ++round) {
      EXPECT_FALSE(GiveAndLand(Bandage));
      EXPECT_LT(Distance(landed, holder.Position()), 0.01f);
      EXPECT_TRUE(shown.IsActive());
      EXPECT_FALSE(GiveAndLand(Bandage));
      // With LastHolder the second bandage lands on the holder that is already filled, and with
      // AnyOther it goes to the common spot.
      const Object& second = overflow == RecipeMachine::Overflow::LastHolder ? holder : *held.m_IngridiantMoveSpot;
      EXPECT_LT(Distance(landed, second.Position()), 0.01f);
      EXPECT_FALSE(GiveAndLand(Upgraded_Bandage)) << "its clip starts it";
      // Complete but not yet started, the machine already counts as busy, so nothing more is given
      // to it before the clip's call.
      EXPECT_TRUE(held.IsBusy());
      EXPECT_TRUE(held.StartMachineWorking());
      SecondsUntil([&] { return IsOffered() && !held.IsWorking(); });
      TakeAll();
      SecondsUntil([&] { return IsOpen(); });
      // The holder must be hidden and free again once the machine reopens, or the bandages of the
      // second round would find it taken.
      EXPECT_FALSE(shown.IsActive());
      EXPECT_FALSE(held.m_Holders[0].m_IsTaked);
    }
  }
}

TEST_F(FamilyTest, TheKindThatCompletesTheRecipeDecidesWhoStartsIt) {
  HeldMachine& held = Rebuild<HeldMachine>(RecipeMachine::Overflow::AnyOther);
  // The second kind first: the last landing of the first kind starts it at once.
  EXPECT_FALSE(GiveAndLand(Upgraded_Bandage));
  // The call comes while both bandages are missing, so it must refuse to start and also end the
  // busy state. Were the machine to stay busy, the two bandages could not follow.
  EXPECT_TRUE(held.StartMachineWorking() == false && !held.IsBusy()) << "the clip's check lets the next one come";
  EXPECT_FALSE(GiveAndLand(Bandage));
  EXPECT_TRUE(GiveAndLand(Bandage));
}

class LateLayingMachine final : public RecipeMachine {
 public:
  static constexpr float kDelay = 0.4f;
  LateLayingMachine()
      : RecipeMachine({.start = Start::OnLanding, .output = Output::AtWorkEnd, .outputDelay = kDelay}) {}
};

TEST_F(FamilyTest, AnOutputLaidAfterTheBarKeepsTheMachineBusyUntilThen) {
  LateLayingMachine& late = Rebuild<LateLayingMachine>();
  // With a recipe of one bandage, a single landing starts the work.
  late.m_IngridiantNeed = {{.m_IngridiantType = Bandage}};
  ASSERT_TRUE(GiveAndLand(Bandage));
  // The checks inside the condition run at every look until the product is there. Through the
  // working time and the 0.4 seconds after it, the machine has to stay busy and want nothing.
  EXPECT_NEAR(SecondsUntil([&] {
                if (output->Count() > 0) return true;
                EXPECT_TRUE(late.IsBusy());
                EXPECT_FALSE(late.IsNeededIngridiant(Bandage));
                return false;
              }),
              late.m_WorkingTime + LateLayingMachine::kDelay, kSlack);
  EXPECT_FALSE(late.IsBusy());
}

/// A stand of each design that no prefab has yet.
class TestStand final : public OutputStand {
 public:
  explicit TestStand(const Design& design) : OutputStand(design) {}
  MedicineType laid = Upgraded_Bandage;
  std::vector<Medicine*> seen;

 protected:
  MedicineType KindToLay() const override { return laid; }
  // Keeps the products in the order they were laid, which the case below compares with the slots.
  void OnLaid(Medicine& product) override { seen.push_back(&product); }
  bool OffersFirstSlotFirst() const override { return true; }
};

TEST_F(MachineTest, AStandLaysAWholeBatchInOneFrameFromItsEmitPointsInTurn) {
  Open("bandage_upgrade_machine");
  Object& table = FixtureNamed("line").AddChild("Test stand");
  // The stand stays inactive until its slots, emit points and pick-up are set.
  table.SetActive(false);
  TestStand& stand = table.Add<TestStand>(OutputStand::Design{
      .lay = OutputStand::Lay::AtOnce, .flight = OutputStand::Flight::Jump, .pickUp = OutputStand::PickUp::External});
  for (int i = 0; i < 3; ++i) stand.m_SpawnMedicine.push_back({&table.AddChild("Slot", {0.3f * i, 0.5f, 0})});
  stand.m_SpawnPosition = {&table.AddChild("Left", {-1, 1, 0}), &table.AddChild("Right", {1, 1, 0})};
  // The stand is given a real pick-up although its design leaves the pick-up to others. That is
  // how the end of the case can tell that it was left alone.
  stand.m_MedicinePickUp = &line->output->object();
  table.SetActive(true);
  int told = 0;
  stand.m_EndSpawnMedicine.Add([&] { ++told; });
  stand.m_ActivateIngridiantSpot.Add([&](MedicineType) { ++told; });

  // No frame passes between this call and the checks below, so the whole batch must exist when the
  // call returns.
  stand.StartSpawnMedicine();
  ASSERT_EQ(stand.Count(), 3);
  ASSERT_EQ(stand.seen.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(stand.seen[i]->ReturnMedicineType(), Upgraded_Bandage);
    // Two emit points serve three products in turn: left, right, left. The products are still
    // there because their flights have had no frame to begin.
    EXPECT_LT(Distance(stand.seen[i]->object(), *stand.m_SpawnPosition[i % 2]), 0.01f);
  }
  stand.StartSpawnMedicine();
  EXPECT_EQ(stand.seen.size(), 3u) << "a full stand takes nothing from the pool";
  Run(2);
  // The override makes this stand offer from the front, unlike the machines in the timing table,
  // which offer their last slot first.
  EXPECT_EQ(stand.ReturnMedicine(), stand.seen[0]) << "the first slot is offered first";
  stand.TakeMedicine();
  stand.ReturnMedicine();
  stand.TakeMedicine();
  stand.ReturnMedicine();
  stand.TakeMedicine();
  Run(1);
  // By now the stand has been filled and fully emptied, the two moments at which its events could
  // have been sent.
  EXPECT_EQ(told, 0) << "its pick-up is someone else's";
  EXPECT_FALSE(IsOffered());
}

TEST_F(MachineTest, ThePrinterLaysTwoPartsAPrintAndNothingWithoutRoom) {
  Open("leg_printer_machine");
  int shown = 0;
  output->m_EndSpawnMedicine.Add([&] { ++shown; });
  HandOver(RecipeOf(machine->ReturnIngridientList()));
  SecondsUntil([&] { return output->Count() == 1; });
  EXPECT_FALSE(IsOffered());
  SecondsUntil([&] { return output->Count() == 2; });
  EXPECT_TRUE(IsOffered());
  // Hidden items are counted as well, so a product made and then put away would still show up in
  // the comparison.
  const size_t pooled = FindAll<Medicine>(Search::IncludeInactive).size();
  output->StartSpawnMedicine();
  EXPECT_EQ(output->Count(), 2);
  EXPECT_EQ(FindAll<Medicine>(Search::IncludeInactive).size(), pooled);
  // The end event belongs to the finished pair of parts, and the call on a full stand must not
  // send it again.
  EXPECT_EQ(shown, 1);
}

/// Those whose products can all be taken while they still work.
struct RearmTest : MachineTest, ::testing::WithParamInterface<const char*> {};

TEST_P(RearmTest, AStandEmptiedDuringTheWorkOpensTheMachineOnlyWhenTheWorkEnds) {
  Open(GetParam());
  // Eight seconds leave time to lay the whole batch, let it land and take it away before the work
  // ends.
  machine->m_WorkingTime = 8;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    HandOver(RecipeOf(machine->ReturnIngridientList()));
    SecondsUntil([&] { return machine->IsWorking(); });
    const double workStarted = Time::Now();
    SecondsUntil([&] { return !output->ReturnIsFreeSpace() && IsOffered(); });
    // Twice the flight time lets the last product come down before it is taken.
    Run(2 * output->m_MoveTime);
    ASSERT_TRUE(machine->IsWorking());
    // From the table, as the doctor can.
    EXPECT_EQ(TakeAll().size(), output->m_SpawnMedicine.size());
    SecondsUntil([&] {
      // In each frame one of the two must hold and not both: closed while working, open as soon as
      // the work is over. An empty stand alone must not open the machine.
      EXPECT_NE(IsOpen(), machine->IsWorking());
      if (machine->IsWorking()) {
        EXPECT_FALSE(WantsAnything());
      }
      return !machine->IsWorking();
    });
    EXPECT_NEAR(Time::Now() - workStarted, 8, kSlack);
    EXPECT_TRUE(machine->IsNeededIngridiant(machine->ReturnIngridientList()[0].m_IngridiantType));
  }
}

INSTANTIATE_TEST_SUITE_P(All, RearmTest,
                         ::testing::Values("bandage_machine", "operation_tools_machine", "coffee_machine",
                                           "teddy_bear_machine", "kid_pill_machine", "milk_bottle_machine",
                                           "letter_cube_machine"),
                         [](const auto& info) { return std::string(info.param); });

struct PrinterPairTest : MachineTest {
  void SetUp() override {
    Open("arm_gold_printer", true, "leg_gold_printer");
    arm = &The<UpgradePartsMachine>("line");
    leg = &The<UpgradePartsMachine>("partner");
    relay = &The<UpgradePartsMachineAnimationEvents>("partner");
  }
  void GiveTo(UpgradePartsMachine& printer, MedicineType type) {
    ASSERT_TRUE(printer.IsNeededIngridiant(type)) << NameOf(type);
    printer.GiveIngridiant(*MedicinePooler::Instance()->PopInAt(type, Doctor()));
  }
  // The second entry of a printer's recipe is the gold, and its sum is how much the printer has
  // received.
  static int Gold(const UpgradePartsMachine& printer) { return printer.m_IngridiantNeed[1].m_IngridiantSum; }
  static bool IsOpen(const UpgradePartsMachine& printer) { return printer.m_Collider->IsEnabled(); }

  UpgradePartsMachine* arm = nullptr;
  UpgradePartsMachine* leg = nullptr;
  UpgradePartsMachineAnimationEvents* relay = nullptr;
};

TEST_F(PrinterPairTest, OneBarOfGoldPlatesOnePartInWhicheverPrinterGetsItsPartFirst) {
  GiveTo(*arm, GoldIngridiant);
  EXPECT_FALSE(leg->IsNeededIngridiant(GoldIngridiant)) << "both take it in";
  Run(1);
  EXPECT_EQ(Gold(*arm), 1);
  EXPECT_EQ(Gold(*leg), 1);
  EXPECT_TRUE(arm->ReturnIsGoldAdd() && leg->ReturnIsGoldAdd());
  EXPECT_TRUE(arm->m_MedicineAnimationList[1].m_MedicineObject->IsActive());
  EXPECT_TRUE(leg->m_MedicineAnimationList[1].m_MedicineObject->IsActive());
  // Gold alone starts neither printer, since both still lack their printed part.
  EXPECT_FALSE(arm->IsWorking() || leg->IsWorking());

  // The leg's part takes the gold: the arm closes, and comes back needing gold of its own.
  GiveTo(*leg, LegPrinted);
  EXPECT_FALSE(IsOpen(*arm));
  EXPECT_FALSE(arm->ReturnIsGoldAdd());
  EXPECT_FALSE(arm->IsNeededIngridiant(GoldIngridiant));
  SecondsUntil([&] { return leg->IsWorking(); });
  SecondsUntil([&] { return IsOpen(*arm); });
  // The relay opens the other printer from the clip, before this one's work has ended, so the arm
  // can be fed while the leg prints.
  EXPECT_TRUE(leg->IsWorking()) << "its clip opened the arm while it prints";
  EXPECT_EQ(Gold(*arm), 0);
  // The part is already laid, though the printer goes on working. It keeps the leg closed until
  // someone takes it.
  EXPECT_EQ(leg->m_MedicineSpawner->Count(), 1);

  // A second call of the relay must not wipe what the open arm has been given since.
  GiveTo(*arm, GoldIngridiant);
  Run(1);
  ASSERT_EQ(Gold(*arm), 1);
  relay->ActivateIngridiantSpots();
  EXPECT_EQ(Gold(*arm), 1);
  EXPECT_FALSE(IsOpen(*leg)) << "it holds its product";

  // Taking the leg's product opens it, and the arm's gold counts for it too.
  SecondsUntil([&] { return !leg->IsWorking(); });
  Medicine* plated = leg->m_MedicineSpawner->ReturnMedicine();
  ASSERT_NE(plated, nullptr);
  EXPECT_EQ(plated->ReturnMedicineType(), LegGoldPrinted);
  leg->m_MedicineSpawner->TakeMedicine();
  EXPECT_TRUE(IsOpen(*leg));
  // The arm received this gold while the leg was closed. On opening, the leg takes over the arm's
  // count, so one bar again serves whichever part comes first.
  EXPECT_EQ(Gold(*leg), 1);
  EXPECT_TRUE(leg->IsNeededIngridiant(LegPrinted));
}

TEST_F(PrinterPairTest, GoldThatLandsInAPrinterClosedMeanwhileDoesNotStartIt) {
  // The leg has its gold, so the arm's is its own, and the leg's part closes the arm while that gold is in the air.
  leg->m_IngridiantNeed[1].m_IngridiantSum = 1;
  // Both are given with no frame between them, so the gold is still in the air when the leg's part
  // closes the arm.
  GiveTo(*arm, GoldIngridiant);
  GiveTo(*leg, LegPrinted);
  SecondsUntil([&] { return leg->IsWorking(); });
  // A second is enough for the gold to land. It must leave the arm neither working nor busy, or
  // the arm would wait for a part it was never given.
  Run(1);
  EXPECT_FALSE(arm->IsWorking());
  EXPECT_FALSE(arm->IsBusy());
  EXPECT_EQ(arm->m_MedicineSpawner->Count(), 0);
}

TEST_F(MachineTest, TheOperationBandageRollsFlyWholeFromTheToolBoxToTheirSpots) {
  Open("operation_bandage_machine");
  const auto& bandage = static_cast<const OperationBandageMachine&>(*machine);
  // The first roll's resting height serves as the starting height for all of them.
  const float start = bandage.m_BandageIngridients.front()->Position().y;
  LandingOf(OperationBandage_Ingridient_Bandage);
  // The tool box shrinks away while the last roll is still in the air; every roll stays whole until it is down.
  std::vector<float> highest(bandage.m_BandageIngridients.size(), start);
  bool boxGoneFirst = false;
  SecondsUntil([&] {
    for (size_t i = 0; i < highest.size(); ++i) {
      const Object& roll = *bandage.m_BandageIngridients[i];
      if (!roll.IsActive()) continue;
      boxGoneFirst |= !bandage.m_ToolBox->IsActive();
      // The roll is compared with the tool box's parent and not with the box. The box shrinks
      // while rolls are in the air, and a roll that shrank with it would fail here.
      EXPECT_NEAR(roll.WorldScale().x, bandage.m_ToolBox->Parent()->WorldScale().x, 1e-4f) << "roll " << i;
      highest[i] = std::max(highest[i], roll.Position().y);
    }
    // The wait ends when every spot shows its own bandage, which is when the last roll has come
    // down.
    return std::ranges::all_of(bandage.m_BandageAnimation,
                               [](const auto& spot) { return spot.m_BandageIngridientAnimation->IsActive(); });
  });
  EXPECT_TRUE(boxGoneFirst) << "a roll was still flying when the box went";
  for (const float top : highest) EXPECT_GT(top - start, 1.2f) << "they jump high";
}

// Covers the way from purchase to use: the machine begins hidden and without a label, drops in,
// and then runs two rounds in which the doctor does all the carrying.
TEST_F(MachineTest, ABoughtMachineIsFedAndEmptiedByTouch) {
  Open("pill_machine", false);
  EXPECT_EQ(Find<MedicineMakingLabel>(), nullptr);
  DropIn(FixtureNamed("line"), {.delay = 1});
  Run(3);
  // The drop begins after a second's delay, and two more seconds let it finish. The label must
  // follow the machine to where it comes to rest.
  EXPECT_LT(Distance(The<MedicineMakingLabel>().object(), *machine->m_ReceptIngridiantLabelPosition), 0.01f);

  int handedOver = 0;
  const Subscription task = DropIgridiantsIntoMachine::m_CheckMedicineMakingTask.Subscribe([&] { ++handedOver; });
  const MedicineHolder& stack = The<MedicineHolder>("doctor");
  for (int round = 1; round <= 2; ++round) {
    // He makes one trip for each stand, because an ingredient is carried alone.
    for (const MedicinePickUpPosition* stand : line->stands) {
      WalkTo(stand->object());
      SecondsUntil([&] { return !stack.IsEmpty(); });
      WalkTo(machine->object());
      SecondsUntil([&] { return stack.IsEmpty(); });
    }
    // He can hold three pills, so the batch leaves in two loads. The next round depends on this,
    // as the intake opens again only when the stand is empty.
    for (int load = 0; load < 2; ++load) {
      WalkTo(line->output->object());
      SecondsUntil([&] { return stack.ReturnMedicineList().size() == 3; });
      EXPECT_TRUE(stack.IsHolderHaveThisMedicine(Pill));
      WalkTo(The<RugPlane>("bin").object());
      SecondsUntil([&] { return stack.IsEmpty(); });
    }
    // Two ingredients a round, so the count is 2 after the first and 4 after the second. An item
    // counted twice or missed would show here.
    EXPECT_EQ(handedOver, 2 * round);
  }
}

TEST_F(MachineTest, AnIntakeTakesWhatHeBringsAlongTheRowFromWhereAStandTookHim) {
  Open("pill_machine");
  const MedicineHolder& stack = The<MedicineHolder>("doctor");
  // Walking up the screen, a stand takes him with his feet short of its pad and his body drawn over it; from there he
  // walks along the row, his body over the intake's pad.
  constexpr float kShort = 1.2f;
  for (const MedicinePickUpPosition* stand : line->stands) {
    // He stops 1.2 short of the stand and later of the intake, on the same line across the screen,
    // so he never steps onto either pad's middle.
    WalkTo(stand->object().Position() - kForward * kShort);
    SecondsUntil([&] { return !stack.IsEmpty(); });
    WalkTo(machine->object().Position() - kForward * kShort);
    SecondsUntil([&] { return stack.IsEmpty(); });
  }
}

TEST_F(MachineTest, TheDoctorHandsOverOneNeededItemAndKeepsTheRest) {
  Open("pill_upgrade_machine");
  MedicineHolder& stack = The<MedicineHolder>("doctor");
  for (MedicineType type : {Syrup, Pill, Pill}) stack.AddMedicine(*MedicinePooler::Instance()->PopInAt(type, Doctor()));
  WalkTo(machine->object());
  SecondsUntil([&] { return IsOffered(); });
  // The recipe needs one pill. Of Syrup, Pill, Pill the machine takes a single pill, and the syrup
  // neither blocks it nor goes in with it.
  ASSERT_EQ(stack.ReturnMedicineList().size(), 2u);
  EXPECT_TRUE(stack.IsHolderHaveThisMedicine(Syrup));
}

TEST_F(MachineTest, TakesOneAtATimeEvenBeforeItHasLabels) {
  Open("pill_machine", false);
  // Raised before the machine is switched on, so that it starts with a recipe of two bottles and
  // one bag.
  machine->m_IngridiantNeed[1].m_IngridiantNeed = 2;
  FixtureNamed("line").SetActive(true);
  Give(Pill_BottleIgridiant);
  // The bottle is still in the air, and until it lands nothing else is accepted, not even a kind
  // the recipe still lacks.
  EXPECT_FALSE(machine->IsNeededIngridiant(Pill_BagIgridiant));
  EXPECT_TRUE(machine->IsGivingIngridient(Pill_BottleIgridiant));
  EXPECT_FALSE(machine->IsGivingIngridient(Syrup));
  // One more bottle is needed, so its stand has to stay open.
  EXPECT_TRUE(line->stands[1]->m_BoxCollider->IsEnabled());

  // GiveRecipe gives one of each kind. With the bottle given above, that makes the two bottles and
  // the bag.
  GiveRecipe();
  SecondsUntil([&] { return IsOffered(); });
}

TEST_F(MachineTest, OpensAgainWhenEmptiedJustBeforeItsPickUpShows) {
  Open("pill_upgrade_machine");
  GiveRecipe();
  SecondsUntil([&] { return !output->ReturnIsFreeSpace(); });
  // This lands between the laying of the last product and the showing of the pick-up. The products
  // can already be taken from the stand, though nothing is offered yet.
  Run(output->m_SpawnTime + output->m_MoveTime / 2);
  ASSERT_FALSE(IsOffered());
  TakeAll();
  SecondsUntil([&] { return IsOpen(); });
  // The showing that was due must be dropped, or the pick-up would appear over an empty stand.
  EXPECT_FALSE(IsOffered());
}

TEST_F(MachineTest, AnUpgradeShortensTheWorkUnderWayAndOutlastsARestart) {
  Open("pill_machine");
  GiveRecipe();
  SecondsUntil([&] { return machine->IsWorking(); });
  Run(1);
  for (int i = 0; i < 5; ++i) UpgradeController::Instance()->IncreaseUpgradeLevel("pill_machine_speed", true);
  // This upgrade belongs to another machine and must leave the pill machine's times alone.
  UpgradeController::Instance()->IncreaseUpgradeLevel("syrup_machine_speed", true);
  // The new working time is 2 seconds and one has already gone by, so one is left. The shorter
  // time has to reach the work that is already running.
  EXPECT_NEAR(SecondsUntil([&] { return !machine->IsWorking(); }), 1, kSlack);
  // The bar was quicker than the clip, which must still lay the batch.
  SecondsUntil([&] { return IsOffered(); });

  Restart();
  // Looked up again, since the restart has replaced the objects that the fixture's pointers were
  // set to.
  EXPECT_FLOAT_EQ(The<RecipeMachine>().m_WorkingTime, 2);
  EXPECT_FLOAT_EQ(The<RecipeMachine>().m_Animator->GetFloat("WorkingSpeed"), 1.5f);
}

TEST(MachineCycleTable, HasARowForEveryMachine) {
  std::vector<std::string> listed, rows;
  for (const auto& [prefab, pair] : TheCatalog().machines) listed.push_back(prefab);
  for (const Cycle& cycle : kCycles) rows.emplace_back(cycle.prefab);
  // The two-recipe machines have cases of their own.
  rows.insert(rows.end(), {"donut_machine", "meal_machine"});
  // The order doesn't matter, but the counts do: a machine without a row fails, and so does a row
  // listed twice or one for a machine that isn't in the catalog.
  EXPECT_THAT(rows, ::testing::UnorderedElementsAreArray(listed));
}

TEST_F(MachineTest, EveryMachineKeepsTheContentRules) {
  Start();
  for (const auto& [prefab, pair] : TheCatalog().machines) {
    // Each machine is checked in a fresh scene, so what the last floor built can't affect the
    // next.
    Restart();
    EXPECT_THAT(CheckFloor(ContentNode::Parse(FloorWith(prefab, true, pair))), ::testing::IsEmpty()) << prefab;
  }
  Restart();
  // The newborn stand isn't in the catalog's list of machines, so the loop above doesn't reach it.
  EXPECT_THAT(CheckFloor(ContentNode::Parse(FloorWith("newborn_stand"))), ::testing::IsEmpty());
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
    // Three changes bring four breaches. ElementsAre wants them in this order and allows no
    // others, so a rule that starts to report more will fail here too.
    EXPECT_THAT(floor.Breaches(),
                ::testing::ElementsAre(HasSubstr("1 or 2"), HasSubstr("one start check"),
                                       HasSubstr("starts at the working time"), HasSubstr("before the work ends")));
  });
}

TEST_F(MachineTest, TheRulesFindAnIntakeThatCannotShrinkAloneOrAStandTwoMachinesClose) {
  using ::testing::HasSubstr;
  // The text made by FloorWith ends inside the list of fixtures with a line break, which is why
  // another fixture can be added at its end.
  const std::string twoMachines = FloorWith("pill_machine") + "  - {id: second, prefab: pill_machine, at: [0, 6]}\n";
  Open("pill_machine");
  OpenScene([&] {
    Floor floor(ContentNode::Parse(twoMachines));
    const std::vector<RecipeMachine*> machines = floor.All<RecipeMachine>();
    ASSERT_EQ(machines.size(), 2u);
    RecipeMachine& first = *machines[0];
    // With the animator's object under the intake, shrinking the intake would shrink the machine's
    // moving parts with it.
    first.m_Animator->object().SetParent(&first.object());
    // The second machine now takes one of its ingredients from the first one's stand. Checking the
    // first machine alone must still find this, as either of them could close the stand on the
    // other.
    machines[1]->m_IngridiantNeed[1].m_MedicinePIckUpPosition = first.m_IngridiantNeed[0].m_MedicinePIckUpPosition;
    CheckIntake(floor, first, floor.File());
    EXPECT_THAT(floor.Breaches(),
                ::testing::ElementsAre(HasSubstr("an object of its own"), HasSubstr("share a stand")));
  });
}

}  // namespace
}  // namespace bedside

/*
 * Sends healed customers to cafe tables, hands them what they ordered and checks the props, the
 * payment and the way out, for the coffee corner, the eatery and the waitress. The path is mostly
 * the same: Open a floor, fix the menus with ServeEverywhere, send a customer from the bench, find
 * its seat with SeatOf and give it the items. Menus must be fixed before the customer orders, and
 * the bench is known only after Open. The last tests leave play aside and run the floor checker on
 * altered floor text.
 */
#include "game/rooms/cafe.h"

#include "engine/physics/collider.h"
#include "game/economy/rush_hour.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/patients/activity_spot.h"
#include "game/patients/child_pool.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/patients/recipe_table.h"
#include "game/progression/purchase_zone.h"
#include "game/rooms/child_diagnosis.h"
#include "game/rooms/money_pile.h"
#include "game/staff/waitress.h"
#include "room_test.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

using enum MedicineType;

// Shared steps for the cafe floors. It keeps only the bench between steps; the customers come from
// the game's own pools and the seats are looked up when needed.
class CafeTest : public RoomTest {
 protected:
  void Open(const std::string& floor) {
    PlayRoom(FloorFile(floor));
    bench_ = &The<AiPatientActivitie>("bench");
  }

  /// Every seat of that table draws this order.
  static void Serve(Recept& menu, std::vector<std::pair<MedicineType, int>> order) {
    // With a single recipe in the table and the weights off, the draw has one possible result.
    PacientTreatmentRecept recipe;
    for (const auto& [type, count] : order) recipe.m_Medicine.push_back({type, count});
    menu.m_PacientTreatmentRecept = {recipe};
    menu.m_UseWeights = false;
  }

  /// A healed patient, or a parent with its healed child, sits on the bench and gets up to pick its last stop. The
  /// child sits beside, as after a treatment.
  AiPatientController& SendHealedOnTheirWay(bool withChild) {
    // The steps follow a real treatment: appear at the entrance, fall ill, claim the place, sit,
    // heal, get up. The bench is claimed before the patient walks to it and released by hand at
    // the end, so a test can send one customer after another.
    AiPatientController& patient = AiPatientCharacterSpawner::Instance()->CreateCharacter();
    const Object& entrance = bench_->ReturnInteractivePosition();
    patient.OnActivateObject(entrance, entrance);
    patient.OnDeseaseActivateCharacter(KidPill, DeseasesType::Simple);
    bench_->EnvironmentUsingStarts(patient);
    AiPatientController* child = nullptr;
    // A reference must be bound to something, so without a child it falls back to the bench and is
    // not used. A floor without a "beside" fixture therefore works as long as no child is asked
    // for.
    AiPatientActivitie& beside = The<AiPatientActivitie>(withChild ? "beside" : "bench");
    if (withChild) {
      child = &The<ChildDiagnozeManager>().m_AiChildCharacterSpawner->SpawnAiCharacter();
      child->OnActivateObject(entrance, entrance);
      child->OnDeseaseActivateCharacter(KidPill, DeseasesType::Simple);
      beside.EnvironmentUsingStarts(*child);
      child->SetInteractiveChildObject(beside);
      // The parent is given its child here, which is what ReturnChildController later hands to the
      // tests.
      patient.SetInteractiveWithChildObject(*bench_, *child, true);
    } else {
      patient.SetInteractiveObject(*bench_, true);
    }
    using enum AiPatientController::AiControllerStates;
    // Both must be seated before either is healed, or they would be told to get up while still
    // walking.
    Await("the patient on the bench", [&] {
      return patient.ReturnControllState() == LoopActivitie &&
             (!child || child->ReturnControllState() == LoopActivitie);
    });
    if (child) {
      // The child is up and following before its parent rises, so the parent sets off with the
      // child already attached.
      child->ChangeSkinHealty();
      child->ActivateEndActivitie();
      child->FollowParent(patient);
      beside.EnvironmentUsingFinish();
    }
    patient.ChangeSkinHealty();
    bench_->EnvironmentUsingFinish();
    patient.ActivateEndActivitie();
    return patient;
  }

  /// Hands an item over as the doctor does: recorded first, then flown in; and waits for it to land.
  void Give(Treatment& seat, MedicineType type) {
    // Starts a little above the seat's landing place, so the flight does not depend on where the
    // pooled item was last left.
    Medicine& item = *MedicinePooler::Instance()->ReturnMedicine(type);
    item.object().SetPosition(seat.ReturnAiMovingPosition()->Position() + kUp);
    item.object().SetActive(true);
    seat.IncreaseMedineGivedCount(type);
    seat.GiveMedicineToPacient(item);
    Await(
        "the item to land", [&] { return !seat.IsMedicineGiving(); }, 5);
  }

  /// The seat of that kind where the customer sits down.
  template <class Seat>
  Seat& SeatOf(const AiPatientController& customer) {
    // The customer chooses its seat itself, so the seat is recognised by the customer its activity
    // holds. Inactive seats are searched too, because a seat's treatment may not be switched on
    // yet when the customer arrives.
    Seat* taken = nullptr;
    Await(
        "the customer at a seat",
        [&] {
          for (Seat* seat : FindAll<Seat>(Search::IncludeInactive)) {
            if (seat->m_AiPatientActivitie->ReturnAiController() == &customer) taken = seat;
          }
          return taken != nullptr;
        },
        30);
    return *taken;
  }
  // Covers inactive seats as well, since a test cannot know which one the customer will pick. A
  // later call changes the orders drawn after it: the waitress test uses this to give its third
  // customer a lone coffee.
  void ServeEverywhere(const std::vector<std::pair<MedicineType, int>>& order) {
    for (CafeSeat* seat : FindAll<CafeSeat>(Search::IncludeInactive)) Serve(*seat->m_Recept, order);
  }
  // Adds up several piles, so that a test need not care at which seat a customer paid.
  int Takings(const std::vector<std::string>& seats) {
    int total = 0;
    for (const std::string& id : seats) total += The<ClientPayMoney>(id).Total();
    return total;
  }

 private:
  AiPatientActivitie* bench_ = nullptr;
};

TEST_F(CafeTest, ACoffeeCustomerOrdersAtTheTableIsServedEatsPaysForItsOrderAndLeaves) {
  Open("coffee_corner");
  ServeEverywhere({{CofeCup, 1}, {DonutChocolate, 1}});
  AiPatientController& customer = SendHealedOnTheirWay(false);
  auto& seat = SeatOf<CoffePatientTreatment>(customer);
  Await(
      "the order", [&] { return seat.IsObjectActivate(); }, 20);
  EXPECT_TRUE(customer.IsReceptActivated());
  // Two kinds of item make two entries; the count is kept inside each entry.
  EXPECT_EQ(customer.ReturnRecept().m_Medicine.size(), 2u);
  EXPECT_FALSE(seat.IsPatientHealthy());

  // The cup goes to its own place and shows there; the donut to the plate.
  Medicine& cup = *MedicinePooler::Instance()->ReturnMedicine(CofeCup);
  // Done by hand instead of through Give, because the cup's resting place has to be measured
  // shortly after it lands.
  cup.object().SetActive(true);
  seat.IncreaseMedineGivedCount(CofeCup);
  seat.GiveMedicineToPacient(cup);
  Run(0.6);
  EXPECT_LT(Distance(cup.object(), *seat.m_CoffeMovingPosition), 0.01f);
  EXPECT_FALSE(seat.IsMedicineGiving());
  EXPECT_TRUE(seat.PropOf(CofeCup)->IsActive());
  EXPECT_FALSE(seat.PropOf(DonutChocolate)->IsActive());
  // One of the two items is not enough; the seat counts as healthy once the whole order has come.
  EXPECT_FALSE(seat.IsPatientHealthy());
  Give(seat, DonutChocolate);
  EXPECT_TRUE(seat.PropOf(DonutChocolate)->IsActive());
  EXPECT_TRUE(seat.IsPatientHealthy());

  // Five seconds of eating, then the order's value in bills of one, and the customer gets up and goes.
  const int cost = customer.ReturnCost();
  // Read before the customer pays. Were it zero, the later comparison with the pile would prove
  // nothing.
  EXPECT_GT(cost, 0);
  // Brackets the five seconds: nothing at 4.5, the first money within one more.
  Run(4.5);
  EXPECT_EQ(seat.m_CostumerTips->Total(), 0);
  Await(
      "the payment", [&] { return seat.m_CostumerTips->Total() > 0; }, 1);
  // The wait above ends with the first bill, so the rest need time to arrive before the total is
  // compared.
  Run(2);
  EXPECT_EQ(seat.m_CostumerTips->Total(), cost);
  // After payment the seat is cleared for the next customer: order closed, props hidden, place
  // free.
  EXPECT_FALSE(seat.IsObjectActivate());
  EXPECT_FALSE(seat.PropOf(CofeCup)->IsActive());
  EXPECT_FALSE(seat.m_AiPatientActivitie->IsUsingEnvironment());
  Await(
      "the customer to leave", [&] { return !customer.object().IsActive(); }, 30);
}

TEST_F(CafeTest, AnItemWithoutAPropOfItsOwnLandsOnThePlateAndStillCounts) {
  Open("coffee_corner");
  ServeEverywhere({{EateryBurger, 1}});
  auto& seat = SeatOf<CoffePatientTreatment>(SendHealedOnTheirWay(false));
  Await(
      "the order", [&] { return seat.IsObjectActivate(); }, 20);
  Medicine& burger = *MedicinePooler::Instance()->ReturnMedicine(EateryBurger);
  burger.object().SetActive(true);
  seat.IncreaseMedineGivedCount(EateryBurger);
  seat.GiveMedicineToPacient(burger);
  // Looks at the burger while it is near the plate, hence the wider tolerance than for the cup.
  // The 0.2 seconds that follow let it land and be counted.
  Run(0.49);
  EXPECT_LT(Distance(burger.object(), *seat.m_DonutMovingPosition), 0.05f);
  Run(0.2);
  EXPECT_TRUE(seat.IsPatientHealthy());
  for (const CafeSeat::Prop& prop : seat.m_Props) EXPECT_FALSE(prop.shown->IsActive()) << "no prop for a burger";
}

class EateryTest : public CafeTest {
 protected:
  // Hides the base version that takes a floor name, so these tests open the eatery without naming
  // it.
  void Open() { CafeTest::Open("eatery"); }
  // Waits until the parent has taken a seat. The child's seat is reached through the parent's, so
  // the two belong to the same table.
  void FindTable(const AiPatientController& parent) {
    parent_ = &SeatOf<JanitorPatientTreatment>(parent);
    child_ = parent_->m_ChildJanitorPatientTreatment;
  }

  JanitorPatientTreatment* parent_ = nullptr;
  ChildJanitorPatientTreatment* child_ = nullptr;
};

TEST_F(EateryTest, AParentWaitsForItsChildsMealThenPaysForBothAndTheChildLeavesWithIt) {
  Open();
  ServeEverywhere({{JuiceCup, 1}, {EateryBurger, 1}});
  AiPatientController& parent = SendHealedOnTheirWay(true);
  AiPatientController& child = *parent.ReturnChildController();
  FindTable(parent);

  // The parent sits down and the child takes the seat beside it; a second later both orders open.
  Await(
      "both orders", [&] { return parent_->IsObjectActivate() && child_->IsObjectActivate(); }, 30);
  EXPECT_EQ(child_->m_AiPatientActivitie->ReturnAiController(), &child);
  ASSERT_NE(child_->ReturnPacientRecept(), nullptr);

  // The parent is served and eats first, and still waits for its child.
  Give(*parent_, JuiceCup);
  EXPECT_TRUE(parent_->PropOf(JuiceCup)->IsActive());
  Give(*parent_, EateryBurger);
  // Longer than the five-second meal, so a parent that did not wait would have paid by now.
  Run(8);
  EXPECT_TRUE(parent_->IsObjectActivate()) << "the parent waits";
  EXPECT_EQ(parent_->m_CostumerTips->Total(), 0);

  Give(*child_, JuiceCup);
  Give(*child_, EateryBurger);
  EXPECT_TRUE(child_->PropOf(EateryBurger)->IsActive());
  // Read while both are still at the table; the parent's pile must later hold exactly this sum.
  const int both = parent.ReturnCost() + child.ReturnCost();
  // Counted from the child's last item, not the parent's. The parent finished long ago, so the
  // child's meal is what holds the payment back.
  Run(4.5);
  EXPECT_EQ(parent_->m_CostumerTips->Total(), 0) << "the child is still eating";
  Await(
      "the payment for both", [&] { return parent_->m_CostumerTips->Total() == both; }, 4);
  EXPECT_FALSE(parent_->m_AiPatientActivitie->IsUsingEnvironment());
  EXPECT_FALSE(child_->m_AiPatientActivitie->IsUsingEnvironment());

  // The child keeps after its parent all the way out, and is not left standing where it first caught up with it.
  const Vec3 table = parent_->object().Position();
  Await(
      "the parent to walk off", [&] { return Distance(parent.object().Position(), table) > 5; }, 20);
  // The child must still have someone to follow once the parent is more than 5 away. It then has
  // ten seconds to get more than 4 from the table itself, which a child standing still would not
  // do.
  EXPECT_FALSE(child.IsTargetNull());
  EXPECT_EQ(child.ReturnControllState(), AiPatientController::AiControllerStates::ChildMove);
  Await(
      "the child to come along", [&] { return Distance(child.object().Position(), table) > 4; }, 10);
  Await(
      "both to leave", [&] { return !parent.object().IsActive() && !child.object().IsActive(); }, 30);
}

TEST_F(EateryTest, AParentAloneOpensOnlyItsOwnOrderAndPaysForItself) {
  Open();
  ServeEverywhere({{JuiceCup, 1}});
  AiPatientController& parent = SendHealedOnTheirWay(false);
  FindTable(parent);
  Await(
      "the order", [&] { return parent_->IsObjectActivate(); }, 30);
  // With a child at the table its order opens a second after they sit down, so wait that long
  // before saying that it stays closed.
  Run(1);
  EXPECT_FALSE(child_->IsObjectActivate());
  Give(*parent_, JuiceCup);
  const int cost = parent.ReturnCost();
  Run(4.5);
  EXPECT_EQ(parent_->m_CostumerTips->Total(), 0);
  Await(
      "the payment", [&] { return parent_->m_CostumerTips->Total() == cost; }, 4);
  EXPECT_FALSE(parent_->IsObjectActivate());
}

TEST_F(EateryTest, BuyingTheEateryUnlocksItsDoorAtOnceAndItStaysOpenAfterARestart) {
  PlayRoom(FloorFile("eatery"));
  // Saved as well as added, so the money for the zone is in the wallet's saved state too.
  Wallet().AddMoney(100);
  Wallet().Save();
  Run(3);
  JanitorsRoom& room = The<JanitorsRoom>();
  EXPECT_FALSE(room.IsOpen());
  EXPECT_TRUE(room.m_LockObject->IsActive());
  // The lock and the door are opposites: while the lock shows, the door is disabled, and buying
  // the zone swaps both.
  EXPECT_FALSE(room.m_Doors.front()->IsEnabled());

  BuyTheFirstZone("the zone");
  EXPECT_TRUE(room.IsOpen()) << "open as soon as it is paid";
  EXPECT_FALSE(room.m_LockObject->IsActive());
  EXPECT_TRUE(room.m_Doors.front()->IsEnabled());

  Run(2);
  Restart();
  Run(3);
  // Looked up afresh, since the reference above was taken before the restart.
  EXPECT_TRUE(The<JanitorsRoom>().IsOpen());
  EXPECT_FALSE(The<JanitorsRoom>().m_LockObject->IsActive());
}

TEST_F(CafeTest, TheWaitressBringsEachOrderFromTheCountersAndBinsWhatNobodyWantsAnyMore) {
  Open("coffee_corner");
  auto& waitress = The<AiWaitressWorkerController>();
  auto& chef = The<AiChefWorkerController>();
  // A worker is absent from the floor until its first Upgrade.
  EXPECT_FALSE(waitress.object().IsActive());
  waitress.Upgrade();
  chef.Upgrade();
  EXPECT_TRUE(chef.object().IsActive());
  const std::vector<LocalWorkerUpgrade*>& rushHour = The<SirenaManager>().m_LocalWorkerUpgrade;
  // Compares the objects, not the components, because the list holds a different component type
  // that could sit on the same worker.
  EXPECT_TRUE(std::ranges::none_of(rushHour, [&](const LocalWorkerUpgrade* each) {
    return &each->object() == &waitress.object() || &each->object() == &chef.object();
  })) << "neither is on the rush-hour list";
  // One cup and two donuts make three items of two kinds, so she has to visit more than one
  // counter and bring one kind twice.
  ServeEverywhere({{CofeCup, 1}, {DonutStrawberry, 2}});

  // Two customers in turn are served by her alone, from the counters.
  int paid = 0;
  for (int i = 0; i < 2; ++i) {
    AiPatientController& customer = SendHealedOnTheirWay(false);
    // Compares with the takings so far, because the first customer's money stays in the piles
    // while the second is served.
    const int before = Takings({"seat_1", "seat_2"});
    Await(
        "the customer to pay",
        [&] {
          return Takings({"seat_1", "seat_2"}) > before;
        },
        90);
    paid += customer.ReturnCost();
  }
  // Lets the last bills land, so that the total equals the two costs exactly.
  Run(3);
  EXPECT_EQ(Takings({"seat_1", "seat_2"}), paid);

  // The doctor serves the next one while she is fetching: she finds nobody for her coffee and bins it.
  ServeEverywhere({{CofeCup, 1}});
  auto& seat = SeatOf<CoffePatientTreatment>(SendHealedOnTheirWay(false));
  // The coffee must be in her hands before the doctor serves the seat. Served sooner, the order
  // would be gone before she had anything to bin.
  Await(
      "her to carry the coffee", [&] { return !waitress.m_MedicineHolder->IsEmpty(); }, 30);
  Give(seat, CofeCup);
  Await(
      "her to bin it", [&] { return waitress.State() == AiNurseWorkerController::AiNurseStates::DropMedicine; }, 30);
  Await(
      "her hands to be empty", [&] { return waitress.m_MedicineHolder->IsEmpty(); }, 30);
  Run(1);
  // With empty hands she goes back to looking for a customer instead of staying at the bin.
  EXPECT_EQ(waitress.State(), AiNurseWorkerController::AiNurseStates::FindDiagnozeZone);
}

TEST_F(CafeTest, TheWaitressWaitsAtACounterThatRanOutInsteadOfTurningBackAndForth) {
  Open("coffee_corner");
  auto& waitress = The<AiWaitressWorkerController>();
  waitress.Upgrade();
  // Two cups keep the order open, so she has a reason to go on wanting the coffee.
  ServeEverywhere({{CofeCup, 2}});
  SendHealedOnTheirWay(false);
  Await(
      "her to set out for the coffee",
      [&] { return waitress.State() == AiNurseWorkerController::AiNurseStates::TakeMedicine; }, 30);
  // The counter is switched off while she walks to it.
  The<MedicinePickUpPosition>("coffee").object().SetActive(false);
  int changes = 0;
  auto last = waitress.State();
  // 120 frames of a sixtieth are two seconds. A waitress who changed her mind each frame would
  // reach about 120 changes; settling down may take two at most.
  for (int frame = 0; frame < 120; ++frame) {
    Run(1.0 / 60);
    if (waitress.State() != last) ++changes;
    last = waitress.State();
  }
  EXPECT_LE(changes, 2);
}

TEST_F(CafeTest, TheCheckFindsAWaitressWhoCouldNotServeHerSeats) {
  Open("coffee_corner");
  // Each case holds a piece of the sound floor text, its replacement, and the rule that the
  // checker must then name.
  const std::array<std::string, 3> cases[] = {
      {"counters: [coffee, chocolate, strawberry]", "counters: [coffee, chocolate]",
       "a waitress needs a counter of DonutStrawberry"},
      {"seats: [seat_1, seat_2], ", "seats: [], ", "a waitress needs cafe seats"},
      {"seats: [seat_1, seat_2]", "seats: [seat_1, bench]", "a waitress serves only cafe seats"},
      {"counters: [coffee, chocolate, strawberry]", "counters: []", "a waitress needs counters"},
  };
  for (const auto& [sound, broken, rule] : cases) {
    std::string text = FloorFile("coffee_corner");
    // The unchanged text has no breaches, so whatever is reported below comes from the
    // replacement.
    EXPECT_EQ(CheckFloor(ContentNode::Parse(text)), std::vector<std::string>());
    // The piece must stand in the floor file word for word. If it does not, find gives npos and
    // replace throws, so a changed floor file cannot pass unnoticed.
    text.replace(text.find(sound), sound.size(), broken);
    // Turns the list into one string, so the rule is found whichever entry holds it.
    const std::string breaches = testing::PrintToString(CheckFloor(ContentNode::Parse(text)));
    EXPECT_NE(breaches.find(rule), std::string::npos) << rule << " is not in " << breaches;
  }
}

TEST_F(CafeTest, TheCheckWantsEachCounterOfAHiredWaitressThereOrForSale) {
  Open("coffee_corner");
  // The levels are appended to the floor's text, which is why the strings below begin with a line
  // break.
  const auto breaches = [&](const std::string& levels) {
    return testing::PrintToString(CheckFloor(ContentNode::Parse(FloorFile("coffee_corner") + levels)));
  };
  const std::string rule = "a waitress's customers may order DonutStrawberry after this";
  // The waitress is hired in the first level and the strawberry counter is sold in the second, so
  // in between customers could order what she cannot fetch.
  const std::string late = R"(
levels:
  - entries: [{hire: waitress, price: 10, at: [2, 4]}]
  - entries: [{buy: strawberry, price: 10, at: [2, 4]}]
)";
  EXPECT_NE(breaches(late).find(rule), std::string::npos);
  // Counter and waitress are sold in the same level, which is early enough.
  const std::string inTime = R"(
levels:
  - entries: [{buy: strawberry, price: 10, at: [4, 4]}, {hire: waitress, price: 10, at: [2, 4]}]
)";
  // Searches for the start of the rule without the item, so a complaint about another counter
  // would fail too.
  EXPECT_EQ(breaches(inTime).find("a waitress's customers"), std::string::npos);
}

}  // namespace
}  // namespace bedside

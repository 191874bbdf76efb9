#include "game/rooms/child_diagnosis.h"

#include <gmock/gmock.h>

#include "engine/model/model.h"
#include "engine/model/model_asset.h"
#include "game/currency/wallet.h"
#include "game/hud/label.h"
#include "game/items/medicine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/child_pool.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/patients/recipe_table.h"
#include "game/progression/purchase_zone.h"
#include "game/rooms/money_pile.h"
#include "room_test.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

class ChildDiagnosisTest : public RoomTest {
 protected:
  void Open(const std::string& floor = FloorFile("child_diagnosis")) { PlayRoom(floor); }
  ChildDiagnozeManager& Room() const { return The<ChildDiagnozeManager>(); }
  static size_t Active(const std::vector<AiPatientController*>& people) {
    return std::ranges::count_if(people, [](const AiPatientController* each) { return each->object().IsActive(); });
  }
  static AiPatientController& Patient(const Treatment& treatment) {
    return *treatment.m_AiPatientActivitie->ReturnAiController();
  }
};

TEST_F(ChildDiagnosisTest, AChildIsDiagnosedAndTreatedWhileItsParentWaitsAndTheFamilyPaysAndLeavesTogether) {
  Open();
  ChildDiagnozeManager& room = Room();
  ChildDiagnozeTreatment& item = The<ChildDiagnozeTreatment>();
  ChildDiagnoze& station = The<ChildDiagnoze>();
  ChildInChairPacientTreatment& seat = The<ChildInChairPacientTreatment>();
  const ClientPayMoney& pile = The<ClientPayMoney>("room");

  // The first family is called in at once; the chairs behind it hold two more, however often the room is asked.
  Await("a family at the diagnosis spot", [&] { return item.IsObjectActivate(); });
  AiPatientController& child = Patient(item);
  AiPatientController& parent = *item.m_ParentActivitie->ReturnAiController();
  EXPECT_EQ(parent.ReturnChildController(), &child);
  EXPECT_EQ(child.ReturnMedicineType(), MedicineType::KidPill);
  EXPECT_LT(child.object().LocalScale().y, parent.object().LocalScale().y) << "a child is smaller";
  // Each dressed for its part: the child in children's clothes, the parent not as a patient but as a visitor.
  EXPECT_THAT(child.ReturnMeshObject().asset()->name(), testing::StartsWith("child_"));
  EXPECT_THAT(parent.ReturnMeshObject().asset()->name(), testing::EndsWith("_visitor"));
  EXPECT_LE(Distance(child.object(), item.m_AiPatientActivitie->ReturnInteractivePosition()), 0.5f);
  Await("two families on the chairs", [&] { return room.Patients().size() == 2; });
  room.ActivateSpawn();
  room.SpawnCLients();
  Run(10);
  EXPECT_EQ(room.Patients().size(), 2u);
  EXPECT_EQ(Active(AiPatientCharacterSpawner::Instance()->Characters()), 3u) << "one parent a family";
  EXPECT_EQ(Active(room.m_AiChildCharacterSpawner->Characters()), 3u) << "one child a family";

  // One item on the pad, recorded by the giver and again on landing, completes it; a second is refused.
  EXPECT_FALSE(station.IsPacientReadyForDiagnoze());
  Give(item, MedicineType::TeddyBear);
  EXPECT_TRUE(item.IsMedicineGiving()) << "one item a child";
  Await("the station to open", [&] { return station.IsPacientReadyForDiagnoze(); });

  // The doctor examines the child on the pad; the family goes on to the seat and the next is called in.
  WalkTo(station.object());
  Await("the child to be sent to its seat",
        [&] { return child.ReturnPacientActivitie() == seat.m_AiPatientActivitie; });
  WalkTo(Doctor().Position() + Vec3(0, 0, -3));
  EXPECT_EQ(seat.m_ParentActivitie->ReturnAiController(), &parent);
  EXPECT_EQ(child.ReturnMedicineType(), MedicineType::KidPill);
  Await("the seat's treatment", [&] { return seat.IsObjectActivate(); });
  EXPECT_LE(Distance(child.object(), seat.m_AiPatientActivitie->ReturnInteractivePosition()), 0.5f);
  EXPECT_LE(Distance(parent.object(), seat.m_ParentActivitie->ReturnInteractivePosition()), 0.5f);
  Await("the next family at the spot", [&] { return item.IsObjectActivate() && &Patient(item) != &child; });

  // With the only seat taken, the next child examined waits at the spot under the need label.
  AiPatientController& next = Patient(item);
  Give(item, MedicineType::TeddyBear);
  Await("the station to open again", [&] { return station.IsPacientReadyForDiagnoze(); });
  WalkTo(station.object());
  Await("the next examination", [&] { return !station.IsPacientReadyForDiagnoze(); });
  WalkTo(Doctor().Position() + Vec3(0, 0, -3));
  Run(3);
  EXPECT_EQ(next.ReturnPacientActivitie(), item.m_AiPatientActivitie);
  EXPECT_TRUE(station.NeedLabel().IsShown());

  // Healed, the family pays, and the child follows its parent out.
  const int cost = child.ReturnCost();
  const int before = pile.Total();
  GiveAll(seat);
  Await("the family to get up", [&] { return !seat.m_AiPatientActivitie->IsUsingEnvironment(); });
  EXPECT_FALSE(seat.m_ParentActivitie->IsUsingEnvironment());
  Run(1);
  EXPECT_EQ(pile.Total(), before + cost);
  float farthest = 0;
  Await("the family to leave", [&] {
    if (parent.object().IsActive() && child.object().IsActive())
      farthest = std::max(farthest, Distance(parent.object(), child.object()));
    return !parent.object().IsActive() && !child.object().IsActive();
  });
  EXPECT_LT(farthest, 3.f) << "the child keeps up with its parent";

  // The freed seat goes to the child that was waiting for it.
  Await("the waiting child to get the seat",
        [&] { return next.ReturnPacientActivitie() == seat.m_AiPatientActivitie; });
  EXPECT_FALSE(station.NeedLabel().IsShown());
}

TEST_F(ChildDiagnosisTest, NoFamilyIsGivenAChairOrASeatThatIsNotYetUnboxedOrBought) {
  // The first waiting chair is still in its box, and the only seat is for sale.
  Open(FloorFile("child_diagnosis") + R"(
levels:
  - entries:
      - {buy: seat_1, price: 20, at: [-2, 2.5]}
      - {unbox: crate, reveals: [waiting_1/chair]}
)");
  Wallet().AddMoney(100);
  Wallet().Save();
  const AiPatientActivitie& boxed = *Room().m_WaitingPositions[0];
  const auto onTheBoxedChair = [&] { return boxed.IsUsingEnvironment(); };
  ChildDiagnozeTreatment& item = The<ChildDiagnozeTreatment>();
  ChildDiagnoze& station = The<ChildDiagnoze>();
  ChildInChairPacientTreatment& seat = The<ChildInChairPacientTreatment>();

  // Three chairs stand: the family at the spot, and one more on two of them.
  Await("a family at the diagnosis spot", [&] { return item.IsObjectActivate(); });
  Await("a family on the chairs", [&] { return Room().Patients().size() == 1; });
  EXPECT_FALSE(RunUntil(onTheBoxedChair, 15)) << "nobody sits on a chair in its box";
  EXPECT_EQ(Room().Patients().size(), 1u);

  // Examined, the child waits at the spot under the need label until its seat is bought.
  AiPatientController& child = Patient(item);
  Give(item, MedicineType::TeddyBear);
  Await("the station to open", [&] { return station.IsPacientReadyForDiagnoze(); });
  WalkTo(station.object());
  Await("the examination", [&] { return !station.IsPacientReadyForDiagnoze(); });
  Run(3);
  EXPECT_FALSE(seat.m_AiPatientActivitie->IsUsingEnvironment()) << "nobody is sent to a seat for sale";
  EXPECT_EQ(child.ReturnPacientActivitie(), item.m_AiPatientActivitie);
  EXPECT_TRUE(station.NeedLabel().IsShown());

  BuyTheFirstZone("the seat");
  Await("the child on its seat", [&] { return child.ReturnPacientActivitie() == seat.m_AiPatientActivitie; });
  Await("the seat's treatment", [&] { return seat.IsObjectActivate(); });
  EXPECT_FALSE(station.NeedLabel().IsShown());
  EXPECT_FALSE(onTheBoxedChair());
}

TEST_F(ChildDiagnosisTest, TheSpotThatAskedOfAnEmptyRoomTakesTheFirstFamilyInTheFrameItArrives) {
  Open();
  const ChildDiagnozeTreatment& item = The<ChildDiagnozeTreatment>();
  Await(
      "the first family", [&] { return item.m_AiPatientActivitie->IsUsingEnvironment(); }, 10);
  EXPECT_TRUE(Room().Patients().empty());
  EXPECT_FALSE(Room().m_WaitingPositions[0]->IsUsingEnvironment()) << "straight to the spot";
}

TEST_F(ChildDiagnosisTest, ItsFloorKeepsTheRulesAndWantsItsWaitingChairsInPairs) {
  Open();
  using testing::HasSubstr;
  const auto ofTheWholeTable = testing::AnyOf(HasSubstr("price list"), HasSubstr("four unlocks"), HasSubstr("level"));
  std::string text = FloorFile("child_diagnosis");
  EXPECT_THAT(CheckFloor(ContentNode::Parse(text)), testing::Each(ofTheWholeTable));
  text.replace(text.find(", waiting_4]"), 12, "]");
  EXPECT_THAT(CheckFloor(ContentNode::Parse(text)), testing::Contains(HasSubstr("in pairs, two at least")));
}

}  // namespace
}  // namespace bedside

#include "game/rooms/child_diagnosis.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/patients/activity_spot.h"
#include "game/patients/child_pool.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "support/game_test.h"

namespace bedside {
namespace {

std::string FloorText() { return ReadFile(ContentPath("../tests/floors/child_diagnosis.yaml")).value(); }

class ChildDiagnosisTest : public GameTest {
 protected:
  void Open(const std::string& floor = FloorText()) {
    game_config = R"("InterstitialFromLevel":1000,"StartedPackFromLevel":1000)";
    saved_before["GameManager"] = R"({"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":"60"}})";
    Play(floor);
  }
  ChildDiagnozeManager& Room() const { return The<ChildDiagnozeManager>(); }
  void Await(const std::string& what, const std::function<bool()>& condition, double seconds = 40) {
    if (!RunUntil(condition, seconds)) throw std::runtime_error("Waited in vain for " + what);
  }
  static size_t Active(const std::vector<AiPatientController*>& people) {
    return std::ranges::count_if(people, [](const AiPatientController* each) { return each->object().IsActive(); });
  }
  AiPatientActivitie& Seat(const char* name) const {
    return *Room().object().Parent()->FindChild(name)->GetInChildren<AiPatientActivitie>();
  }
};

TEST_F(ChildDiagnosisTest, FamiliesFillTheChairsInPairsAndTheOldestIsCalledInTogether) {
  Open();
  ChildDiagnozeManager& room = Room();

  // Four chairs hold two families, however often the room is asked for more.
  Await("two families on the chairs", [&] { return room.Patients().size() == 2; });
  room.ActivateSpawn();
  room.SpawnCLients();
  Run(10);
  ASSERT_EQ(room.Patients().size(), 2u);
  EXPECT_EQ(Active(AiPatientCharacterSpawner::Instance()->Characters()), 2u) << "one parent a family";
  EXPECT_EQ(Active(room.m_AiChildCharacterSpawner->Characters()), 2u) << "one child a family";
  const PacientList oldest = room.Patients().front();
  AiPatientController& parent = *oldest.m_AiPatientController;
  AiPatientController& child = *oldest.m_AiPatientChildController;
  EXPECT_EQ(child.ReturnMedicineType(), MedicineType::KidPill);
  EXPECT_LT(child.object().LocalScale().y, parent.object().LocalScale().y) << "a child is smaller";
  for (const AiPatientActivitie* chair : room.m_WaitingPositions) EXPECT_TRUE(chair->IsUsingEnvironment());
  Await("the family to sit down", [&] {
    return Distance(child.object(), child.ReturnPacientActivitie()->ReturnInteractivePosition()) < 0.5f &&
           Distance(parent.object(), parent.ReturnPacientActivitie()->ReturnInteractivePosition()) < 0.5f;
  });

  // Called in, the parent leads and the child follows to its own seat; the room opens once the child is there.
  AiPatientActivitie& parentSeat = Seat("Parent's seat");
  AiPatientActivitie& childSeat = Seat("Child's seat");
  bool opened = false;
  room.MoveInChildDiagnozeRoom(parentSeat, childSeat, [&] { opened = true; });
  Run(0.1);
  EXPECT_EQ(room.Patients().size(), 1u);
  EXPECT_EQ(parent.ReturnPacientActivitie(), &parentSeat);
  Await("the room to open", [&] { return opened; });
  EXPECT_LE(Distance(child.object(), childSeat.ReturnInteractivePosition()), 0.5f);
  EXPECT_EQ(childSeat.ReturnAiController(), &child);
  EXPECT_EQ(parentSeat.ReturnAiController(), &parent);

  // The freed chairs take the next family.
  Await("a new family", [&] { return room.Patients().size() == 2; });
}

TEST_F(ChildDiagnosisTest, AHandOverAskedOfAnEmptyRoomIsServedAsSoonAsAFamilyArrives) {
  Open();
  ChildDiagnozeManager& room = Room();
  bool opened = false;
  room.MoveInChildDiagnozeRoom(Seat("Parent's seat"), Seat("Child's seat"), [&] { opened = true; });
  Await(
      "the first family", [&] { return Seat("Child's seat").IsUsingEnvironment(); }, 10);
  EXPECT_TRUE(room.Patients().empty()) << "taken in the frame it was queued";
  Await("the room to open", [&] { return opened; });
}

}  // namespace
}  // namespace bedside

/*
 * Plays the prosthesis room and checks a patient's path through it: bench, measuring,
 * prescription, one part handed over, payment, and the bench freed for the next. The fixture looks
 * the room's objects up by type on each call, while the tests walk the doctor about and await
 * conditions. The fitting becoming active marks the end of measuring, so both tests wait on it
 * before reading a prescription.
 */
#include "game/rooms/prosthesis.h"

#include "engine/physics/collider.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/player/player_controller.h"
#include "game/rooms/money_pile.h"
#include "game/staff/roaming_doctor.h"
#include "room_test.h"

namespace bedside {
namespace {

class ProsthesisTest : public RoomTest {
 protected:
  void Open(const std::string& floor = FloorFile("prosthesis")) { PlayRoom(floor); }
  ProthesisDiagnoze& Station() const { return The<ProthesisDiagnoze>(); }
  ProthesisTreatment& Fitting() const { return The<ProthesisTreatment>(); }
  AiPatientActivitie& Bench() const { return *Station().m_PatientActivitie; }
  MedicineHolder& Stack() const { return *The<PlayerController>().m_MedicineHolder; }
  /// Fills the doctor's hands at the stand.
  void FetchParts() {
    WalkTo(The<MedicinePickUpPosition>("parts").object());
    Await("a full stack", [&] { return !Stack().IsEmptySlot(); });
  }
};

TEST_F(ProsthesisTest,
       APatientIsMeasuredFittedWithOnePartPaysAndLeavesBeforeTheNextIsCalledInWhomTheHiredDoctorMeasures) {
  Open();
  ProthesisRoomManager& room = The<ProthesisRoomManager>();
  ProthesisDiagnoze& station = Station();
  ProthesisTreatment& fitting = Fitting();
  ClientPayMoney& pile = *fitting.m_CostumerTips;

  Await("a patient on the bench", [&] { return station.IsPacientReadyForDiagnoze(); });
  AiPatientController& first = *Bench().ReturnAiController();
  Await("the chairs to fill", [&] { return room.Patients().size() == room.m_WaitingPositions.size(); });

  // Measured by the doctor on the pad, it stays on the bench with its prescription, and nobody else is called.
  FetchParts();
  // Read before the walk to the station, since the handover there follows the measuring without
  // another move and lowers the count.
  const int carried = Stack().ReturnIntCount();
  WalkTo(station.object());
  Await("the measuring", [&] { return fitting.IsObjectActivate(); });
  EXPECT_TRUE(first.IsReceptActivated());
  EXPECT_EQ(Bench().ReturnAiController(), &first);

  // Standing where he is, the doctor hands over one part of those he carries, and only one.
  Await("the fitting", [&] { return first.ReturnIsleavingGym(); });
  EXPECT_EQ(Stack().ReturnIntCount(), carried - 1);
  // Equality holds because only this patient has paid so far.
  EXPECT_EQ(pile.Total(), first.ReturnCost());
  EXPECT_GT(first.ReturnCost(), 0);
  // The next patient may take the bench between two polls, so a different occupant counts as free
  // too.
  Await("the bench to be free",
        [&] { return !Bench().IsUsingEnvironment() || Bench().ReturnAiController() != &first; });
  // Must be off again here, or the later wait for the second measuring would pass at once.
  EXPECT_FALSE(fitting.IsObjectActivate());

  // The next patient comes from a chair, and the hired doctor measures it with his caliper in hand.
  WalkTo(Doctor().Position() + Vec3(0, 0, -4));
  auto& doctor = The<AiProthesesDoctorController>();
  doctor.Upgrade();
  Await("the next patient on the bench", [&] { return station.IsPacientReadyForDiagnoze(); });
  AiPatientController& second = *Bench().ReturnAiController();
  EXPECT_NE(&second, &first);
  Await("the hired doctor at work", [&] { return doctor.State() == RoamingDoctor::AiOperationDoctorStates::Operate; });
  EXPECT_TRUE(doctor.m_Tools.front()->IsActive());
  Await("its measuring", [&] { return fitting.IsObjectActivate(); });
  // Leaves the hired doctor half a second to put the caliper away after the measuring.
  Run(0.5);
  EXPECT_FALSE(doctor.m_Tools.front()->IsActive());
  EXPECT_TRUE(second.IsReceptActivated());
}

TEST_F(ProsthesisTest, ThePartThatIsPrescribedFollowsHowBadThePatientIs) {
  // Both pairs deduce to the same type, as the list requires, because the literals decay to
  // pointers despite their different lengths.
  for (const auto& [disease, part] : {std::pair{"LegPrinted", MedicineType::LegPrinted},
                                      std::pair{"{medicine: LegPrinted, hard: true}", MedicineType::LegGoldPrinted}}) {
    SCOPED_TRACE(disease);
    std::string floor = FloorFile("prosthesis");
    // 22 is the length of the searched text, brackets included. The second pass yields "diseases:
    // [{medicine: LegPrinted, hard: true}]". If the floor file words it differently, find gives
    // npos and replace throws, so the test cannot run on an unedited floor.
    floor.replace(floor.find("diseases: [LegPrinted]"), 22, std::string("diseases: [") + disease + "]");
    Open(floor);
    // The hired doctor does the measuring, so the player never has to walk to the station.
    The<AiProthesesDoctorController>().Upgrade();
    Await("a patient measured", [&] { return Fitting().IsObjectActivate(); });
    EXPECT_EQ(Bench().ReturnAiController()->ReturnRecept().m_Medicine.front().m_MedicineType, part);
  }
}

}  // namespace
}  // namespace bedside

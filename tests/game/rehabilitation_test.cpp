#include "game/rooms/rehabilitation.h"

#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/player/player_controller.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/treatment.h"
#include "game/staff/rehabilitation_doctor.h"
#include "game/staff/roaming_doctor.h"
#include "room_test.h"

namespace bedside {
namespace {

class RehabilitationTest : public RoomTest {
 protected:
  void Open(const std::string& floor = FloorFile("rehabilitation")) { PlayRoom(floor); }
  GypsumRebilitationManager& Room() const { return The<GypsumRebilitationManager>(); }
  AiPatientActivitie& Bed(const std::string& id) const { return *The<RebilitationTreatment>(id).m_AiPatientActivitie; }
  MedicineHolder& Stack() const { return *The<PlayerController>().m_MedicineHolder; }
  bool Queued(const AiPatientController& patient) const {
    return std::ranges::count(Room().Patients(), &patient, &PacientList::m_AiPatientController) > 0;
  }
  /// The station whose spot the patient has been sent to, if any.
  RebilitationStation* StationOf(const AiPatientController& patient) const {
    for (const auto& position : Room().m_RebilitationPositions) {
      if (position.m_AiPatientActivitie->ReturnAiController() == &patient) return position.m_Station;
    }
    return nullptr;
  }
};

TEST_F(RehabilitationTest, BedsFillFromTheLiftThenChairsAndAPatientIsCutOutOfItsCastTrainedByTheDoctorPaysAndLeaves) {
  Open();
  GypsumRebilitationManager& room = Room();
  AiPatientActivitie& bed = Bed("bed_1");
  RebilitationTreatment& cutting = The<RebilitationTreatment>("bed_1");

  // Both beds are taken straight from the lift, then the chairs, and no more.
  Await("the beds and chairs to fill",
        [&] { return bed.IsUsingEnvironment() && Bed("bed_2").IsUsingEnvironment() && room.Patients().size() == 2; });
  EXPECT_FALSE(Queued(*bed.ReturnAiController()));
  room.ActivateSpawn();
  Run(6);
  EXPECT_EQ(room.Patients().size(), 2u);

  // The doctor brings the bed what it needs; healed, the patient pays and keeps its bed until it has a station.
  AiPatientController& patient = *bed.ReturnAiController();
  const AiPatientController& oldest = *room.Patients().front().m_AiPatientController;
  Await("the prescription", [&] { return cutting.IsObjectActivate(); });
  EXPECT_TRUE(patient.IsReceptActivated());
  WalkTo(The<MedicinePickUpPosition>("cutters").object());
  Await("something to cut with", [&] { return !Stack().IsEmpty(); });
  WalkTo(cutting.object());
  Await("the cast off", [&] { return cutting.IsPatientHealthy(); });
  EXPECT_EQ(cutting.m_CostumerTips->Total(), patient.ReturnCost());
  EXPECT_TRUE(cutting.m_MedicineAnimationList.front().m_Object->IsActive()) << "the cut cast lies on the bed";

  // It walks to a station, and the oldest on the chairs takes the bed.
  Await("a station for the patient", [&] { return StationOf(patient) != nullptr; });
  RebilitationStation& station = *StationOf(patient);
  Await("the oldest to take the bed", [&] { return bed.ReturnAiController() == &oldest; });
  Await("the station to open", [&] { return station.IsPacientReadyForDiagnoze(); });

  // Served on the pad, it exercises, pays twenty and leaves; the station is gone meanwhile.
  WalkTo(*station.ReturnAiMovingPosition());
  Await("the exercise", [&] { return !station.IsPacientReadyForDiagnoze(); });
  Run(1);
  EXPECT_FALSE(station.object().IsActive());
  EXPECT_EQ(station.m_ClientPay->Total(), 0);
  Await(
      "the pay", [&] { return station.m_ClientPay->Total() == 20; }, 12);
  EXPECT_TRUE(patient.ReturnIsleavingGym());
  EXPECT_FALSE(station.m_PatientActivitie->IsUsingEnvironment());
}

TEST_F(RehabilitationTest, TheHiredDoctorAndTrainerServeEachKindOfStationWhosePatientPaysAndGoesHome) {
  struct Case {
    const char* station;
    int countedHeals;  ///< Only yoga counts for the emergency call.
  };
  for (const Case& each : {Case{"arm", 0}, Case{"leg", 0}, Case{"yoga", 1}}) {
    SCOPED_TRACE(each.station);
    Open();
    for (const char* other : {"arm", "leg", "yoga"}) {
      if (std::string_view(other) != each.station) FixtureNamed(other).SetActive(false);
    }
    int heals = 0;
    const Subscription counting = Treatment::OnPatientHealed.Subscribe([&heals] { ++heals; });
    The<AiRehabilitationDoctorController>().Upgrade();
    The<AiRehabiliatationTrainerController>().Upgrade();
    auto& station = The<RebilitationStation>(each.station);

    Await(
        "a patient at the station", [&] { return station.IsPacientReadyForDiagnoze(); }, 120);
    AiPatientController& patient = *station.m_PatientActivitie->ReturnAiController();
    Await("the trainer to finish", [&] { return !station.IsPacientReadyForDiagnoze(); });
    // It finishes on its way home, and does not go back to the spot it trained on.
    using State = AiPatientController::AiControllerStates;
    bool wentBack = false;
    Await(
        "the patient to go home",
        [&] {
          wentBack |= patient.ReturnControllState() == State::StartActivitie &&
                      patient.ReturnPacientActivitie() == station.m_PatientActivitie;
          return patient.ReturnControllState() == State::LeaveHospital;
        },
        12);
    EXPECT_FALSE(wentBack);
    EXPECT_EQ(station.m_ClientPay->Total(), 20);
    EXPECT_EQ(heals, each.countedHeals);
  }
}

TEST_F(RehabilitationTest, ABedBoughtWhilePatientsWaitTakesTheOldestAtOnce) {
  Open();
  // Not bought yet. The first patient has gone straight to the first bed; the next would come a while later.
  Object& second = FixtureNamed("bed_2");
  second.SetActive(false);
  GypsumRebilitationManager& room = Room();
  Await("the chairs to fill", [&] { return room.Patients().size() == 2; });
  EXPECT_TRUE(Bed("bed_1").IsUsingEnvironment());
  EXPECT_FALSE(Bed("bed_2").IsUsingEnvironment());

  const AiPatientController& oldest = *room.Patients().front().m_AiPatientController;
  second.SetActive(true);
  Await(
      "the oldest in the new bed", [&] { return Bed("bed_2").ReturnAiController() == &oldest; }, 3);
  EXPECT_FALSE(Queued(oldest));
  Await(
      "its chair to be filled again", [&] { return room.Patients().size() == 2; }, 10);
}

}  // namespace
}  // namespace bedside

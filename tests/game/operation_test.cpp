#include "game/rooms/operation.h"

#include "engine/physics/collider.h"
#include "game/emergency/porter.h"
#include "game/emergency/stretcher.h"
#include "game/items/medicine.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/rooms/bedside_devices.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/elevator_doors.h"
#include "game/rooms/elevator_patients.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/recovery.h"
#include "game/staff/surgeon.h"
#include "room_test.h"

namespace bedside {
namespace {

class OperationTest : public RoomTest {
 protected:
  void Open(const std::string& floor = FloorFile("operation")) { PlayRoom(floor); }
  PatientOperation& Station() const { return The<PatientOperation>(); }
  EmptyOperationBed& Bed() const { return The<EmptyOperationBed>(); }
  OperationTreatment& Preparation() const { return The<OperationTreatment>(); }

  /// Waits for a patient to be prepared on the table, and prepares it.
  AiPatientController& Prepare() {
    Await("a patient on the table", [&] { return Preparation().IsObjectActivate(); });
    AiPatientController& patient = *Station().Patient();
    GiveAll(Preparation());
    return patient;
  }
};

TEST_F(OperationTest, SimplePatientsComeUpByElevatorAndAreOperatedOnByTheDoctorOnThePadThenByTheHiredSurgeon) {
  std::string floor = FloorFile("operation");
  // Simple patients first, then hard ones.
  floor.replace(floor.find("hard: [Syringe]"), 15, "hard: []");
  Open(floor);
  const ElevatorOutInPositions& elevator = *ElevatorOutInPositions::Instance();

  // A porter brings the first on a stretcher from the lift door, and walks back into it.
  Await("a porter", [&] { return !The<AiPatientReceiverSpawner>().Porters().empty(); });
  AiOperatintPatientReceiver& porter = *The<AiPatientReceiverSpawner>().Porters()[0];
  EXPECT_LT(Distance(porter.object(), *elevator.m_OutMovePosition), 2.5f);
  AiPatientController& first = Prepare();
  EXPECT_EQ(first.ReturnDeseasesType(), DeseasesType::Simple);
  Await("the porter to leave by the elevator", [&] { return !porter.object().IsActive(); });
  EXPECT_LT(Distance(porter.object(), *elevator.m_InMovePosition), 1.f);

  // All laid out: the preparation closes and the station opens, with the items on the tray until the work starts.
  ASSERT_TRUE(Station().IsPacientReadyForDiagnoze());
  EXPECT_FALSE(Preparation().IsObjectActivate());
  EXPECT_EQ(Station().ItemsWaiting(), 2u);
  const int before = The<ClientPayMoney>("theatre").Total();
  WalkTo(Station().object());
  Await("the operation", [&] { return !Station().IsPacientReadyForDiagnoze(); });
  EXPECT_EQ(Station().ItemsWaiting(), 0u);
  EXPECT_GT(The<ClientPayMoney>("theatre").Total(), before);
  EXPECT_NE(Station().Patient(), &first) << "a simple patient gets up from the table and walks home";
  Await(
      "it to leave", [&] { return !first.object().IsActive(); }, 60);
  EXPECT_LT(Distance(first.object(), *elevator.m_InMovePosition), 1.f) << "it goes back down by the elevator";

  // The next is brought, and the hired surgeon operates on it from where the player stood.
  WalkTo(Doctor().Position() + Vec3(0, 0, -3));
  The<AiOperationRoomDoctorController>().Upgrade();
  AiPatientController& second = Prepare();
  EXPECT_NE(&second, &first);
  Await("the surgeon to operate", [&] {
    return The<AiOperationRoomDoctorController>().State() ==
           AiOperationRoomDoctorController::AiOperationDoctorStates::Operate;
  });
  Await("his operation", [&] { return !Station().IsPacientReadyForDiagnoze(); });
  EXPECT_NE(Station().Patient(), &second);
  EXPECT_TRUE(second.ReturnIsleavingGym());
}

TEST_F(OperationTest, AHardPatientLeavesTheTableOnAStretcherAndRecoversInAnAfterOperationBed) {
  std::string floor = FloorFile("operation");
  floor.replace(floor.find("diseases: [Bandage]"), 19, "diseases: []");
  // A ward bed nearer the table than either after-operation bed, which the stretcher is not meant for.
  floor += "  - {id: ward_bed, prefab: ward_bed, at: [4.5, 4]}\n";
  Open(floor);
  The<AiOperationRoomDoctorController>().Upgrade();
  AiPatientController& patient = Prepare();
  ASSERT_EQ(patient.ReturnDeseasesType(), DeseasesType::Hard);

  // Lifted onto a stretcher, which waits at the table for somebody to push it to a bed.
  Await("the recovery stretcher", [&] { return Station().RecoveryStretcher() != nullptr; });
  const auto& stretcher = dynamic_cast<const MedicalStretcherController&>(*Station().RecoveryStretcher());
  Await("it to open", [&] { return stretcher.IsPickUpOpen(); });
  EXPECT_EQ(stretcher.m_HealthStage.m_BedRequirement, ActivitiesObjectEnum::AfterLegOperationBed);
  EXPECT_EQ(stretcher.Destination(), The<EmptyBed>("recovery_2").ReturnMovePosition());

  // The doctor pushes it to the nearest after-operation bed; the table is then free for the next.
  WalkTo(stretcher.Handle());
  Await(
      "the doctor to take it", [&] { return stretcher.IsPacientPick(); }, 5);
  EmptyBed& bed = The<EmptyBed>("recovery_2");
  WalkTo(*bed.ReturnMovePosition());
  Await("the patient in the bed", [&] { return bed.ReturnPacientActivitie().ReturnAiController() == &patient; });
  WalkTo(Doctor().Position() + Vec3(4, 0, 0));
  Await(
      "the next on the table", [&] { return Station().Patient() && Station().Patient() != &patient; }, 60);

  auto& recovery = The<LegOperationPatientTreatment>("recovery_2");
  Await("its treatment", [&] { return recovery.IsObjectActivate(); });
  const int before = The<ClientPayMoney>("recovery_2").Total();
  GiveAll(recovery);
  EXPECT_TRUE(recovery.IsPatientHealthy());
  Run(0.2);
  EXPECT_GT(The<ClientPayMoney>("recovery_2").Total(), before) << "it pays as the heal begins";
  const DropperAnim& drip = *FixtureNamed("recovery_2").GetInChildren<DropperAnim>();
  EXPECT_TRUE(drip.m_MeshRenderer->IsActive()) << "the syrup runs down the drip";
  Run(1.5);
  EXPECT_FALSE(drip.m_MeshRenderer->IsActive());
  EXPECT_EQ(drip.Fill(), DropperAnim::kFull);
  Await(
      "it to get up and go", [&] { return !patient.object().IsActive(); }, 60);
  EXPECT_FALSE(recovery.IsObjectActivate());
  EXPECT_TRUE(FixtureNamed("recovery_2").GetInChildren<CleaningBed>()->object().IsActive()) << "to be cleaned first";
  EXPECT_FALSE(bed.IsObjectActivate());
}

TEST_F(OperationTest, TheTablesOfARoomAreSentTheirPatientsFiveSecondsApartAndTheSurgeonServesTheFirstThatIsReady) {
  std::string floor = FloorFile("operation");
  floor.replace(floor.find("hard: [Syringe]"), 15, "hard: []\n    tables: [[0, 0], [-5, 0]]");
  Open(floor);
  const AiPatientReceiverSpawner& porters = The<AiPatientReceiverSpawner>();
  // Both beds asked at their first frame: one patient came up at once, and the other waits its turn.
  const AiOperatingPatientSpawner& spawner = The<AiOperatingPatientSpawner>();
  EXPECT_EQ(porters.Porters().size(), 1u);
  EXPECT_EQ(spawner.Delay(), AiOperatingPatientSpawner::kSpacingSeconds);
  Run(AiOperatingPatientSpawner::kSpacingSeconds);
  EXPECT_EQ(porters.Porters().size(), 2u);
  EXPECT_EQ(spawner.Delay(), 0);

  const std::vector<OperationTreatment*> preparations = FixtureNamed("theatre").GetAllInChildren<OperationTreatment>();
  const std::vector<PatientOperation*> stations = FixtureNamed("theatre").GetAllInChildren<PatientOperation>();
  ASSERT_EQ(stations.size(), 2u);
  for (OperationTreatment* preparation : {preparations[1], preparations[0]}) {
    Await("a patient on the table", [&] { return preparation->IsObjectActivate(); });
    GiveAll(*preparation);
  }
  ASSERT_TRUE(stations[0]->IsPacientReadyForDiagnoze() && stations[1]->IsPacientReadyForDiagnoze());
  auto& surgeon = The<AiOperationRoomDoctorController>();
  surgeon.Upgrade();
  Run(0.5);
  EXPECT_EQ(surgeon.Selected(), stations[0]);
  Await(
      "both operations",
      [&] { return !stations[0]->IsPacientReadyForDiagnoze() && !stations[1]->IsPacientReadyForDiagnoze(); }, 60);
}

TEST_F(OperationTest, APorterWhoTakesTheStretcherToABedRightBesideTheTableFreesTheTableForTheNext) {
  // The bed's stretcher point is where the stretcher comes out, and the porter waits at its handle: the push is over
  // in a moment.
  std::string floor = FloorFile("operation");
  floor.replace(floor.find("diseases: [Bandage]"), 19, "diseases: []");
  floor.replace(floor.find("at: [-6, 4], recipes"), 11, "at: [3.5, 7.35], facing: north");
  floor.replace(floor.find("  - {id: recovery_2"), 0, "  - {id: porter, prefab: porter, at: [0, 2]}\n#");
  Open(floor);
  The<AiOperationRoomDoctorController>().Upgrade();
  const Object& place = *Station().m_MedicalStretcherSpawnPosition;
  Object& porter = FixtureNamed("porter");
  porter.SetPosition(place.Position() + place.Rotation() * Vec3(0, 0, -MedicalStretcherController::kHandleReach));
  The<AiPatientReceiverController>().Upgrade();

  AiPatientController& patient = Prepare();
  EmptyBed& bed = The<EmptyBed>("recovery_1");
  Await("the patient in the bed", [&] { return bed.ReturnPacientActivitie().ReturnAiController() == &patient; });
  Await(
      "the next on the table", [&] { return Station().Patient() && Station().Patient() != &patient; }, 30);
}

}  // namespace
}  // namespace bedside

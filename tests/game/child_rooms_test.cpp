/*
 * Plays the children's rooms and the ultrasound from their floor files and follows families from
 * the first spot to the pay and the way out. Each test opens a floor, sometimes with its text
 * edited to force one kind of patient, then moves the player or hires staff and waits for the
 * room's state to change. Patients are reached through the activity spot they occupy, so a
 * reference to one is taken while it is still there. Costs and pile totals are likewise read
 * before the step that pays. The fixture counts heals through the treatments' shared event, which
 * shows which rooms report one.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/hud/label.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/player/player_controller.h"
#include "game/rooms/child_diagnosis.h"
#include "game/rooms/child_therapy.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/dentist.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/ultrasound.h"
#include "game/staff/child_room_doctor.h"
#include "game/staff/station_doctor.h"
#include "room_test.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// Shared helpers for the room tests. `heals_` starts at zero with each test, since the framework
// builds a new fixture object for every one.
class ChildRoomsTest : public RoomTest {
 protected:
  // The subscription starts after the floor is up, so `heals_` counts only heals raised from then
  // on.
  void Open(const std::string& floor) {
    PlayRoom(floor);
    healed_ = Treatment::OnPatientHealed.Subscribe([this] { ++heals_; });
  }
  // Replaces the first match only. If `from` is not in the text, `replace` throws
  // std::out_of_range, so a floor file that has changed ends the test instead of running it
  // unedited.
  static std::string Edited(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
  }
  // Three units away from where the doctor stands, so that he does not go on to serve the next
  // patient by merely staying there.
  void StepAside() { WalkTo(Doctor().Position() + Vec3(0, 0, -3)); }
  /// Until both are gone, and how far the child ever was from its parent meanwhile.
  float LeaveTogether(const AiPatientController& parent, const AiPatientController& child) {
    float farthest = 0;
    Await("the family to leave", [&] {
      // The distance counts only while both are active. Once one has gone home, its position says
      // nothing about keeping up.
      if (parent.object().IsActive() && child.object().IsActive())
        farthest = std::max(farthest, Distance(parent.object(), child.object()));
      return !parent.object().IsActive() && !child.object().IsActive();
    });
    return farthest;
  }

  int heals_ = 0;

 private:
  // Kept as a member because the handler writes to this fixture, so the two belong to the same
  // lifetime.
  Subscription healed_;
};

// Two families are needed: the first takes the only bed, and the second shows that neither a taken
// nor a dirty bed is given away. Cleaning the bed is what finally lets the second child move on.
TEST_F(ChildRoomsTest, AChildWhoNeedsMoreThanKidPillsLiesInACleanBedWithItsParentBesideItAndLeavesItToBeCleaned) {
  std::string floor = FloorFile("child_diagnosis");
  // The disease decides where the child is sent: this one makes a hard patient, who needs a bed
  // instead of the seat. It is also added to the unlocked medicines, so that the floor can treat
  // it.
  floor = Edited(floor, "diseases: [KidPill]", "diseases: [KidPill1]");
  floor = Edited(floor, "unlocked: [Pill,", "unlocked: [KidPill1, Pill,");
  Open(floor);
  ChildDiagnozeTreatment& item = The<ChildDiagnozeTreatment>();
  ChildDiagnoze& station = The<ChildDiagnoze>();
  // The cast to a reference throws std::bad_cast if the bed holds another kind of treatment, so
  // `bed` is valid from here on.
  auto& bed = dynamic_cast<ChildInChairPacientTreatment&>(*The<CleaningBed>("bed_1").m_PatientTreatment);
  const CleaningBed& dirt = *bed.m_CleaningBed;
  const ClientPayMoney& pile = The<ClientPayMoney>("bed_1");

  AiPatientController* parentOf = nullptr;
  // Takes one family from the spot through the examination. Child and parent are read before the
  // bear is given, while both still occupy their places. The doctor steps aside at the end,
  // otherwise he would examine the next child too early.
  const auto examine = [&]() -> AiPatientController& {
    Await("a family at the spot", [&] { return item.IsObjectActivate(); });
    AiPatientController& child = *item.m_AiPatientActivitie->ReturnAiController();
    parentOf = item.m_ParentActivitie->ReturnAiController();
    Give(item, MedicineType::TeddyBear);
    Await("the station to open", [&] { return station.IsPacientReadyForDiagnoze(); });
    WalkTo(station.object());
    Await("the examination", [&] { return !station.IsPacientReadyForDiagnoze(); });
    StepAside();
    return child;
  };
  AiPatientController& child = examine();
  // Bound now, because the second call of `examine` points `parentOf` at the next family.
  AiPatientController& parent = *parentOf;
  EXPECT_EQ(child.ReturnPacientActivitie(), bed.m_AiPatientActivitie) << "a bed, not the seat";
  EXPECT_EQ(child.ReturnRecept().m_DeseasesType, DeseasesType::Hard);

  // The bed's own clip starts the treatment once the child lies in it.
  Await("the bed's treatment", [&] { return bed.IsObjectActivate(); });
  EXPECT_LE(Distance(parent.object(), bed.m_ParentActivitie->ReturnInteractivePosition()), 0.5f);

  // While the bed is taken, and then while it is dirty, the next child waits at the spot under the bed icon.
  AiPatientController& next = examine();
  // Two seconds in which the child could wrongly be sent on. It must still be at the spot, with
  // the station showing what it waits for.
  Run(2);
  EXPECT_EQ(next.ReturnPacientActivitie(), item.m_AiPatientActivitie);
  EXPECT_TRUE(station.NeedLabel().IsShown());

  const int cost = child.ReturnCost();
  const int before = pile.Total();
  GiveAll(bed);
  EXPECT_LT(LeaveTogether(parent, child), 3.f) << "the child keeps up with its parent";
  EXPECT_EQ(pile.Total(), before + cost);
  EXPECT_TRUE(dirt.object().IsActive()) << "left to be cleaned";
  // The first family has left and paid by now, so dirt is the only thing that still keeps the bed
  // from the waiting child.
  Run(3);
  EXPECT_EQ(next.ReturnPacientActivitie(), item.m_AiPatientActivitie) << "a dirty bed is not given";

  WalkTo(dirt.object());
  Await("the waiting child to get the bed", [&] { return next.ReturnPacientActivitie() == bed.m_AiPatientActivitie; });
  EXPECT_FALSE(station.NeedLabel().IsShown());
}

// The player does nothing here, so a child in the seat proves that the doctor did the whole
// errand: fetching the item, handing it over and examining. The long limit leaves time for his
// walks.
TEST_F(ChildRoomsTest, TheChildRoomDoctorBringsTheItemAndExaminesTheChildWithoutThePlayer) {
  Open(FloorFile("child_diagnosis"));
  auto& doctor = The<AiChildRoomDoctorController>();
  doctor.Upgrade();
  const ChildInChairPacientTreatment& seat = The<ChildInChairPacientTreatment>("seat_1");
  Await(
      "a child examined and sent to its seat", [&] { return seat.m_AiPatientActivitie->IsUsingEnvironment(); }, 90);
  EXPECT_EQ(seat.m_AiPatientActivitie->ReturnAiController()->ReturnMedicineType(), MedicineType::KidPill);
  EXPECT_TRUE(doctor.m_MedicineHolder->IsEmpty()) << "he handed the bear over";
}

// The station goes through two states: closed until the last item is on the tray, then open until
// the work is done. Pay follows the end of the work by three seconds, and it is the pay that is
// timed, not the family's walk.
TEST_F(ChildRoomsTest, AtTheDentistTheItemsAreLaidOutThenUsedUpAndTheFamilyPaysThreeSecondsAfterItLeavesTogether) {
  Open(FloorFile("dentist"));
  ChildDentistManager& room = The<ChildDentistManager>();
  DentistOperationTreatment& chair = The<DentistOperationTreatment>();
  DentistOperation& station = The<DentistOperation>();
  const ClientPayMoney& pile = *The<DentistOperation>().m_ClientPay;

  Await("a child in the chair", [&] { return chair.IsObjectActivate(); });
  AiPatientController& child = *chair.m_AiPatientActivitie->ReturnAiController();
  AiPatientController& parent = *chair.m_ParentActivitie->ReturnAiController();
  EXPECT_EQ(parent.ReturnChildController(), &child);
  Await("two families on the chairs", [&] { return room.Patients().size() == 2; });

  // Each item is laid on the tray at its own kind's point, and the last one opens the station.
  const std::vector<MedicineRequirement> lines = chair.ReturnPacientRecept()->m_Medicine;
  EXPECT_FALSE(station.IsPacientReadyForDiagnoze());
  GiveAll(chair);
  Await("the station to open", [&] { return station.IsPacientReadyForDiagnoze(); });
  size_t items = 0;
  for (const MedicineRequirement& line : lines) items += line.m_MedicineNeeded;
  EXPECT_EQ(station.ItemsWaiting(), items);

  // The dentist takes over; the child, of whichever severity, gets up healthy and the two leave together.
  const int cost = child.ReturnCost();
  const int before = pile.Total();
  The<AiDiagnozeDoctor>().Upgrade();
  Await("the work", [&] { return !station.IsPacientReadyForDiagnoze(); });
  // Taken in the frame in which the station closes, as the three seconds run from there.
  const double done = Time::Now();
  EXPECT_EQ(station.ItemsWaiting(), 0u) << "used up";
  EXPECT_TRUE(child.ReturnIsleavingGym());
  Await(
      "the pay", [&] { return pile.Total() > before; }, 10);
  EXPECT_NEAR(Time::Now() - done, 3, 0.3);
  EXPECT_EQ(pile.Total(), before + cost);
  EXPECT_EQ(heals_, 1);
  Await("the next family in the chair", [&] { return chair.IsObjectActivate(); });
  EXPECT_LT(LeaveTogether(parent, child), 3.f) << "the child keeps up with its parent";
}

// A hard child goes through the same chair, gets up and counts as a heal. The second family shows
// that the first left nothing behind that blocks the room.
TEST_F(ChildRoomsTest, AHardChildAtTheDentistIsTreatedAsASimpleOneAndTheRoomGoesOn) {
  Open(Edited(FloorFile("dentist"), "diseases: [ToothBrush, {medicine: ToothPasta, hard: true}]",
              "diseases: [{medicine: ToothBrush, hard: true}]"));
  DentistOperationTreatment& chair = The<DentistOperationTreatment>();
  DentistOperation& station = The<DentistOperation>();
  The<AiDiagnozeDoctor>().Upgrade();
  for (int family = 0; family < 2; ++family) {
    Await("a child in the chair", [&] { return chair.IsObjectActivate(); });
    AiPatientController& child = *chair.m_AiPatientActivitie->ReturnAiController();
    EXPECT_EQ(child.ReturnDeseasesType(), DeseasesType::Hard);
    GiveAll(chair);
    // The opening has to be seen before the closing is awaited. The station is also closed before
    // the items land, so waiting only for a closed one would succeed at once.
    Await("the work", [&] { return station.IsPacientReadyForDiagnoze(); });
    Await("the work to end", [&] { return !station.IsPacientReadyForDiagnoze(); });
    EXPECT_TRUE(child.ReturnIsleavingGym());
    // Free means no longer held by this child. An empty chair and one already taken by the next
    // family both satisfy it.
    Await(
        "the chair to be free", [&] { return chair.m_AiPatientActivitie->ReturnAiController() != &child; }, 10);
  }
  EXPECT_EQ(heals_, 2);
}

// The look at the station comes first and opens the toy's treatment, and the family's pay is what
// brings in the next family. Both times are measured from the moment the toy lands.
TEST_F(ChildRoomsTest, AChildIsLookedAtThenPlaysWithItsToyAndTheNextFamilyIsCalledWhenTheFamilyPays) {
  Open(FloorFile("child_therapy"));
  ChildTherapyDiagnoze& station = The<ChildTherapyDiagnoze>();
  ChildTherapyTreatment& toy = The<ChildTherapyTreatment>();
  const ClientPayMoney& pile = *toy.m_CostumerTips;

  Await("a child at the station", [&] { return station.IsPacientReadyForDiagnoze(); });
  AiPatientController& child = *station.m_ChildPatientActivitie->ReturnAiController();
  AiPatientController& parent = *station.m_ParentActivitie->ReturnAiController();
  EXPECT_FALSE(toy.IsObjectActivate()) << "the station comes first";
  WalkTo(station.object());
  Await("the toy to be asked for", [&] { return toy.IsObjectActivate(); });
  StepAside();
  ASSERT_EQ(toy.ReturnPacientRecept()->m_Medicine.size(), 1u);

  // Handed over by the player, the toy is recorded twice, and one is all it takes.
  const int cost = child.ReturnCost();
  const int before = pile.Total();
  Give(toy, MedicineType::LetterCube);
  Await(
      "the toy to land", [&] { return toy.IsPatientHealthy(); }, 5);
  // The start for both timings below, taken in the frame in which the child counts as healthy.
  const double landed = Time::Now();
  EXPECT_EQ(toy.Toy(), MedicineType::LetterCube);
  EXPECT_TRUE(toy.IsMedicineGiving()) << "one toy a child";
  EXPECT_TRUE(toy.m_LetterCube.front()->IsActive());
  EXPECT_FALSE(toy.m_Bear->IsActive());

  // It plays, gets up and follows its parent; the cubes are put away two seconds later, when the room is paid.
  Await(
      "the play to end", [&] { return !toy.IsObjectActivate(); }, 10);
  EXPECT_NEAR(Time::Now() - landed, ChildTherapyTreatment::kPlaySeconds, 0.2);
  EXPECT_TRUE(toy.m_LetterCube.front()->IsActive());
  EXPECT_TRUE(child.ReturnIsleavingGym());
  // Getting up must not pay yet. The pile still holds the old total while the cubes lie out, and
  // both change together at the second mark.
  EXPECT_EQ(pile.Total(), before);
  Await(
      "the pay", [&] { return pile.Total() > before; }, 5);
  EXPECT_NEAR(Time::Now() - landed, ChildTherapyTreatment::kPlaySeconds + ChildTherapyTreatment::kAfterPlaySeconds,
              0.2);
  EXPECT_EQ(pile.Total(), before + cost);
  EXPECT_FALSE(toy.m_LetterCube.front()->IsActive());
  EXPECT_EQ(heals_, 1);
  EXPECT_LT(LeaveTogether(parent, child), 3.f) << "the child keeps up with its parent";
  Await("the next family", [&] { return station.IsPacientReadyForDiagnoze(); });
}

// Unlocking only the letter cube forces a wish that the clown's stand cannot meet. He should still
// examine the child, then leave the toy to the player.
TEST_F(ChildRoomsTest, TheClownBringsOnlyWhatHisStandOffersAndLeavesAnyOtherToyToThePlayer) {
  Open(Edited(FloorFile("child_therapy"), "unlocked: [TeddyBear, LetterCube, KidPill]", "unlocked: [LetterCube]"));
  ChildTherapyDiagnoze& station = The<ChildTherapyDiagnoze>();
  ChildTherapyTreatment& toy = The<ChildTherapyTreatment>();
  auto& clown = The<AiChildRoomDoctorController>("clown");
  clown.Upgrade();

  // He looks at the child, but it wants a letter cube and he has bears: he must not hand it one.
  Await(
      "the toy to be asked for", [&] { return toy.IsObjectActivate(); }, 30);
  ASSERT_TRUE(toy.ReturnPacientRecept()->StillNeeds(MedicineType::LetterCube));
  // Ten seconds in which he could bring the wrong toy, since a wrong delivery would come some time
  // after the wish appears.
  Run(10);
  EXPECT_FALSE(toy.IsMedicineGiving()) << "no bear for a child who wants cubes";
  Give(toy, MedicineType::LetterCube);
  Await(
      "the child to play", [&] { return toy.IsPatientHealthy(); }, 5);
  // The next family arriving shows that the unmet wish did not hold up the room once the player
  // had helped.
  Await(
      "the next family at the station", [&] { return station.IsPacientReadyForDiagnoze(); }, 40);
}

// The outcome of a scan is left open, so the test accepts both: a patient at the chair with a
// simple prescription, or one who is fine, pays at once and leaves.
TEST_F(ChildRoomsTest, TheUltrasoundScansWithItsScannerAndSendsPatientsOnWithASimplePrescriptionOrHomeHavingPaid) {
  Open(FloorFile("ultrasound"));
  UltraSoundDiagnoze& scan = The<UltraSoundDiagnoze>();
  const ClientPayMoney& pile = *scan.m_ClientPay;
  const Treatment& chair = The<Treatment>("medicine_1");

  Await("a patient on the couch", [&] { return scan.IsPacientReadyForDiagnoze(); });
  AiPatientController& first = *scan.m_PatientActivitie->ReturnAiController();
  WalkTo(scan.object());
  // Half a second into the scan, long enough for the animation to start and short enough for the
  // patient still to be there.
  Run(0.5);
  EXPECT_TRUE(scan.m_UltraSoundAnimator->GetBool("StartWorking"));
  Await("the scan", [&] { return !scan.IsPacientReadyForDiagnoze(); });
  EXPECT_FALSE(scan.m_UltraSoundAnimator->GetBool("StartWorking"));
  StepAside();

  // Then the hired doctor scans everybody; the chair's patients wait for their vitamins, and the room goes on only
  // as the chair frees, unless a patient is fine and pays on the spot.
  The<AiDiagnozeDoctor>().Upgrade();
  // Read before another frame runs, so it shows where the scan itself sent the patient.
  const bool firstAtChair = first.ReturnPacientActivitie() == chair.m_AiPatientActivitie;
  if (firstAtChair) {
    EXPECT_EQ(first.ReturnRecept().m_DeseasesType, DeseasesType::Simple);
    EXPECT_THAT(first.ReturnRecept().m_Medicine,
                testing::Contains(testing::Field(&MedicineRequirement::m_MedicineType, MedicineType::VitaminA)));
  } else {
    // The pile was empty until now, so its total is exactly this one payment.
    EXPECT_EQ(pile.Total(), UltraSoundDiagnoze::kHealedAtOncePays);
    EXPECT_TRUE(first.ReturnIsleavingGym());
  }
  // Nobody brings vitamins in this test, so the chair stays taken once a patient has it. The next
  // one who needs it has to wait, after any number who were fine. Hence the long limit.
  Await(
      "a patient waiting for the chair", [&] { return scan.IsWaitingForPlace(); }, 120);
  // No one was treated in the chair, so a count above zero could only come from patients sent home
  // by the scan.
  EXPECT_EQ(heals_, 0) << "a heal on the couch does not count for the emergency call";
}

}  // namespace
}  // namespace bedside

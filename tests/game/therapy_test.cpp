#include "game/rooms/therapy.h"

#include <set>

#include "engine/core/time.h"
#include "game/currency/wallet.h"
#include "game/hud/label.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/player/player_controller.h"
#include "game/progression/purchase_zone.h"
#include "game/rooms/bed_treatment.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/money_pile.h"
#include "game/staff/station_doctor.h"
#include "room_test.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

class TherapyTest : public RoomTest {
 protected:
  void Open(const std::string& floor = FloorFile("therapy")) {
    PlayRoom(floor);
    healed_ = Treatment::OnPatientHealed.Subscribe([this] { ++heals_; });
  }
  TherapyDiagnoze& Couch() const { return The<TherapyDiagnoze>(); }
  AiPatientActivitie& CouchSpot() const { return *Couch().m_PatientActivitie; }
  PacientTreatment& Chair() const { return The<PacientTreatment>(); }
  MedicineHolder& Stack() const { return *The<PlayerController>().m_MedicineHolder; }
  void FetchMedicine() {
    WalkTo(The<MedicinePickUpPosition>("pills").object());
    Await("a full stack", [&] { return !Stack().IsEmptySlot(); });
  }

  int heals_ = 0;

 private:
  Subscription healed_;
};

TEST_F(TherapyTest, PatientsAreTalkedToOnTheCouchAndEitherPayThereOrAreGivenTheirMedicineAtAChair) {
  Open();
  TherapyDiagnoze& couch = Couch();
  ClientPayMoney& couchPile = *couch.m_ClientPay;
  PacientTreatment& chair = Chair();

  // The doctor on the pad talks to the first patient; the bar fills with time.
  Await("a patient on the couch", [&] { return couch.IsPacientReadyForDiagnoze(); });
  AiPatientController& first = *CouchSpot().ReturnAiController();
  FetchMedicine();
  WalkTo(couch.object());
  const double started = Time::Now();
  Await("the talk", [&] { return !couch.IsPacientReadyForDiagnoze(); });
  EXPECT_NEAR(Time::Now() - started, couch.m_MaxServiceTime, 0.5);

  // Then the hired doctor talks to everybody, while the player stands at the chair with the medicine. Both ways out
  // are taken before long: three in ten pay ten on the couch, the rest pay their prescription at the chair.
  The<AiDiagnozeDoctor>().Upgrade();
  WalkTo(chair.ReturnAiMovingPosition()->Position());
  int atChair = 0;
  int chairCosts = 0;
  const AiPatientController* lastAtChair = nullptr;
  const auto count = [&] {
    AiPatientController* there = chair.m_AiPatientActivitie->ReturnAiController();
    if (chair.IsPatientHealthy() && there && there != lastAtChair) {
      lastAtChair = there;
      chairCosts += there->ReturnCost();
      ++atChair;
    }
    if (Stack().IsEmptySlot()) {
      FetchMedicine();
      WalkTo(chair.ReturnAiMovingPosition()->Position());
    }
    return heals_ - atChair >= 1 && atChair >= 2;
  };
  Await("both ways out", count, 240);
  Run(3);
  EXPECT_GT(chairCosts, 0);
  EXPECT_EQ(couchPile.Total(), (heals_ - atChair) * TherapyDiagnoze::kHealedAtOncePays + chairCosts);
  EXPECT_TRUE(first.ReturnIsleavingGym() || first.IsReceptActivated());
}

TEST_F(TherapyTest, WithTheMedicineChairTakenTheCouchSaysSoAndTakesNobodyElseUntilItIsFree) {
  Open();
  TherapyDiagnoze& couch = Couch();
  PacientTreatment& chair = Chair();
  The<AiDiagnozeDoctor>().Upgrade();
  Await(
      "a patient on the medicine chair", [&] { return chair.IsObjectActivate(); }, 120);
  Await(
      "the next chair patient to wait on the couch", [&] { return couch.IsWaitingForPlace(); }, 120);
  AiPatientController& waiting = *CouchSpot().ReturnAiController();
  Run(5);
  EXPECT_FALSE(couch.IsPacientReadyForDiagnoze());
  EXPECT_EQ(CouchSpot().ReturnAiController(), &waiting);

  // Once the chair's patient has had its medicine and got up, the one who waited goes there.
  FetchMedicine();
  WalkTo(chair.ReturnAiMovingPosition()->Position());
  Await("the chair to free", [&] {
    return !chair.m_AiPatientActivitie->IsUsingEnvironment() ||
           chair.m_AiPatientActivitie->ReturnAiController() == &waiting;
  });
  Run(0.6);
  EXPECT_FALSE(couch.IsWaitingForPlace());
  EXPECT_EQ(chair.m_AiPatientActivitie->ReturnAiController(), &waiting);
}

TEST_F(TherapyTest, TheCheckFindsARoomThatCouldNeverSendItsPatientsOn) {
  Open();
  const std::array<std::string, 4> cases[] = {
      {"therapy", "    medicine_chairs: [medicine_1]\n", "", "a therapy room needs a medicine chair"},
      {"therapy", "medicine_chairs: [medicine_1]", "medicine_chairs: [waiting_1]", "has no Treatment"},
      {"sleep", "beds: [bed_1, bed_2]", "beds: [bed_1, waiting_1]", "beds must be sleeping beds"},
      {"sleep", "    diseases: [SleepingPill]\n", "", "a sleep room needs at least one disease"},
      {"brain_scan", "beds: [bed_1, bed_2]", "beds: [bed_1, waiting_1]", "beds must be brain-scan beds"},
      {"brain_scan", "    beds: [bed_1, bed_2]\n", "", "a brain-scan room needs a bed"},
  };
  for (const auto& [floor, sound, broken, rule] : cases) {
    std::string text = FloorFile(floor);
    EXPECT_EQ(CheckFloor(ContentNode::Parse(text)), std::vector<std::string>());
    text.replace(text.find(sound), sound.size(), broken);
    const std::string breaches = testing::PrintToString(CheckFloor(ContentNode::Parse(text)));
    EXPECT_NE(breaches.find(rule), std::string::npos) << rule << " is not in " << breaches;
  }
}

class SleepTest : public TherapyTest {
 protected:
  void Open() { TherapyTest::Open(FloorFile("sleep")); }
};

TEST_F(SleepTest, APatientIsLookedOverPutToBedGivenItsPillsSleepsPaysAndLeavesTheBedDirty) {
  Open();
  SleepingTherapy& station = The<SleepingTherapy>();
  Await("a patient at the station", [&] { return station.IsPacientReadyForDiagnoze(); });
  AiPatientController& patient = *station.m_PatientActivitie->ReturnAiController();
  FetchMedicine();
  WalkTo(station.object());
  Await("the look-over", [&] { return !station.IsPacientReadyForDiagnoze(); });
  EXPECT_TRUE(patient.IsReceptActivated());

  // The first clean bed is given; it opens four seconds after the patient has lain down, and not before.
  AiPatientActivitie& bed = *station.m_WaitingMedicinePositions.front();
  auto& sleep = *bed.object().Parent()->GetInChildren<SleepingPatientTreatment>();
  Await("the patient in bed", [&] { return Distance(patient.object(), bed.ReturnInteractivePosition()) <= 0.5f; });
  Run(3.5);
  EXPECT_FALSE(sleep.IsObjectActivate());
  Await(
      "the bed to open", [&] { return sleep.IsObjectActivate(); }, 1);

  WalkTo(sleep.ReturnAiMovingPosition()->Position());
  Await("the pills given", [&] { return sleep.IsPatientHealthy(); });
  const int cost = patient.ReturnCost();
  const int heals = heals_;
  Run(8.5);
  EXPECT_EQ(sleep.m_CostumerTips->Total(), 0);
  Await(
      "the payment", [&] { return sleep.m_CostumerTips->Total() > 0; }, 1);
  EXPECT_EQ(sleep.m_CostumerTips->Total(), cost);
  EXPECT_EQ(heals_, heals + 1);
  EXPECT_TRUE(patient.ReturnIsleavingGym());
  EXPECT_TRUE(sleep.m_CleaningBed->object().IsActive());

  // The hired doctor looks over the next, who is given the other bed while this one is dirty.
  WalkTo(Doctor().Position() + Vec3(0, 0, -4));
  The<AiDiagnozeDoctor>().Upgrade();
  Await("the next patient put to bed", [&] { return station.m_WaitingMedicinePositions[1]->IsUsingEnvironment(); });
  EXPECT_FALSE(bed.IsUsingEnvironment());
}

class BrainScanTest : public TherapyTest {
 protected:
  void Open() { TherapyTest::Open(FloorFile("brain_scan")); }
  BrainScanTherapy& Scanner() const { return The<BrainScanTherapy>(); }
  AiPatientController* InScanner() const { return Scanner().m_PatientActivitie->ReturnAiController(); }
  PacientTreatment& Bed(const std::string& id) const { return The<PacientTreatment>(id); }
  void FetchPrescriptions() {
    WalkTo(The<MedicinePickUpPosition>("prescriptions").object());
    Await("a full stack", [&] { return !Stack().IsEmptySlot(); });
  }
  /// Behind the beds, whose pads he would stop at in passing, to a bed's pad.
  void GoRoundTo(Vec3 pad) {
    constexpr float kBehindTheBeds = 11.5f;
    WalkTo({Doctor().Position().x, 0, kBehindTheBeds});
    WalkTo({pad.x, 0, kBehindTheBeds});
    WalkTo(pad);
  }
};

TEST_F(BrainScanTest, APatientPaysForItsPrescriptionInTheScannerAndIsGivenItInABedThatOpensByItself) {
  Open();
  BrainScanTherapy& scanner = Scanner();
  Await("a patient in the scanner", [&] { return scanner.IsPacientReadyForDiagnoze(); });
  AiPatientController& patient = *InScanner();
  FetchPrescriptions();
  WalkTo(scanner.object());
  Await("the scan", [&] { return !scanner.IsPacientReadyForDiagnoze(); });

  // The bill for the prescription is on the room's pile before the patient is out of the scanner.
  ASSERT_TRUE(patient.IsReceptActivated());
  EXPECT_GT(patient.ReturnCost(), 0);
  EXPECT_EQ(scanner.m_ClientPay->Total(), patient.ReturnCost());
  EXPECT_NE(InScanner(), &patient) << "a clean bed was free, so it has got up";

  // Nobody opens the first bed but the bed itself, once the patient lies in it.
  PacientTreatment& bed = Bed("bed_1");
  EXPECT_EQ(bed.m_AiPatientActivitie->ReturnAiController(), &patient);
  Await("the bed to open", [&] { return bed.IsObjectActivate(); });
  EXPECT_LT(Distance(patient.object(), bed.m_AiPatientActivitie->ReturnInteractivePosition()), 0.6f);

  // It is healed there and pays nothing more, and leaves the bed to be cleaned.
  const int paid = scanner.m_ClientPay->Total();
  WalkTo(bed.ReturnAiMovingPosition()->Position());
  Await("the prescription given", [&] { return bed.IsPatientHealthy(); });
  Await("the bed left", [&] { return !bed.m_AiPatientActivitie->IsUsingEnvironment(); });
  EXPECT_EQ(heals_, 1);
  EXPECT_EQ(scanner.m_ClientPay->Total(), paid);
  EXPECT_TRUE(bed.m_CleaningBed->object().IsActive());
}

TEST_F(BrainScanTest, NobodyWaitsOnAChairBeforeItIsBoughtAndPatientsComeOnceItIs) {
  TherapyTest::Open(FloorFile("brain_scan") + R"(
levels:
  - entries: [{buy: [waiting_1, waiting_2], price: 20, at: [-5, 3]}]
)");
  Wallet().AddMoney(100);
  Wallet().Save();
  const std::vector<AiPatientActivitie*>& chairs = The<BrainScanRoomManager>().m_WaitingPositions;
  const auto anyoneWaits = [&] {
    return chairs[0]->IsUsingEnvironment() || chairs[1]->IsUsingEnvironment() || InScanner();
  };
  EXPECT_FALSE(RunUntil(anyoneWaits, 20));

  BuyTheFirstZone("the chairs");
  Await("a patient", anyoneWaits);
}

TEST_F(BrainScanTest, WithEveryBedDirtyOrTakenTheScannerHoldsItsPatientUntilOneIsCleaned) {
  Open();
  BrainScanTherapy& scanner = Scanner();
  // Hired while the scanner is empty, the doctor shows no bar over it.
  ASSERT_FALSE(scanner.IsPacientReadyForDiagnoze());
  The<AiDiagnozeDoctor>().Upgrade();
  Run(0.6);
  if (!scanner.IsPacientReadyForDiagnoze()) {
    EXPECT_FALSE(scanner.GetReturnLabel()->IsShown());
  }

  PacientTreatment& first = Bed("bed_1");
  PacientTreatment& second = Bed("bed_2");
  Await(
      "both beds taken and a third patient scanned", [&] { return scanner.IsWaitingForPlace(); }, 120);
  AiPatientController& waiting = *InScanner();
  EXPECT_TRUE(first.m_AiPatientActivitie->IsUsingEnvironment() && second.m_AiPatientActivitie->IsUsingEnvironment());

  // Healing the first bed's patient leaves it dirty, and the scanner goes on waiting and takes nobody else.
  FetchPrescriptions();
  GoRoundTo(first.ReturnAiMovingPosition()->Position());
  Await("the first bed left dirty", [&] { return first.m_CleaningBed->object().IsActive(); });
  Run(2);
  EXPECT_TRUE(scanner.IsWaitingForPlace());
  EXPECT_EQ(InScanner(), &waiting);
  EXPECT_FALSE(scanner.IsPacientReadyForDiagnoze());

  // Once it is clean, the patient who waited is sent there within a second.
  WalkTo(first.m_CleaningBed->object());
  Await("the bed cleaned", [&] { return !first.m_CleaningBed->object().IsActive(); });
  Await(
      "the waiting patient sent to it", [&] { return first.m_AiPatientActivitie->ReturnAiController() == &waiting; },
      1.1);
  EXPECT_FALSE(scanner.IsWaitingForPlace());

  // The room draws kinds whose medicine is locked, and prescribes only what can be had.
  std::set<MedicineType> kinds, prescribed;
  const AiPatientController* last = &waiting;
  for (int i = 0; i < 5; ++i) {
    Await(
        "the next scan", [&] { return InScanner() && InScanner() != last && scanner.IsPacientReadyForDiagnoze(); },
        120);
    AiPatientController& next = *InScanner();
    kinds.insert(next.ReturnMedicineType());
    Await(
        "its prescription", [&] { return next.IsReceptActivated(); }, 60);
    for (const MedicineRequirement& need : next.ReturnRecept().m_Medicine) prescribed.insert(need.m_MedicineType);
    // Make room for it.
    for (PacientTreatment* bed : {&first, &second}) {
      if (bed->IsObjectActivate()) {
        if (Stack().IsEmptySlot()) FetchPrescriptions();
        GoRoundTo(bed->ReturnAiMovingPosition()->Position());
        Await("a heal", [&] { return !bed->IsObjectActivate(); });
      }
      if (bed->m_CleaningBed->object().IsActive()) {
        GoRoundTo(bed->m_CleaningBed->object().Position());
        Await("a clean bed", [&] { return !bed->m_CleaningBed->object().IsActive(); });
      }
    }
    last = &next;
  }
  EXPECT_EQ(prescribed, std::set<MedicineType>{MedicineType::Prescription});
  EXPECT_TRUE(kinds.contains(MedicineType::PrescriptionPurple)) << "in five draws of two kinds";
}

}  // namespace
}  // namespace bedside

/*
 * Plays patients through the office, the treatments, the beds, the toilet and the money piles, and
 * checks what a player would see, hand over or be paid. A test opens the game at a chosen stage,
 * steers the doctor or lets the clock run until a condition holds, and then reads the managers and
 * pools directly. The fixture adds shortcuts for putting a patient at a spot, loading the doctor's
 * stack and finishing a treatment without carrying its items there. The managers are singletons of
 * the running game, so a floor has to be open before they are asked for, and objects have to be
 * looked up again after a restart.
 */
#include "world/prefabs/patients.h"

#include "core_loop.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/model/model.h"
#include "engine/ui/image.h"
#include "engine/ui/theme.h"
#include "game/currency/currency_flight.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/upgrade_controller.h"
#include "game/hud/label_manager.h"
#include "game/items/medicine_manager.h"
#include "game/patients/patient_pool.h"
#include "game/patients/prescription_label.h"
#include "game/patients/recipe_table.h"
#include "game/player/player_hints.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/patient_flow.h"
#include "game/rooms/reception.h"
#include "game/rooms/toilet.h"
#include "world/prefabs/care_parts.h"

namespace bedside {

namespace {

using enum MedicineType;
using State = AiPatientController::AiControllerStates;

class PatientsTest : public CoreLoopTest {
 protected:
  // Takes the patient straight from the spawner and activates it before giving it a disease. The
  // medicine is fixed to Syrup, so a test that cares about the recipe sets its own afterwards, as
  // the price test does with SetRecept.
  AiPatientController& NewPatient(const Object& at, DeseasesType disease = DeseasesType::Simple) {
    AiPatientController& patient = AiPatientCharacterSpawner::Instance()->CreateCharacter();
    patient.OnActivateObject(at, *Office().m_ClientSpawnPosition);
    patient.OnDeseaseActivateCharacter(Syrup, disease);
    return patient;
  }
  // Takes the item from the pool onto the stack, so no shelf or desk has to be visited first.
  void Carry(MedicineType type) { Stack().AddMedicine(*MedicinePooler::Instance()->PopInAt(type, Doctor())); }
  /// As a nurse does.
  void GiveAll(Treatment& treatment) {
    // The patient may still be on the way when this is called, so the recipe is read after the
    // treatment has become active.
    Await("the treatment", [&] { return treatment.IsObjectActivate(); });
    for (const MedicineRequirement& line : treatment.ReturnPacientRecept()->m_Medicine) {
      // Missing() is asked again for each item, so a recipe that is already partly filled is
      // finished rather than started over. With two pills and a syrup needed, and one of each
      // handed over by the doctor, a single pill is taken from the pool here.
      while (line.Missing() > 0) {
        // Counting the item and handing it over are two calls, and one item takes both. The next
        // item waits until the flight of this one has ended.
        treatment.IncreaseMedineGivedCount(line.m_MedicineType);
        treatment.GiveMedicineToPacient(*MedicinePooler::Instance()->PopInAt(line.m_MedicineType, Doctor()));
        Await("the flight", [&] { return !treatment.IsMedicineGiving(); });
      }
    }
    // The last item does not end the treatment at once. Waiting for it to go inactive lets the bed
    // test look for the dirty bed as soon as this returns.
    Await("the heal", [&] { return !treatment.IsObjectActivate(); });
  }
};

// A bubble returns to the pool with each heal, so a row for every medicine that it ever showed would grow for hours.
// It is made with rows for the longest recipe, and lends them to the medicines of each prescription.
TEST_F(PatientsTest, APooledBubbleLendsItsRowsToTheMedicinesOfTheNextPrescription) {
  Open(5);
  auto& bubble = *LabelManager::Instance()->ReturnLabel(LabelKind("PacientRoom"))->object().Get<PacientReceptLabel>();
  // Read before the first prescription and compared after every one, so a bubble that adds or
  // drops a row is caught.
  const size_t rows = bubble.RowCount();
  ASSERT_EQ(rows, MostMedicinesInARecipe());
  // Collects the icon names of the active rows, which is what the player sees. Rows that are not
  // lent out are inactive and skipped, and sorting makes the result independent of which row holds
  // which medicine.
  const auto pictures = [&bubble] {
    std::vector<std::string> shown;
    for (const Object* row : bubble.object().FindChild("Canvas")->FindChild("Rows")->Children()) {
      if (const auto* icon = row->FindChild("Icon"); icon && row->IsActiveSelf()) {
        shown.push_back(icon->Get<ui::Image>()->sprite.name);
      }
    }
    std::ranges::sort(shown);
    return shown;
  };
  const auto show = [&](std::vector<MedicineType> medicines) {
    PacientTreatmentRecept recipe;
    std::vector<std::string> expected;
    for (MedicineType type : medicines) {
      recipe.m_Medicine.push_back({.m_MedicineType = type, .m_MedicineNeeded = 1});
      expected.push_back(ModelNameOf(type));
    }
    bubble.ActivateLabel(recipe, Pill);
    std::ranges::sort(expected);
    EXPECT_EQ(pictures(), expected);
    EXPECT_EQ(bubble.RowCount(), rows);
  };

  // The same bubble is used throughout, so the order matters. The second and third prescriptions
  // replace both pictures, the fourth takes a third row, and the last gives two rows back.
  show({Pill, Syrup});
  show({Bandage, Syringe});
  show({Syrup, Upgraded_Pill});
  show({Pill, Bandage, Syringe});
  show({Syringe});
}

TEST_F(PatientsTest, ABubbleIsTintedByItsSeverityAndForBirthsByThePatientsKindAndForgetsALentPicture) {
  Open(5);
  auto& bubble = *LabelManager::Instance()->ReturnLabel(LabelKind("PacientRoom"))->object().Get<PacientReceptLabel>();
  // Read before any prescription has tinted the bubble, so it serves as the colour that a simple
  // case must bring back.
  const Color plain = bubble.m_Background->color;
  // The recipe lists the same medicine for every case, so a difference in tint can come only from
  // the severity and the kind.
  const auto tint = [&bubble](DeseasesType severity, MedicineType kind) {
    PacientTreatmentRecept recipe;
    recipe.m_DeseasesType = severity;
    recipe.m_Medicine.push_back({.m_MedicineType = BlanketChild, .m_MedicineNeeded = 1});
    bubble.ActivateLabel(recipe, kind);
    return bubble.m_Background->color;
  };
  // For hard cases the kind picks the colour, while a blanket is lemon even when the case is
  // simple. The last row follows a lemon one on the same bubble, so it also shows that a tint is
  // taken off again.
  const struct {
    DeseasesType severity;
    MedicineType kind;
    Color color;
  } cases[] = {
      {DeseasesType::Simple, Pill, plain},
      {DeseasesType::Hard, Pill, ui::kPeach},
      {DeseasesType::Hard, MilkBottle, ui::kSky},
      {DeseasesType::Hard, CrystalPill, ui::kLemon},
      {DeseasesType::Simple, BlanketChild, ui::kLemon},
      {DeseasesType::Simple, MilkBottle, plain},
  };
  for (const auto& c : cases) EXPECT_EQ(tint(c.severity, c.kind), c.color) << ModelNameOf(c.kind);

  // A mother's baby is shown in her skin, and the next prescription with that row shows the plain one again.
  const auto picture = [&bubble] {
    // The first active row with an icon is enough here, because the recipes made by tint() have a
    // single medicine.
    for (const Object* row : bubble.object().FindChild("Canvas")->FindChild("Rows")->Children()) {
      if (const auto* icon = row->FindChild("Icon"); icon && row->IsActiveSelf()) {
        return icon->Get<ui::Image>()->sprite.name;
      }
    }
    return std::string();
  };
  bubble.ShowPicture(BlanketChild, "item_blanket_child_black");
  EXPECT_EQ(picture(), "item_blanket_child_black");
  // Called for its effect, not its result: it puts a new prescription with the same medicine on
  // the bubble.
  tint(DeseasesType::Simple, BlanketChild);
  EXPECT_EQ(picture(), "item_blanket_child");
}

TEST_F(PatientsTest, TheOfficeOpensAtFiveAndAPlaceHeldThenIsFreedWhateverTheCounter) {
  Open(4);
  Run(10);
  EXPECT_TRUE(Office().Patients().empty());
  // The counter is raised by hand, without buying anything, and the office has to notice it while
  // running.
  GameManager::Instance()->m_HowMuchObjectUnlocked = 5;
  Run(1.5);
  EXPECT_TRUE(Office().IsPacientReadyForDiagnoze());

  const AiPatientController& first = Examine();
  // With the doctor away from the desk nobody else is examined. At a counter of 5 the list then
  // settles at two, with the examined patient still at its front.
  WalkTo(Vec3(0, 0, 3));
  Run(10);
  ASSERT_EQ(Office().Patients().size(), 2u);
  EXPECT_EQ(Office().Patients().front().m_AiPatientController, &first);

  // The counter changes while the first patient still holds the place he was given at 5. After his
  // treatment no entry with a diagnosis may be left, and three newcomers fill the list.
  GameManager::Instance()->m_HowMuchObjectUnlocked = 6;
  GiveAll(The<Treatment>("medicine_1"));
  Run(10);
  EXPECT_EQ(Office().Patients().size(), 3u);
  EXPECT_EQ(std::ranges::count(Office().Patients(), true, &PacientList::m_HaveDiagnoze), 0);
}

TEST_F(PatientsTest, AFullOfficeWaitsAndGoesOnWhenPlacesComeFree) {
  Open(18);
  WalkTo(Office().object());
  // There are two ways to be stuck: the office is waiting for a bed, or a patient is ready at the
  // desk and cannot be examined.
  const auto jammed = [&] {
    return Office().IsWaitingForBed() || (Office().IsPacientReadyForDiagnoze() && !CanExamine());
  };
  for (int round = 0; round < 3; ++round) {
    Await("a jam", jammed, 120);
    // Kept to compare identity: the same patient must still be at the desk after twenty seconds,
    // and must be gone once places are free.
    const AiPatientController* waiting = Office().m_PacientDiagnozeZone->ReturnAiController();
    Run(20);
    ASSERT_EQ(Office().m_PacientDiagnozeZone->ReturnAiController(), waiting);
    for (Treatment* treatment : Office().m_PacientTreamentList) {
      // Treatments without an active patient are passed over, since GiveAll would wait for one to
      // come.
      if (treatment->IsObjectActivate()) GiveAll(*treatment);
    }
    Await("the desk to clear", [&] { return Office().m_PacientDiagnozeZone->ReturnAiController() != waiting; });
  }
}

TEST_F(PatientsTest, WalkingInsideAStationPausesTheServiceAndPutsTheToolsAway) {
  Open(5);
  Await("a patient", [&] { return CanExamine(); });
  WalkTo(Office().object());
  Run(1);
  const Object& clipboard = *Doctor().FindChild("held_clipboard");
  ASSERT_TRUE(clipboard.IsActive());
  // He already stands at the desk, so steering at its centre for 120 frames keeps the thumb down
  // without taking him away. The small offset keeps the direction from being zero when he stands
  // exactly on the centre.
  for (int frame = 0; frame < 120; ++frame) {
    thumb.Steer(Office().object().Position() - Doctor().Position() + Vec3(0.01f, 0, 0));
    Step();
  }
  EXPECT_FALSE(clipboard.IsActive());
  EXPECT_FALSE(Office().IsFirstClient());
  thumb.Lift();
  // Nothing but lifting the thumb may be needed for the service to resume, and it has to do so
  // within 1.7 seconds.
  EXPECT_TRUE(RunUntil([&] { return Office().IsFirstClient(); }, 1.7));
}

TEST_F(PatientsTest, TheDrawFollowsTheWeightsAndAnIntroducedMedicineComesOnce) {
  Open(1);
  Recept& table = *Office().m_Recep;
  table.m_PacientTreatmentRecept = {{{{Pill, 1}}, DeseasesType::Simple, 1},
                                    {{{Syrup, 1}}, DeseasesType::Simple, 3},
                                    {{{Bandage, 1}}, DeseasesType::Hard, 1}};
  const auto draw = [&](DeseasesType disease) { return table.ReturnRecept(disease).m_Medicine.front().m_MedicineType; };
  int syrups = 0;
  for (int i = 0; i < 2000; ++i) syrups += draw(DeseasesType::Simple) == Syrup;
  // The simple recipes weigh 1 and 3, so three draws in four should be Syrup: 2000 * 3 / 4 = 1500.
  // The standard deviation is about 19, so a margin of 80 is roughly four of them and chance alone
  // will hardly fail the test.
  EXPECT_NEAR(syrups, 1500, 80);

  GameManager::Instance()->IntriduceNewMedicineByType(Bandage);
  // One draw uses up the introduction. The next hard draw gives Pill, although the hard recipe in
  // the table is for Bandage.
  EXPECT_EQ(draw(DeseasesType::Hard), Bandage);
  EXPECT_EQ(draw(DeseasesType::Hard), Pill);
}

TEST_F(PatientsTest, APooledPatientPaysTheUpgradedPrice) {
  Open(1);
  AiPatientController& patient = NewPatient(Doctor());
  Step(2);
  // The patient has been active once and is put away before the upgrade exists, so a price
  // remembered from that first time would show up below.
  patient.OnDisableObject();
  UpgradeController& upgrades = *UpgradeController::Instance();
  UpgradesDatabase::UpgradeData value;
  value.upgradeLabel = "dear_pills";
  value.upgradeType = UpgradesDatabase::UpgradeType::INCREASE_MEDICINE_VALUE;
  value.upgradeScopeType = UpgradeController::Scope::MEDICINE;
  value.upgradeMedicineType = Pill;
  value.initialValue = 100;
  value.upgradeValueStep = 7;
  value.maxLevel = 1;
  // The new row has to be in the databases before OnFirstFrame is run again, and that before the
  // level is raised by its label.
  upgrades.upgradesDatabase.upgradesDatabase.push_back(value);
  upgrades.onlyPlayerUpgradesDatabase.upgradesDatabase.push_back(value);
  upgrades.OnFirstFrame();
  upgrades.IncreaseUpgradeLevel(value.upgradeLabel, false);

  patient.OnActivateObject(Doctor(), Doctor());
  patient.SetRecept({{{Pill, 2}}});
  // One level adds the step of 7 to the initial 100, so a pill is worth 107 and two cost 214.
  EXPECT_EQ(patient.ReturnCost(), 214);
}

TEST_F(PatientsTest, OnlyNeededItemsAreGivenAndTheHintGoesWithThePatient) {
  Open(5);
  // With a single recipe in the table, the patient examined next is bound to get two pills and a
  // syrup.
  Office().m_Recep->m_PacientTreatmentRecept = {{{{Pill, 2}, {Syrup, 1}}}};
  Examine();
  Treatment& chair = The<Treatment>("medicine_1");
  for (const MedicineType type : {Bandage, Syrup, Pill}) Carry(type);
  WalkTo(chair.object());
  const PlayerHints& hints = *The<PlayerController>().m_PlayerHints;
  Await("the hint", [&] { return hints.IsShown(); });
  // The syrup and the pill are taken and the bandage, which is not in the recipe, stays on the
  // stack. One pill is still missing, so the patient is not healthy yet.
  EXPECT_EQ(Stack().ReturnMedicineList().size(), 1u);
  EXPECT_FALSE(chair.IsPatientHealthy());
  GiveAll(chair);
  Run(0.1);
  EXPECT_FALSE(hints.IsShown());
}

TEST_F(PatientsTest, AStretcherPatientIsLiftedInAndNoDirtyOrUnboughtBedIsHandedOut) {
  Open(1);
  PatientBedManager& beds = *PatientBedManager::Instance();
  EXPECT_EQ(beds.m_CountEmptyBed, 1);
  EmptyBed& bed = The<EmptyBed>("bed_1");
  AiPatientController& patient = NewPatient(*bed.ReturnMovePosition(), DeseasesType::Hard);
  patient.ReturnAnimator().SetOverrides("spot_stretcher");
  patient.ReturnAnimator().Play("loop");
  // Where the body is drawn: the patient's world matrix times the matrix of the root bone, whose
  // fourth column is the translation. Comparing object positions would miss a jump made by the
  // change of animation.
  const auto body = [&] {
    return Vec3((patient.object().WorldMatrix() * patient.ReturnMeshObject().BoneMatrix("root"))[3]);
  };
  const Vec3 onStretcher = body();
  bed.SetBedActivitieToAiCharacter(patient);
  EXPECT_LT(Distance(body(), onStretcher), 0.01f);
  GiveAll(The<Treatment>("bed_1"));

  ASSERT_TRUE(The<CleaningBed>("bed_1").object().IsActive());
  // The count alone does not make a bed available. It is above zero here, yet bed_1 is dirty and
  // bed_2 is not active, so none may be handed out.
  ASSERT_GT(beds.m_CountEmptyBed, 0);
  EXPECT_EQ(beds.ReturnEmptyBedDiagnoze(), nullptr);
  FixtureNamed("bed_2").SetActive(true);
  Step();
  EXPECT_EQ(beds.ReturnEmptyBedDiagnoze(), &The<EmptyBed>("bed_2"));
  EXPECT_EQ(CleaningSpotManager::Instance()->ReturnCleaningEmptySpot(), &The<CleaningBed>("bed_1"));
  // The dirty bed was given to the caller before, so a second caller gets nothing.
  EXPECT_EQ(CleaningSpotManager::Instance()->ReturnCleaningEmptySpot(), nullptr);
  Await(
      "the patient to go home", [&] { return !patient.object().IsActive(); }, 60);
}

TEST_F(PatientsTest, AFullPileGrowsItsBillsUpToItsLimit) {
  Open(1);
  ClientPayMoney& pile = The<ClientPayMoney>("bed_1");
  pile.m_MoneyHigh = 1;
  pile.m_MoneyLimit = 10;
  pile.ClientPay(1, 13, nullptr);
  Run(2);
  std::vector<int> values;
  for (const Money* bill : pile.Bills()) values.push_back(bill->ReturnMoneyValue());
  // Of the 13 paid, 10 fit under the limit. Shared by four bills that is 2 each with 2 left over,
  // which makes the first two worth 3.
  EXPECT_EQ(values, (std::vector{3, 3, 2, 2}));
  Collect(pile);
  EXPECT_EQ(pile.Total(), 0);
}

// The wallet is saved only once the coins have landed, and a zone may save it while they fly: whatever the moment of
// the kill, the money is either on the pile or in the wallet, and never in both.
TEST_F(PatientsTest, WhatIsPaidOntoAPileOutlivesAKillAndIsCollectedOnce) {
  Open(1);
  // Looked up on each call, because a restart replaces the pile.
  const auto pile = [this] { return &The<ClientPayMoney>("bed_1"); };
  const auto cash = [] { return Wallet().Owned(ParticleType::CASH); };
  const int before = cash();
  pile()->ClientPay(1, 13, nullptr);
  Step();
  DropAndRestart();
  EXPECT_EQ(pile()->Total(), 13);

  WalkTo(pile()->object());
  ASSERT_TRUE(RunUntil([&] { return pile()->Bills().empty(); }));
  // The bills have left the pile but their coins are still flying, so this is the save that could
  // lose the money or count it twice.
  Wallet().Save();
  Step();
  // If the coins had landed already, the kill below would not test the moment it is meant for.
  ASSERT_GT(CashUISpawner::Instance()->CoinsInFlight(), 0);
  DropAndRestart();
  EXPECT_EQ(cash() + pile()->Total(), before + 13);
  // Whatever the restart put back on the pile is collected now. The last restart then shows that
  // all 13 reached the saved wallet.
  Collect(*pile());
  Run(3);
  DropAndRestart();
  EXPECT_EQ(cash(), before + 13);
  EXPECT_EQ(pile()->Total(), 0);
}

// Patients pay for hours: the bills of every pile are made with it, not as they are paid.
TEST_F(PatientsTest, FillingEveryPileMakesNoBill) {
  Open(5);
  Run(1);
  const auto bills = [] { return MoneyObjectPool::Instance()->object().Children().size(); };
  const size_t made = bills();
  for (ClientPayMoney* pile : FindAll<ClientPayMoney>()) pile->ClientPayAtStartGame(1, 1000);
  // Piles that took no money would leave the number of bills unchanged too, so this shows that
  // they were really filled.
  EXPECT_TRUE(
      std::ranges::all_of(FindAll<ClientPayMoney>(), [](const ClientPayMoney* pile) { return pile->Total() > 1; }));
  EXPECT_EQ(bills(), made);
}

TEST_F(PatientsTest, AReceptionistKeepsTheDeskGoingAndVisitorsWaitForPaper) {
  Open(1);
  const Toilet& toilet = The<Toilet>();
  The<Receptionist>().Upgrade();
  Await(
      "the paper to run out", [&] { return toilet.IsNeededToiletPaper(); }, 200);
  EXPECT_TRUE(toilet.m_ClientPayMoney->Total() == 15 || toilet.m_ClientPayMoney->Total() == 20);
  const auto user = [&] { return toilet.m_AiPatientActivitie->ReturnAiController(); };
  // The spot may be empty, so the visitor is checked for null before his state is read.
  Await("somebody to wait", [&] { return user() && user()->ReturnControllState() == State::WaitForUnusuableObject; });
  Refill();
  Await("the wait to end", [&] { return user()->ReturnControllState() == State::LoopActivitie; });

  const int paid = The<ClientPayMoney>("reception").Total();
  Run(120);
  EXPECT_GE(The<ClientPayMoney>("reception").Total(), paid + 100);
}

}  // namespace

}  // namespace bedside

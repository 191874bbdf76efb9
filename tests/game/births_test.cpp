/*
 * Plays the birth rooms of a floor from a mother's arrival to her leaving with her baby. A blanket
 * opens the delivery station, the delivery sends newborn and mother away on separate stretchers,
 * the fed newborn becomes a bundle in the cradle, and the healed mother waits beside her bed until
 * that bundle is brought. The blanket colour ties the two together through all of this and is
 * given back at the end. The first tests drive these steps by hand through the fixture's helpers,
 * Prepare before Deliver; the later ones edit the floor text or hire staff and watch the rooms
 * run.
 */
#include "game/rooms/births.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/core/time.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/model/model_asset.h"
#include "engine/ui/image.h"
#include "engine/ui/theme.h"
#include "game/effects/born_child.h"
#include "game/emergency/porter.h"
#include "game/emergency/stretcher.h"
#include "game/hud/label.h"
#include "game/items/child_skin.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/machines/child_machines.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/prescription_label.h"
#include "game/patients/recipe_table.h"
#include "game/player/player_controller.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/mothers.h"
#include "game/staff/birth_nurse.h"
#include "game/staff/cleaner.h"
#include "game/staff/surgeon.h"
#include "room_test.h"

namespace bedside {
namespace {

// The accessors each stand for one station, so they fit floors with one bed of each kind. Tests
// that add beds collect the stations with GetAllInChildren or FindAll instead.
class BirthsTest : public RoomTest {
 protected:
  void Open(const std::string& floor = FloorFile("births")) { PlayRoom(floor); }
  ChildBirthOperation& Station() const { return The<ChildBirthOperation>(); }
  OperationChildBirthTreatment& Preparation() const { return The<OperationChildBirthTreatment>(); }
  EmptyBed& Cot() const { return The<EmptyBed>("cot"); }
  BornChiltPatientTreatment& Newborn() const { return The<BornChiltPatientTreatment>(); }
  WomenPatientTreatment& Ward() const { return The<WomenPatientTreatment>(); }
  WomenWaitingChildPatientTreatment& Reunion() const { return The<WomenWaitingChildPatientTreatment>(); }
  ChildSpawnerController& Cradle() const { return The<ChildSpawnerController>(); }

  /// A mother brought up and given her blanket: the station is open.
  AiPatientController& Prepare() {
    // The blanket can be given only once the treatment is open, and the station has a patient to
    // return only after a mother has come, so the wait must stay first.
    Await("a mother on the delivery bed", [&] { return Preparation().IsObjectActivate(); });
    GiveAll(Preparation());
    return *Station().Patient();
  }
  /// Delivered by the doctor on the pad, who then steps off.
  void Deliver() {
    // Needs Prepare first: the wait below ends when the station is not ready, so with a station
    // that has not opened yet it would end at once with nothing delivered.
    WalkTo(Station().object());
    Await("the delivery", [&] { return !Station().IsPacientReadyForDiagnoze(); });
    WalkTo(Doctor().Position() + Vec3(0, 0, -4));
  }
};

TEST_F(BirthsTest, AMotherIsDeliveredAndSheAndHerNewbornLeaveOnTwoStretchersBeforeTheBedTakesTheNext) {
  Open();
  AiPatientController& mother = Prepare();
  EXPECT_THAT(mother.ReturnMeshObject().asset()->name(), testing::EndsWith("_expecting")) << "she comes in expecting";
  EXPECT_EQ(Station().m_MedicineType, MedicineType::Blanket) << "the first colour that no mother wears";
  EXPECT_TRUE(ChildBirthManager::Instance()->IsBlanketUsed(MedicineType::Blanket));
  const int before = The<ClientPayMoney>("births").Total();
  WalkTo(Station().object());
  Await("the delivery", [&] { return !Station().IsPacientReadyForDiagnoze(); });
  EXPECT_GT(The<ClientPayMoney>("births").Total(), before) << "the delivery is paid at the bed";

  // The newborn first, on its little stretcher; the mother a second later, on hers.
  ASSERT_NE(Station().NewbornStretcher(), nullptr);
  // The assertion above stops the test on a null stretcher before it is dereferenced here; a
  // stretcher of another type makes the reference cast throw.
  const auto& toCot = dynamic_cast<const MedicalStretcherController&>(*Station().NewbornStretcher());
  EXPECT_EQ(Station().MotherStretcher(), nullptr);
  // The mother's stretcher is checked on both sides of its delay: still null right after the
  // delivery, there 0.1 s after the delay has run out.
  Run(ChildBirthOperation::kMotherAfterSeconds + 0.1);
  ASSERT_NE(Station().MotherStretcher(), nullptr);
  WalkTo(Doctor().Position() + Vec3(0, 0, -4));
  const auto& toWard = dynamic_cast<const MedicalStretcherController&>(*Station().MotherStretcher());
  Await("both to open", [&] { return toCot.IsPickUpOpen() && toWard.IsPickUpOpen(); });
  EXPECT_EQ(toCot.m_HealthStage.m_BedRequirement, ActivitiesObjectEnum::BornChildBed);
  EXPECT_EQ(toWard.m_HealthStage.m_BedRequirement, ActivitiesObjectEnum::WomenPatientRoomActivitie);
  EXPECT_EQ(toWard.m_AiPatientActivitie->ReturnAiController(), &mother);
  AiPatientController& newborn = *toCot.m_AiPatientActivitie->ReturnAiController();
  EXPECT_EQ(newborn.ReturnMedicineType(), MedicineType::Blanket) << "it wears its mother's blanket";
  EXPECT_EQ(newborn.ReturnSkinType(), mother.ReturnSkinType());

  // While either stands beside the bed, no other mother is brought; the porter takes both, the first showing each way.
  Run(3);
  // That nobody comes can only be shown by letting time pass, here three seconds with both
  // stretchers still standing and no porter hired.
  EXPECT_EQ(Station().Patient(), nullptr);
  EXPECT_FALSE(Preparation().IsObjectActivate());
  The<AiPatientReceiverController>().Upgrade();
  Await(
      "both in their beds", [&] { return Newborn().IsObjectActivate() && Ward().IsObjectActivate(); }, 90);
  const auto& first = The<FirstPatientPickChildBorn>();
  EXPECT_TRUE(first.IsChildBedShown() && first.IsWomenBedShown());
  // The next is brought at once, and waits on the delivery bed until the women's bed is free again.
  Await("the next mother", [&] { return The<EmptyChildBirdBed>().IsWaitingForBed(); });
  // The women's bed is still taken by the first mother, so the second lies on the delivery bed but
  // her treatment stays shut and no blanket can be given yet.
  EXPECT_NE(Station().Patient(), &mother);
  EXPECT_FALSE(Preparation().IsObjectActivate());
}

TEST_F(BirthsTest, ThePlaceOfEachBedIsShownOnceEverSoNotAgainAfterARestart) {
  // Has to be set before Open, so that the room starts with both places already recorded as shown.
  saved_before["1_Floor/births/first_pick"] =
      R"({"FirstPatientPickChildBorn":{"first_child_pick":"True","first_women_pick":"True"}})";
  Open();
  The<AiPatientReceiverController>().Upgrade();
  Prepare();
  WalkTo(Station().object());
  Await("the delivery", [&] { return !Station().IsPacientReadyForDiagnoze(); });
  // Latched over the whole wait, because movement could be disabled for a moment and be enabled
  // again by the time both patients are in bed.
  bool held = false;
  Await(
      "both in their beds",
      [&] {
        held = held || !PlayerController::Instance()->IsMovementEnabled();
        return Newborn().IsObjectActivate() && Ward().IsObjectActivate();
      },
      90);
  EXPECT_FALSE(held) << "the camera stayed with the doctor";
}

TEST_F(BirthsTest, TheNewbornIsWrappedIntoTheCradleWhichOpensForItsMotherAndFreesTheCotWhenTheBundleIsTaken) {
  Open();
  The<AiPatientReceiverController>().Upgrade();
  AiPatientController& mother = Prepare();
  Deliver();
  Await(
      "both in their beds", [&] { return Newborn().IsObjectActivate() && Ward().IsObjectActivate(); }, 90);
  const Object& mothersBed = FixtureNamed("mother");

  // Each bubble says whose it is: the newborn's baby blue, its mother's sunny.
  const auto tint = [](const AiPatientController& patient) {
    // Reads the colour from the label that the patient itself holds, so the same check works for
    // the mother again after she has moved to her waiting spot.
    return patient.ReturnReceptLabel().object().Get<PacientReceptLabel>()->m_Background->color;
  };
  EXPECT_EQ(tint(*Newborn().m_AiPatientActivitie->ReturnAiController()), ui::kSky);
  EXPECT_EQ(tint(mother), ui::kLemon);

  // Fed, the newborn is wrapped into its cradle, which stays shut until its mother is ready.
  GiveAll(Newborn());
  Run(0.5);
  EXPECT_FALSE(Newborn().IsObjectActivate());
  EXPECT_TRUE(Cradle().IsSpawned());
  // The bundle's type follows from the mother's blanket: Blanket gives BlanketChild, which is also
  // what she asks for further down.
  const Medicine& bundle = *The<ChildMedicineSpawner>("cradle").ReturnMedicine();
  EXPECT_EQ(bundle.ReturnMedicineType(), MedicineType::BlanketChild);
  EXPECT_FALSE(Cradle().m_PickUp->object().IsActive());
  EXPECT_FALSE(Cot().IsEmpty()) << "the cot holds its baby's place until the bundle is taken";

  // Healed, she gets up and goes to wait beside her bed; four seconds on she asks for her child.
  const int before = The<ClientPayMoney>("mother").Total();
  GiveAll(Ward());
  Run(1);
  // One second on she already holds the waiting spot, but the treatment there is still shut:
  // holding the spot and asking for the child are separate steps.
  EXPECT_EQ(Reunion().m_AiPatientActivitie->ReturnAiController(), &mother);
  EXPECT_FALSE(Reunion().IsObjectActivate());
  Await("her wait for the child", [&] { return Reunion().IsObjectActivate(); });
  Await(
      "the cradle to open", [&] { return Cradle().m_PickUp->object().IsActive(); }, 2);
  EXPECT_EQ(Reunion().ReturnPacientRecept()->m_Medicine.front().m_MedicineType, MedicineType::BlanketChild);
  // Her own baby shows on the cradle's pad, in her skin.
  EXPECT_EQ(Cradle().m_SpriteRenderer->icon,
            ChildMedicineSkinChange::ModelInSkin("item_blanket_child", mother.ReturnSkinType()));
  EXPECT_EQ(tint(mother), ui::kLemon);

  // The doctor carries the bundle over: the cot is free again, and she pays, leaves with her baby, and frees her
  // colour.
  WalkTo(*Cradle().m_PickUp->m_AiMovePosition);
  // The cradle stops being spawned when its bundle is taken, which is the same moment that must
  // free the cot.
  Await(
      "the doctor to hold the baby", [&] { return !Cradle().IsSpawned(); }, 10);
  EXPECT_TRUE(Cot().IsEmpty()) << "the cot takes the next newborn";
  WalkTo(*Reunion().ReturnAiMovingPosition());
  Await(
      "the reunion", [&] { return Reunion().IsPatientHealthy(); }, 10);
  EXPECT_GT(The<ClientPayMoney>("mother").Total(), before);
  // The colour was marked as used from the time she was brought in; if it stayed so after she is
  // healed, it could not be given to a later mother.
  EXPECT_FALSE(ChildBirthManager::Instance()->IsBlanketUsed(MedicineType::Blanket));
  EXPECT_TRUE(mother.m_ActivateChildeObject->m_ChildObject->IsActive()) << "her baby is in her arms";
  EXPECT_TRUE(mothersBed.GetInChildren<CleaningBed>()->object().IsActive()) << "her bed is to be cleaned";
  Await(
      "her to go home", [&] { return !mother.object().IsActive(); }, 60);
}

TEST_F(BirthsTest, TwoMothersBroughtForOneWomensBedAreNotBothPromisedIt) {
  std::string floor = FloorFile("births");
  // 19 is the length of the text replaced, "prefab: birth_room,", so only the list of two beds is
  // added. If the floor no longer holds that text, find returns npos and replace throws.
  floor.replace(floor.find("prefab: birth_room,"), 19, "prefab: birth_room, beds: [[0, 0], [3.6, 0]],");
  Open(floor);
  const std::vector<EmptyChildBirdBed*> beds = FixtureNamed("births").GetAllInChildren<EmptyChildBirdBed>();
  const std::vector<OperationChildBirthTreatment*> preparations =
      FixtureNamed("births").GetAllInChildren<OperationChildBirthTreatment>();
  ASSERT_EQ(beds.size(), 2u);
  // Both beds must be occupied before anything is counted; with one mother still on her way, one
  // open treatment would prove nothing.
  Await("both mothers", [&] {
    return std::ranges::count_if(beds, [](const EmptyChildBirdBed* bed) {
             return bed->m_AiPatientActivitie->ReturnAiController() != nullptr;
           }) == 2;
  });
  // Gives a wrong second promise time to show: one mother's treatment may open, while the other
  // has to be left waiting for a bed.
  Run(3);
  EXPECT_EQ(std::ranges::count_if(preparations, [](const Treatment* each) { return each->IsObjectActivate(); }), 1);
  EXPECT_EQ(std::ranges::count_if(beds, [](const EmptyChildBirdBed* bed) { return bed->IsWaitingForBed(); }), 1);
  // The single women's bed is promised to one mother, so no empty bed is left in the count.
  EXPECT_EQ(PatientBedManager::Instance()->m_CountEmptyBed, 0);
}

TEST_F(BirthsTest, APauseDuringTheMothersRestDoesNotStartHerWaitUntilSheHoldsTheSpotInGameTime) {
  Open();
  The<AiPatientReceiverController>().Upgrade();
  AiPatientController& mother = Prepare();
  Deliver();
  Await(
      "the mother in her bed", [&] { return Ward().IsObjectActivate(); }, 90);
  // Healed, and the game paused before she has even got up: real seconds go by, her wait does not start.
  GiveAll(Ward());
  // Game time stands still from here while Run goes on for two seconds more than her whole wait,
  // so a wait counted in real time would be over and the treatment open.
  Time::SetScale(0);
  Run(WomenWaitingChildPatientTreatment::kWaitSeconds + 2);
  EXPECT_FALSE(Reunion().IsObjectActivate());
  // Nobody may be asking for a child yet either, as that would open the cradle too early.
  EXPECT_TRUE(The<ChildBedManager>().Needed().empty());
  // Game time has to run again before the next wait, or she would never get up and reach the spot.
  Time::SetScale(1);
  Await("her wait for the child", [&] { return Reunion().IsObjectActivate(); });
  EXPECT_EQ(Reunion().m_AiPatientActivitie->ReturnAiController(), &mother);
  EXPECT_EQ(Reunion().ReturnPacientRecept()->m_Medicine.front().m_MedicineType, MedicineType::BlanketChild);
}

TEST_F(BirthsTest, TheDeliveryNurseHandsOverWhatSheCarriesInsteadOfFetchingAnother) {
  Open();
  The<AiPatientReceiverController>().Upgrade();
  Prepare();
  Deliver();
  Await(
      "the newborn in its cot", [&] { return Newborn().IsObjectActivate(); }, 90);
  auto& nurse = The<AiChildBornNurseController>();
  // Read from the newborn's own prescription, so the item put in the nurse's hands is one that it
  // really needs.
  const MedicineType wanted = Newborn().ReturnPacientRecept()->m_Medicine.front().m_MedicineType;
  Medicine& held = *MedicinePooler::Instance()->ReturnMedicine(wanted);
  held.object().SetActive(true);
  nurse.Upgrade();
  // Given to her directly after she is hired and before any time runs, so she holds it before she
  // can set out for the stand.
  nurse.m_MedicineHolder->AddMedicine(held);
  // The largest load seen at any check. A second item fetched on the way would raise it to 2 even
  // if both were handed over by the end.
  size_t most = 0;
  Await("the newborn to be fed", [&] {
    most = std::max(most, nurse.m_MedicineHolder->ReturnMedicineList().size());
    return Newborn().IsPatientHealthy();
  });
  EXPECT_EQ(most, 1u) << "she took no second one from the stand";
  EXPECT_TRUE(nurse.m_MedicineHolder->IsEmpty());
}

TEST_F(BirthsTest, OnAnIdleHourTheStaffDeliverEveryMotherAndEveryNewbornMeetsItsMother) {
  Open();
  for (const char* id : {"surgeon", "porter", "nurse", "cleaner"}) FixtureNamed(id).Get<Worker>()->Upgrade();
  WalkTo(Doctor().Position() + Vec3(0, 0, 1));

  // Each mother leaves with her own child; with one bed of each kind, a bed that is not freed stops the next.
  std::vector<const AiPatientController*> reunited;
  // Kept outside the loop, as are the mothers already seen: one run of the room goes on through
  // all three rounds.
  ChildBirthManager& blankets = *ChildBirthManager::Instance();
  for (int mother = 0; mother < 3; ++mother) {
    Await(
        "mother " + std::to_string(mother + 1) + " to go home with her child",
        [&] {
          // A mother is noted while she is at the spot with the treatment open, since the spot no
          // longer names her once she is healed. The search keeps her from being added again at
          // each check.
          const AiPatientController* waiting = Reunion().m_AiPatientActivitie->ReturnAiController();
          if (waiting && Reunion().IsObjectActivate() && std::ranges::find(reunited, waiting) == reunited.end()) {
            reunited.push_back(waiting);
          }
          // In the first round the list must hold more than 0 mothers, in the second more than 1,
          // and the treatment must have closed again, which means that the latest one has been
          // given her child.
          return reunited.size() > static_cast<size_t>(mother) && !Reunion().IsObjectActivate();
        },
        600);
    EXPECT_TRUE(reunited.back()->m_ActivateChildeObject->m_ChildObject->IsActive());
    EXPECT_TRUE(reunited.back()->m_CanBeMother);
  }
  // One colour may still be in use, by the next mother, who can have been brought in already; more
  // would mean that a mother left without giving hers back.
  EXPECT_LE(blankets.Blankets().size(), 1u) << "colours are given back as mothers leave";
}

TEST_F(BirthsTest, WithTwoWomensBedsTheSecondMotherWearsTheNextColourAndEachGoesHomeWithHerOwnBaby) {
  std::string floor = FloorFile("births");
  // Changes the first place where the text occurs, and throws if it is not there, so a change to
  // the floor file cannot leave the test running on the wrong layout.
  const auto replace = [&floor](const std::string& what, const std::string& with) {
    floor.replace(floor.find(what), what.size(), with);
  };
  // Leaves out BlanketB and BlanketD, so the colour after Blanket is BlanketC, the one that the
  // added stand sells.
  replace("[Blanket, BlanketB, BlanketC, BlanketD,", "[Blanket, BlanketC,");
  replace("prefab: birth_room,", "prefab: birth_room, beds: [[0, 0], [3.6, 0]],");
  // The new stands must also be among the outputs, and the new beds among the beds in the next
  // line; the entries appended below only place them.
  replace("outputs: [blankets,", "outputs: [green_blankets, cradle_b, blankets,");
  replace("beds: [births, cot, mother]", "beds: [births, cot, mother, cot_b, mother_b]");
  // Appended at the very end, so the floor text has to finish with the list that these entries
  // continue, at the same indentation.
  floor += R"(
  - {id: cradle_b, prefab: newborn_stand, at: [8.2, 10.5]}
  - {id: cot_b, prefab: newborn_bed, at: [6, 10.5], stand: cradle_b}
  - {id: mother_b, prefab: mother_bed, at: [-2, 6]}
  - {id: green_blankets, prefab: stand, at: [7, 18.5], item: BlanketC}
)";
  Open(floor);
  for (const char* id : {"surgeon", "porter", "nurse", "cleaner"}) FixtureNamed(id).Get<Worker>()->Upgrade();
  WalkTo(Doctor().Position() + Vec3(0, 0, 1));

  // Each mother takes home the baby in the blanket that she was given, in her skin.
  std::map<const Treatment*, bool> healed;
  std::map<const Treatment*, const AiPatientController*> waiting;
  std::map<MedicineType, int> home;
  bool bothAtOnce = false;
  Await(
      "a mother of each colour to go home with her child",
      [&] {
        // Latched, because the two mothers need not be there together at the moment when the
        // second colour goes home.
        bothAtOnce = bothAtOnce || ChildBirthManager::Instance()->Blankets().size() == 2;
        for (WomenWaitingChildPatientTreatment* reunion : FindAll<WomenWaitingChildPatientTreatment>()) {
          // She lets go of the spot as she is healed.
          const AiPatientController* mother = waiting[reunion];
          if (const auto* user = reunion->m_AiPatientActivitie->ReturnAiController()) waiting[reunion] = user;
          const bool now = reunion->IsPatientHealthy();
          // Exchange stores the new state and returns the old one, so a reunion counts just once,
          // when it turns from false to true. Checks that find it still healed, or with no mother
          // noted, are skipped.
          if (std::exchange(healed[reunion], now) || !now || !mother) continue;
          const MedicineType blanket = mother->ReturnChildBornMedicineType();
          // The expected model is worked out from the mother alone: her blanket gives the type of
          // the child, and her skin picks the variant of its model.
          EXPECT_EQ(mother->m_ActivateChildeObject->m_ChildMeshRender->asset()->name(),
                    ChildMedicineSkinChange::ModelInSkin(ModelNameOf(Recept::ReturnChildMedicineType(blanket)),
                                                         mother->ReturnSkinType()));
          ++home[blanket];
        }
        return home[MedicineType::Blanket] > 0 && home[MedicineType::BlanketC] > 0;
      },
      1200);
  EXPECT_TRUE(bothAtOnce) << "two mothers were in the hospital at once, in two colours";
  // Looking up a colour with [] adds it with a count of 0, but the wait asks only for the two on
  // sale, so a size of 2 still means that no third colour was counted.
  EXPECT_EQ(home.size(), 2u) << "no colour that is not on sale";
}

}  // namespace
}  // namespace bedside

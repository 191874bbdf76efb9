#include "game/rooms/art_music.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/model/model.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/player/player_controller.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/therapy.h"
#include "game/staff/station_doctor.h"
#include "room_test.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

class ArtMusicTest : public RoomTest {
 protected:
  /// With the couch sending on only the patients of one room.
  void Open(const std::string& disease) {
    std::string floor = FloorFile("art_music");
    const std::string all = "diseases: [PaintSet, VinylBlue]";
    floor.replace(floor.find(all), all.size(), "diseases: [" + disease + "]");
    PlayRoom(floor);
    healed_ = Treatment::OnPatientHealed.Subscribe([this] { ++heals_; });
  }
  MedicineHolder& Stack() const { return *The<PlayerController>().m_MedicineHolder; }
  /// Takes `count` items from the stand, on top of what the doctor carries.
  void Fetch(const std::string& stand, int count) {
    const int before = Stack().ReturnIntCount();
    WalkTo(The<MedicinePickUpPosition>(stand).object());
    Await(stand, [&] { return Stack().ReturnIntCount() >= before + count; });
    // Off its pad, and far enough that standing still his head is not drawn over it.
    WalkTo(Doctor().Position() + Vec3(0, 0, -3.f));
  }
  /// Serves the station from its pad until its treatment opens.
  void Serve(TimedStation& station, const Treatment& treatment) {
    Await("a patient at the station", [&] { return station.IsPacientReadyForDiagnoze(); });
    WalkTo(station.object());
    Await("the look-over", [&] { return treatment.IsObjectActivate(); });
  }
  /// Every patient that a room has queued already sits, or is on its way to, one of its chairs.
  static bool QueueIsSeated(const TherapySpotQueue& room) {
    return std::ranges::all_of(room.Patients(), [&](const PacientList& entry) {
      return std::ranges::count(room.m_WaitingPositions, entry.m_AiPatientController->ReturnPacientActivitie()) == 1;
    });
  }

  int heals_ = 0;

 private:
  Subscription healed_;
};

TEST_F(ArtMusicTest, AnArtPatientIsSentOnFromTheCouchGivenItsPropsOneByOnePaintsInThreeStagesAndPays) {
  Open("PaintSet");
  ArtTherapy& station = The<ArtTherapy>();
  ArtTherapyTreatment& easel = The<ArtTherapyTreatment>();
  TherapyDiagnoze& couch = The<TherapyDiagnoze>();
  // Both props, whatever the prescription.
  station.m_Recept->m_PacientTreatmentRecept = {
      {.m_Medicine = {{MedicineType::PaintCanvas, 1}, {MedicineType::PaintSet, 1}}}};

  The<AiDiagnozeDoctor>("therapy_doctor").Upgrade();
  Await("a patient on the couch", [&] { return couch.IsPacientReadyForDiagnoze(); });
  AiPatientController& patient = *couch.m_PatientActivitie->ReturnAiController();
  Await("it to be sent to the art room", [&] { return patient.ReturnPacientActivitie() != couch.m_PatientActivitie; });
  EXPECT_FALSE(patient.IsReceptActivated());

  // At the easel it is looked over with the bar and prescribed to there.
  Await("it at the easel", [&] { return station.m_PatientActivitie->ReturnAiController() == &patient; });
  Fetch("canvases", 1);
  Fetch("paint_sets", 1);
  Serve(station, easel);
  EXPECT_TRUE(patient.IsReceptActivated());
  EXPECT_FALSE(station.IsPacientReadyForDiagnoze());

  // Each prop is put up where it belongs as it lands, and the next is taken once it has.
  WalkTo(easel.ReturnAiMovingPosition()->Position());
  Await("a prop to land", [&] { return easel.m_PaintCanvas->IsActive() || easel.m_PaintSet->IsActive(); });
  Await("the prescription", [&] { return easel.IsPatientHealthy(); });
  EXPECT_TRUE(easel.m_PaintCanvas->IsActive());
  EXPECT_TRUE(easel.m_PaintSet->IsActive());
  EXPECT_FALSE(easel.m_SpriteRender->object().IsActive());

  // The picture appears at 3 s and is finished at 11 s, when the patient pays and leaves; the canvas is cleared and
  // the next patient called at 14 s.
  ClientPayMoney& pile = *easel.m_CostumerTips;
  const int heals = heals_;
  Run(3.2);
  EXPECT_TRUE(easel.m_SpriteRender->object().IsActive());
  EXPECT_FALSE(easel.m_PaintPallet->IsActive());
  Run(7.6);
  EXPECT_EQ(pile.Total(), 0);
  Run(0.4);
  EXPECT_EQ(pile.Total(), patient.ReturnCost());
  EXPECT_EQ(heals_, heals + 1);
  EXPECT_TRUE(patient.ReturnIsleavingGym());
  EXPECT_FALSE(easel.m_PaintSet->IsActive());
  EXPECT_TRUE(easel.m_PaintPallet->IsActive());
  Run(2.6);
  EXPECT_TRUE(easel.m_PaintCanvas->IsActive());
  Run(0.8);
  EXPECT_FALSE(easel.m_PaintCanvas->IsActive());
  EXPECT_FALSE(easel.IsObjectActivate());
}

TEST_F(ArtMusicTest, AMusicPatientOpensItsStationThreeSecondsAfterSittingDownListensToOneRecordAndPays) {
  Open("VinylBlue");
  MusicTherapy& station = The<MusicTherapy>();
  MusicTherapyTreatment& player = The<MusicTherapyTreatment>();
  The<AiDiagnozeDoctor>("therapy_doctor").Upgrade();
  Fetch("records", 2);

  AiPatientActivitie& spot = *station.m_PatientActivitie;
  Await(
      "a patient on the armchair",
      [&] {
        const AiPatientController* there = spot.ReturnAiController();
        return there && Distance(there->object(), spot.ReturnInteractivePosition()) <= 0.5f;
      },
      60);
  Run(2.8);
  EXPECT_FALSE(station.IsPacientReadyForDiagnoze());
  Await(
      "the station to open", [&] { return station.IsPacientReadyForDiagnoze(); }, 0.4);
  AiPatientController& patient = *spot.ReturnAiController();

  // The hired doctor looks it over; the player brings one record, and keeps the other.
  The<AiDiagnozeDoctor>("music_doctor").Upgrade();
  Await("the look-over", [&] { return player.IsObjectActivate(); });
  WalkTo(player.ReturnAiMovingPosition()->Position());
  Await("the record", [&] { return player.IsPatientHealthy(); });
  EXPECT_EQ(Stack().ReturnIntCount(), 1);
  Run(0.6);
  EXPECT_TRUE(player.m_VinylBlue->IsActive());
  EXPECT_TRUE(player.IsMedicineGiving());

  // It listens for 3 s, then pays and leaves, the record is put away, and the next patient is called at once.
  ClientPayMoney& pile = *player.m_CostumerTips;
  Run(2);
  EXPECT_EQ(pile.Total(), 0);
  Await(
      "the payment", [&] { return pile.Total() > 0; }, 1);
  EXPECT_EQ(pile.Total(), patient.ReturnCost());
  EXPECT_TRUE(patient.ReturnIsleavingGym());
  EXPECT_FALSE(player.m_VinylBlue->IsActive());
  EXPECT_FALSE(player.IsObjectActivate());
  Await("the next patient called", [&] { return spot.IsUsingEnvironment() && spot.ReturnAiController() != &patient; });
}

TEST_F(ArtMusicTest, ARecordPlayerWhosePrescriptionIsNotCompleteTakesTheNextRecord) {
  Open("VinylBlue");
  MusicTherapy& station = The<MusicTherapy>();
  MusicTherapyTreatment& player = The<MusicTherapyTreatment>();
  station.m_Recept->m_PacientTreatmentRecept = {{.m_Medicine = {{MedicineType::VinylBlue, 2}}}};
  The<AiDiagnozeDoctor>("therapy_doctor").Upgrade();
  The<AiDiagnozeDoctor>("music_doctor").Upgrade();
  Fetch("records", 2);
  Await(
      "a patient prescribed two records", [&] { return player.IsObjectActivate(); }, 60);

  WalkTo(player.ReturnAiMovingPosition()->Position());
  Await("the first record", [&] { return player.m_VinylBlue->IsActive(); });
  EXPECT_FALSE(player.IsPatientHealthy());
  Await(
      "the second record", [&] { return player.IsPatientHealthy(); }, 2);
  EXPECT_EQ(Stack().ReturnIntCount(), 0);
}

TEST_F(ArtMusicTest, APatientGivenAnArtChairAfterWaitingForOneIsSentThereInTheSameStep) {
  Open("PaintSet");
  ArtTherapyManager& room = The<ArtTherapyManager>();
  ArtTherapyTreatment& easel = The<ArtTherapyTreatment>();
  TherapyDiagnoze& couch = The<TherapyDiagnoze>();
  The<ArtTherapy>().m_Recept->m_PacientTreatmentRecept = {{.m_Medicine = {{MedicineType::PaintSet, 1}}}};
  The<AiDiagnozeDoctor>("therapy_doctor").Upgrade();
  The<AiDiagnozeDoctor>("art_doctor").Upgrade();
  Fetch("paint_sets", 1);

  // One patient at the easel, both art chairs taken, and the next waiting on the couch for one of them.
  Await(
      "the couch to wait for an art chair", [&] { return couch.IsWaitingForPlace(); }, 120);
  ASSERT_TRUE(easel.IsObjectActivate());
  AiPatientController& waiting = *couch.m_PatientActivitie->ReturnAiController();

  // Once the easel's patient is done, it calls the next from a chair, and the one on the couch takes that chair.
  WalkTo(easel.ReturnAiMovingPosition()->Position());
  bool seated = true;
  Await(
      "the waiting patient to be given the chair",
      [&] {
        seated = seated && QueueIsSeated(room);
        return !couch.IsWaitingForPlace();
      },
      30);
  Run(1);
  seated = seated && QueueIsSeated(room);
  EXPECT_TRUE(seated) << "a queued patient was still on the couch";
  EXPECT_EQ(std::ranges::count(room.Patients(), &waiting, &PacientList::m_AiPatientController), 1);
  EXPECT_EQ(room.Patients().size(),
            std::ranges::count_if(room.m_WaitingPositions, &AiPatientActivitie::IsUsingEnvironment));
}

TEST_F(ArtMusicTest, AnArtChairThatIsNotBoughtYetIsNotGiven) {
  Open("PaintSet");
  FixtureNamed("art_wait_2").SetActive(false);
  TherapyDiagnoze& couch = The<TherapyDiagnoze>();
  The<AiDiagnozeDoctor>("therapy_doctor").Upgrade();
  Await(
      "the couch to wait for an art chair", [&] { return couch.IsWaitingForPlace(); }, 120);
  EXPECT_EQ(The<ArtTherapyManager>().Patients().size(), 1);
  EXPECT_FALSE(The<AiPatientActivitie>("art_wait_2").IsUsingEnvironment());
}

TEST_F(ArtMusicTest, TheCheckFindsRoomsThatCouldNeverTreatTheirPatients) {
  Open("PaintSet");
  const std::array<std::string, 3> cases[] = {
      {"{id: easel_1, prefab: art_spot, at: [-4, 9.5], facing: north}",
       "{id: easel_1, prefab: art_spot, at: [-4, 9.5], facing: north, recipes: therapy}",
       "each line of an art spot's recipes needs one prop"},
      {"{id: player_1, prefab: music_spot, at: [3.5, 9.5], facing: north}",
       "{id: player_1, prefab: music_spot, at: [3.5, 9.5], facing: north, recipes: art}",
       "each of a music spot's recipes is one record"},
      {"spots: [easel_1]", "spots: [easel_1, player_1]", "an art room's spots must be art spots"},
      {"spots: [player_1]", "spots: []", "a music spot is one of a music room's spots"},
      {"waiting_chairs: [music_wait_1]", "waiting_chairs: [waiting_1]",
       "a music room's waiting chairs must be ones that patients walk on from"},
  };
  for (const auto& [sound, broken, rule] : cases) {
    std::string text = FloorFile("art_music");
    EXPECT_EQ(CheckFloor(ContentNode::Parse(text)), std::vector<std::string>());
    text.replace(text.find(sound), sound.size(), broken);
    const std::string breaches = testing::PrintToString(CheckFloor(ContentNode::Parse(text)));
    EXPECT_NE(breaches.find(rule), std::string::npos) << rule << " is not in " << breaches;
  }
}

}  // namespace
}  // namespace bedside

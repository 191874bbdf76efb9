/// The art and music rooms at work: a patient painting at the easel, and one listening to a record.
#include "game/rooms/art_music.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/player/player_controller.h"
#include "game/staff/station_doctor.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

const GalleryPage kArtMusic("art_music", [](Studio& studio) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(ReadFile(ContentPath("../tests/floors/art_music.yaml")).value()));
  studio.Run(5);
  Thumb thumb;
  const PlayerController& player = *PlayerController::Instance();
  const Object& doctor = player.object();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  // Every station has its doctor, and the player brings the props.
  for (AiDiagnozeDoctor* each : FindAll<AiDiagnozeDoctor>(Search::IncludeInactive)) each->Upgrade();
  const auto fetch = [&](const char* stand) {
    const int before = player.m_MedicineHolder->ReturnIntCount();
    for (MedicinePickUpPosition* each : FindAll<MedicinePickUpPosition>()) {
      if (each->object().Parent()->name != stand) continue;
      until([&] { return thumb.WalkTo(doctor, each->object().Position()); });
      until([&] { return player.m_MedicineHolder->ReturnIntCount() > before; });
    }
  };
  const auto stepBack = [&](const Treatment& spot) {
    const Vec3 aside = spot.ReturnAiMovingPosition()->Position() + Vec3(0, 0, -1.6f);
    until([&] { return thumb.WalkTo(doctor, aside); });
    studio.Run(1.5f);
  };
  fetch("canvases");
  fetch("paint_sets");

  ArtTherapyTreatment& easel = *Find<ArtTherapyTreatment>(Search::IncludeInactive);
  until([&] { return easel.IsObjectActivate(); });
  until([&] { return thumb.WalkTo(doctor, easel.ReturnAiMovingPosition()->Position()); });
  until([&] { return easel.IsPatientHealthy(); });
  // The hand-over is at the art doctor's place: step back out of him for the picture.
  stepBack(easel);
  studio.Run(8);
  studio.Shoot("art_room");

  // A record only once its patient waits for it, and nothing else in hand.
  MusicTherapyTreatment& records = *Find<MusicTherapyTreatment>(Search::IncludeInactive);
  until([&] { return player.m_MedicineHolder->IsEmptySlot() || !easel.IsObjectActivate(); });
  until([&] { return records.IsObjectActivate(); });
  fetch("records");
  until([&] { return thumb.WalkTo(doctor, records.ReturnAiMovingPosition()->Position()); });
  until([&] { return records.IsPatientHealthy(); });
  stepBack(records);
  studio.Shoot("music_room");
});

}  // namespace
}  // namespace bedside

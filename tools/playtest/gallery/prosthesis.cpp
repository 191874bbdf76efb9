/// The prosthesis room at work: a patient measured under the arch, and a part fitted by the doctor.
#include "game/rooms/prosthesis.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/player/player_controller.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

// Plays one visit to the prosthesis room with a thumb-steered doctor and shoots it twice. Most
// steps wait for a condition, not a fixed time: a patient ready to be measured, a part in hand,
// the patient healthy. The doctor fetches the part before walking to the station, so that it is at
// hand when the fitting begins.
const GalleryPage kProsthesis("prosthesis", [](Studio& studio) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(ReadFile(ContentPath("../tests/floors/prosthesis.yaml")).value()));
  studio.Run(5);

  Thumb thumb;
  const PlayerController& player = *PlayerController::Instance();
  const Object& doctor = player.object();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  // Inactive objects are searched too, as the station and the fitting may be switched off at this
  // point and the results are dereferenced at once.
  ProthesisDiagnoze& station = *Find<ProthesisDiagnoze>(Search::IncludeInactive);
  ProthesisTreatment& fitting = *Find<ProthesisTreatment>(Search::IncludeInactive);
  const MedicinePickUpPosition& parts = *Find<MedicinePickUpPosition>();
  until([&] { return station.IsPacientReadyForDiagnoze(); });
  until([&] { return thumb.WalkTo(doctor, parts.object().Position()); });
  // Waits at the stand until the holder has no empty slot, since walking off sooner could leave
  // the doctor without the part.
  until([&] { return !player.m_MedicineHolder->IsEmptySlot(); });
  until([&] { return thumb.WalkTo(doctor, station.object().Position() + Vec3(0.4f, 0, 0)); });
  studio.Run(0.8f);
  studio.Shoot("prosthesis_measuring");
  until([&] { return fitting.IsPatientHealthy(); });
  studio.Run(0.1f);
  studio.Shoot("prosthesis_fitted");
});

}  // namespace
}  // namespace bedside

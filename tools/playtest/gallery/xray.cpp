/// The x-ray room at work: a patient under the x-ray with its bones showing, and one walking on with a prescription.
#include "game/rooms/xray.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/player/player_controller.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

const GalleryPage kXray("xray", [](Studio& studio) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(ReadFile(ContentPath("../tests/floors/xray.yaml")).value()));
  studio.Run(5);

  Thumb thumb;
  const Object& doctor = PlayerController::Instance()->object();
  const auto until = [&](const std::function<bool()>& done) { studio.RunUntil(done); };
  XrayDiagnozeManager& xray = *Find<XrayDiagnozeManager>();
  until([&] { return xray.IsPacientReadyForDiagnoze() && xray.Patients().size() == xray.m_WaitingPositions.size(); });
  until([&] { return thumb.WalkTo(doctor, xray.object().Position()); });
  studio.Shoot("xray_waiting");
  until([&] { return !xray.IsPacientReadyForDiagnoze(); });
  studio.Run(1.2f);
  studio.Shoot("xray_working");
  studio.Run(6.5f);
  studio.Shoot("xray_walking_on");
});

}  // namespace
}  // namespace bedside

/// The rehabilitation room at work: casts sawn off on the beds, and patients at the bar, between the walking bars and
/// on the mat, with the trainer and the cast doctor hired.
#include "game/rooms/rehabilitation.h"

#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/patients/activity_spot.h"
#include "game/player/player_controller.h"
#include "game/staff/rehabilitation_doctor.h"
#include "game/staff/roaming_doctor.h"
#include "playtest/bot/launch.h"
#include "playtest/bot/thumb.h"
#include "playtest/gallery/gallery.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

const GalleryPage kRehabilitation("rehabilitation", [](Studio& studio) {
  LaunchGame();
  RegisterFloor(ContentNode::Parse(ReadFile(ContentPath("../tests/floors/rehabilitation.yaml")).value()));
  studio.Run(5);

  Thumb thumb;
  const Object& doctor = PlayerController::Instance()->object();
  const auto until = [&](const std::function<bool()>& done, double seconds = 90) { studio.RunUntil(done, seconds); };
  Find<AiRehabilitationDoctorController>(Search::IncludeInactive)->Upgrade();
  Find<AiRehabiliatationTrainerController>(Search::IncludeInactive)->Upgrade();
  const GypsumRebilitationManager& room = *Find<GypsumRebilitationManager>();
  until([&] { return thumb.WalkTo(doctor, {-2.5f, 0, 4.5f}); });
  until([&] { return room.m_RebilitationTreatment.front()->IsObjectActivate(); });
  studio.Run(0.5f);
  studio.Shoot("rehabilitation_beds");

  // A station at work, seen from in front of the room.
  const auto training = [&] {
    for (const auto& position : room.m_RebilitationPositions) {
      if (position.m_Station->IsPacientReadyForDiagnoze()) return false;
      if (position.m_AiPatientActivitie->IsUsingEnvironment() && !position.m_Station->object().IsActive()) return true;
    }
    return false;
  };
  until([&] { return thumb.WalkTo(doctor, {1, 0, 7}); });
  until(training);
  studio.Run(1.5f);
  studio.Shoot("rehabilitation_training");
  // A patient half-way along the walking bars.
  const LegRebilitation& bars = *Find<LegRebilitation>(Search::IncludeInactive);
  until([&] { return bars.m_PatientActivitie->IsUsingEnvironment() && !bars.object().IsActive(); }, 120);
  studio.Run(2.5f);
  studio.Shoot("rehabilitation_walking_bars");
});

}  // namespace
}  // namespace bedside

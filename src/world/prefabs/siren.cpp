/*
 * Sets up a floor's emergency-call event and the siren prefab that stands on it. The event takes
 * its range from the floor's table row and is saved with the floor; the shared siren manager gets
 * its list of workers in a deferred step, when their components can be found. The prefab joins two
 * looks, a doorstep trigger and a rush-hour panel into one siren component.
 */
#include "world/prefabs/siren.h"

#include "engine/animation/animator.h"
#include "engine/core/content_path.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "game/economy/emergency_call.h"
#include "game/economy/rush_hour.h"
#include "game/economy/siren.h"
#include "game/staff/worker.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/parts.h"
#include "world/screens/event_screens.h"
#include "world/screens/hud.h"

namespace bedside {
namespace {

void AddEvent(Floor& floor) {
  const ContentNode row = ContentNode::Load(ContentPath("tables/floors.yaml"))[std::to_string(floor.Number())]["event"];
  row.CheckKeys({"from", "to"});
  auto& event = floor.AddManager<EmergencyCallEventManager>();
  floor.MakeSaved(event.object(), event.object().name);
  event.m_FloorNumber = floor.Number();
  // `from` fills both the activation level and the lower end of the range. A row from 3 to 6
  // passes; 3 to 3 fails below, as the upper end must be greater.
  event.m_ActivateEventFromLvl = event.m_MinProgression = row["from"].As<int>();
  event.m_MaxProgression = row["to"].As<int>();
  if (event.m_MaxProgression <= event.m_MinProgression) row.Fail("`to` is above `from`");

  auto& siren = floor.AddSharedManager<SirenaManager>();
  floor.Later([&floor, &siren] {
    // Workers whom rush hour leaves as they are, such as the waitress and the chef, are not on its list.
    for (LocalWorkerUpgrade* handle : floor.All<LocalWorkerUpgrade>()) {
      const auto* worker = handle->object().Get<Worker>();
      // A handle without a Worker is listed too; the null test has to come first, as design() is
      // read through that pointer.
      if (!worker || worker->design().buffed != 0) siren.m_LocalWorkerUpgrade.push_back(handle);
    }
  });
  AddEventScreens(floor.The<Hud>());
}

void BuildSiren(Floor& floor, Fixture& fixture) {
  constexpr Vec2 kDoorstep{0, 1.2f};
  Object& root = fixture.root;
  Floor::Block(root, {0.8f, 0.8f});
  Object& lit = root.AddChild("Lit");
  lit.SetActive(false);
  lit.Add<Model>("siren_lit");
  lit.Add<Animator>("siren");
  AddParticles(lit, "siren_red", {0, 1.3f, 0}).play_on_enable = true;

  // The doorstep and the pad use the same offset, so the trigger lies where the pad is drawn.
  Object& doorstep = floor.AddSpot(fixture, root, "Doorstep", kDoorstep);
  AddTrigger(doorstep, SirenaObject::kTag);
  auto& siren = doorstep.Add<SirenaObject>();
  siren.m_MeshSirena = &lit;
  siren.m_MeshDefaultSirena = &root.AddChild("Dark").Add<Model>("siren").object();
  siren.m_RugPlane = &AddPad(root, kDoorstep, kPadSize, "siren_icon");
  siren.m_LabelPosition = &root.AddChild("Label", {0, 2, 0});
  siren.worldPanel = &AddRushHourWorldPanel();
}

}  // namespace

void RegisterSiren(Catalog& catalog) {
  catalog.managers.push_back(AddEvent);
  catalog.prefabs["siren"] = {{}, BuildSiren};
}

}  // namespace bedside

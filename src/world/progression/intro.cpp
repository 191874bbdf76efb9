/*
 * Builds the opening of a floor: a taxi on its route, a locked front door and a darkened room. The
 * fixture's root is the parent of all three and also the place where the player appears. Opening
 * the lock ties them together, as it lights the room and starts the game's progression.
 */
#include "world/progression/intro.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/model/model.h"
#include "engine/navigation/spline_follower.h"
#include "engine/physics/collider.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/tags.h"
#include "game/guidance/intro.h"
#include "game/progression/key.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/floor/room.h"
#include "world/progression/locks.h"

namespace bedside {
namespace {

Taxi& AddTaxi(Fixture& fixture) {
  std::vector<Vec3> route;
  for (const ContentNode& place : fixture["route"].Items()) route.push_back(ReadPlace(place));
  // One place alone would give the car no way to drive.
  if (route.size() < 2) fixture["route"].Fail("a route has two places at least");

  Object& car = fixture.root.AddChild("Taxi");
  car.Add<Model>("taxi");
  car.AddChild("Exhaust", {0.3f, 0.3f, -1.4f}).Add<ParticleEmitter>("steam", true);
  Taxi& taxi = car.Add<Taxi>();
  taxi.m_SplineFollower = &car.Add<SplineFollower>(route);
  taxi.m_SplineFollower->SetShare(0);
  taxi.m_PlayerSpawnTransform = &fixture.root;
  // The share of the route at which the car is closest to the fixture, so moving the fixture also
  // moves the stop.
  taxi.m_PlayerSpawnPosition = taxi.m_SplineFollower->ShareNearest(fixture.root.Position());
  car.SetActive(false);
  return taxi;
}

/// Keeps the room in the dark.
Sprite& AddGloom(Object& parent, const Room& room) {
  Sprite& gloom = parent.AddChild("Gloom").Add<Sprite>();
  gloom.object().SetPosition(OnMap(room.Area().Centre()));
  // Undoes any turn of the fixture, so that the plate's size still matches the room's area.
  gloom.object().SetRotation(kNoRotation);
  gloom.look = Sprite::Look::Plate;
  gloom.size = room.Area().Size();
  gloom.color = PaletteColor("ink").WithAlpha(0.35f);
  gloom.object().SetActive(false);
  return gloom;
}

/// The fixture stands where the doctor gets out.
void BuildIntro(Floor& floor, Fixture& fixture) {
  constexpr float kLightsUpSeconds = 0.8f;
  Fixture& frontDoor = floor.FixtureOf(fixture["door"]);
  Object& door = fixture.root.AddChild("Locked door");
  // Lies exactly over the real front door and is as wide as it, so the two must be fixtures of the
  // same floor.
  door.PlaceAt(frontDoor.root);
  door.SetActive(false);
  Floor::Block(door, {frontDoor["width"].As<float>(), 0.3f}).tag = Floor::kPassingTag;

  const LockedDoor parts = AddLockedDoor(door, tags::kIntroLock);
  auto& lock = parts.spot.Add<TutorialLock>();
  lock.m_lock = &door;
  lock.m_Animator = &parts.animator;
  // The key and the unlocking particles share one place, the keyhole.
  lock.m_Key = lock.m_UnlockParticalSpawnPosition = &parts.keyhole;
  lock.m_RugPlane = &parts.pad;
  lock.m_DoorCollider = &floor.Link<Collider>(fixture["door"]);
  lock.m_ActivateLockSpot = &parts.look;
  parts.look.SetActive(false);
  parts.animator.On("UnlockParticalsSpawn", [&lock] { lock.UnlockParticalsSpawn(); });
  parts.animator.On("ActivateUnlock", [&lock] { lock.DisableTutorialLock(); });

  Sprite& gloom = AddGloom(fixture.root, floor.RoomOf(fixture["room"]));
  auto& intro = fixture.root.Add<TutorialManager>();
  intro.m_Taxi = &AddTaxi(fixture);
  intro.m_DoorLock = &door;
  intro.m_MapLock = &gloom.object();
  // The key is looked up later, so it need not exist yet. The game manager below is fetched at
  // once and must.
  floor.Later([&floor, &intro] { intro.m_Key = &floor.The<Key>(); });

  GameManager& game = floor.The<GameManager>();
  game.hasIntro = true;
  // Progression starts as soon as the lock opens and does not wait for the fade of 0.8 seconds.
  // The gloom is switched off only when the fade is complete, or the room would brighten at a
  // stroke.
  lock.opened.Add([&game, &gloom] {
    tween::Fade(gloom, 0, kLightsUpSeconds).OnComplete([&gloom] { gloom.object().SetActive(false); });
    game.ActivateGameProgression();
  });
}

}  // namespace

void RegisterIntro(Catalog& catalog) { catalog.prefabs["intro"] = {{"route", "door", "room"}, BuildIntro}; }

}  // namespace bedside

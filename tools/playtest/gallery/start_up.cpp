/// The game as it starts: the loading screen and the settings; and each floor from above.
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/scene_loader.h"
#include "game/hud/option_panel.h"
#include "game/progression/area_lock.h"
#include "game/progression/progression_table.h"
#include "playtest/bot/launch.h"
#include "playtest/gallery/gallery.h"
#include "standins/stand_ins.h"
#include "world/floor/floor_scenes.h"
#include "world/floor/room.h"

namespace bedside {
namespace {

// Photographs the game's first seconds and its settings, then a map of each floor file. The floors
// page restarts the application for every file, so nothing unlocked on one floor carries over to
// the next. It opens up the whole floor, hides the screen interface and adds the map camera last,
// since the framing is worked out from the rooms found at that moment.
const GalleryPage kStartUp("start_up", [](Studio& studio) {
  LaunchGame();
  studio.Run(0.2f);
  studio.Shoot("loading");
  studio.Run(4);
  studio.Shoot("start");
  Find<OptionPanel>()->ActivatePanel();
  studio.Run(1);
  studio.Shoot("settings");
});

constexpr Vec2 kMapPicture{1900, 1600};

/// Frames all the rooms, looking steeply down through a long lens.
void AddMapCamera() {
  constexpr float kDistance = 160, kPitch = 62, kMargin = 5;
  // Starts inside out, so the first room replaces both corners. Rooms [-9, -10, 9, 12] and [-9,
  // 12, 9, 18] give [-9, -10, 9, 18].
  Plot whole{Vec2(INFINITY), Vec2(-INFINITY)};
  for (const Room* room : FindAll<Room>()) {
    whole = {glm::min(whole.min, room->Area().min), glm::max(whole.max, room->Area().max)};
  }
  Object& object = Object::Create("Map camera");
  object.SetRotation(Euler(kPitch, 0, 0));
  // Backs away from the centre along the view, which keeps the centre in the middle of the
  // picture.
  object.SetPosition(OnMap(whole.Centre()) - object.Forward() * kDistance);
  Camera& camera = object.Add<Camera>();
  // A wide floor is framed by its width, at the picture's shape.
  const float halfDepth = std::max(whole.Size().y / 2, whole.Size().x / 2 * kMapPicture.y / kMapPicture.x) + kMargin;
  // A floor 18 wide and 28 deep has a half depth of 14 + 5 = 19, which at distance 160 gives about
  // 13.5 degrees.
  camera.field_of_view = glm::degrees(2 * std::atan(halfDepth / kDistance));
  camera.near_plane = kDistance / 2;
  camera.far_plane = kDistance * 2;
}

const GalleryPage kFloors("floors", [](Studio& studio) {
  for (const std::filesystem::path& file : FloorFiles()) {
    Application& app = studio.Restart();
    InstallStandIns(app);
    app.Resize(kMapPicture);
    const ContentNode floor = ContentNode::Load(file);
    app.scenes.Open(RegisterFloor(floor));
    GameManager::Instance()->m_IsFirstPlay = false;
    for (UnlockableItem* item : FindAll<UnlockableItem>(Search::IncludeInactive)) item->Unlock()->UnlockObject();
    for (Room* room : FindAll<Room>()) room->Open();
    // Switches on each fixture by its id, including those that would otherwise be inactive at this
    // point.
    for (const ContentNode& fixture : floor["fixtures"].Items()) {
      const auto root = std::ranges::find(RootObjects(), fixture["id"].As<std::string>(), &Object::name);
      (*root)->SetActive(true);
    }
    studio.Run(2);
    for (AreaLock* lock : FindAll<AreaLock>(Search::IncludeInactive)) lock->UnlockLock();
    // Canvases placed in the world stay, as they belong to the floor.
    for (ui::Canvas* canvas : FindAll<ui::Canvas>()) canvas->SetActive(canvas->space() != ui::Space::Screen);
    AddMapCamera();
    studio.Shoot(file.stem());
  }
});

}  // namespace
}  // namespace bedside

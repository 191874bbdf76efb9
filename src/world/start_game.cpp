/*
 * Checks the content, registers each floor and the first scene, then opens that first scene.
 */
#include "world/start_game.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/data/content_files.h"
#include "game/audio/audio_manager.h"
#include "game/foundation/scene_loader.h"
#include "kit/tavrix.h"
#include "world/content_schema.h"
#include "world/floor/floor_scenes.h"
#include "world/screens/loading_screen.h"

namespace bedside {

void StartGame(Application& app) {
  // Both checks run before anything is registered here, so one that throws stops the start with no
  // scene opened.
  CheckContentFiles();
  CheckContentValues();
  for (const std::filesystem::path& file : FloorFiles()) RegisterFloor(ContentNode::Load(file));
  app.scenes.Register(SceneLoader::kFirstScene, [] {
    AddPublisherKit();
    AddAudioManager();
    AddLoadingScreen();
    Object::Create("Loading controller").Add<LoadingController>();
  });
  app.scenes.Open(SceneLoader::kFirstScene);
}

}  // namespace bedside

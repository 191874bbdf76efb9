#include "world/start_game.h"

#include "engine/core/application.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "world/building/outdoors.h"

namespace bedside {

void StartGame(Application& app) {
  app.scenes.Register("Grounds", [] {
    Object& grounds = Object::Create("Grounds");
    AddGameCamera(grounds);
    AddLawn(grounds, {{-20, -20}, {20, 20}});
    AddGreenery(grounds, {{-8, -10}, {8, 14}});
  });
  app.scenes.Open("Grounds");
}

}  // namespace bedside

/*
 * Replaces one scene by another. Open tears down and builds in a single call, while LoadAsync only
 * stores a request that AdvanceLoad carries out over later calls. A new request takes the place of
 * a pending one.
 */
#include "engine/core/scenes.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/per_app.h"
#include "engine/core/tween_runner.h"
#include "engine/core/world.h"

namespace bedside {

void Scenes::Register(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

const Scenes::Builder& Scenes::BuilderOf(const std::string& name) const {
  if (!Has(name)) throw std::invalid_argument("There is no scene named \"" + name + "\"");
  return builders_.at(name);
}

void Scenes::Open(const std::string& name) {
  // Looked up before the teardown, so an unknown name throws with the old scene intact.
  const Builder build = BuilderOf(name);

  Guarded("scene unload", [this] { about_to_unload(); });
  unloading_ = true;
  PerApp<World>().DestroyScene();
  PerApp<TweenRunner>().KillIf([](const TweenState& tween) { return !tween.target; }, false);
  unloaded_();
  unloading_ = false;

  current_ = name;
  const Wiring wiring;
  build();
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(const std::string& name) {
  BuilderOf(name);
  load_ = std::make_shared<SceneLoad>();
  load_->name = name;
  return load_;
}

void Scenes::AdvanceLoad() {
  // A scene is built in one go when it activates; the steps only give a loading screen frames in which to appear.
  constexpr float kProgressPerFrame = 0.1f;
  if (!load_) return;
  if (load_->progress < SceneLoad::kReady) {
    // Nine calls bring progress from 0 to kReady; the tenth opens the scene if activation is
    // allowed.
    load_->progress = std::min(load_->progress + kProgressPerFrame, SceneLoad::kReady);
  } else if (load_->allow_activation) {
    // Emptied before Open, so a load requested by the builder is kept, and a builder that throws
    // is not run again.
    const std::shared_ptr<SceneLoad> load = std::exchange(load_, nullptr);
    Open(load->name);
    load->progress = 1;
    load->is_done = true;
    Guarded("scene completion", [&] { load->completed(); });
  }
}

}  // namespace bedside

/// Scenes by name. One is open at a time; opening another destroys all objects but those kept across scenes.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/event.h"

namespace bedside {

struct SceneLoad {
  static constexpr float kReady = 0.9f;

  std::string name;
  float progress = 0;  ///< Holds at kReady until the scene may activate.
  bool allow_activation = true;
  bool is_done = false;
  Event<> completed;
};

/// Reached as `App().scenes`.
class Scenes {
 public:
  /// Makes and wires a scene's objects; their hooks run after it returns.
  using Builder = std::function<void()>;

  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const { return builders_.contains(name); }
  const std::string& CurrentName() const { return current_; }

  /// Opens the scene at once; call it between frames. An unknown name and a builder's failure throw.
  void Open(const std::string& name);
  /// Opens the scene at the start of a later frame, from which a builder's failure then escapes. An unknown name
  /// throws.
  std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

  bool IsUnloading() const { return unloading_; }
  /// Raised while the old scene is still whole, before another replaces it.
  Event<> about_to_unload;

 private:
  friend class Application;
  void AdvanceLoad();
  const Builder& BuilderOf(const std::string& name) const;

  std::map<std::string, Builder> builders_;
  std::string current_;
  std::shared_ptr<SceneLoad> load_;
  bool unloading_ = false;
  Event<> unloaded_;
};

}  // namespace bedside

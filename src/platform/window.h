/// The game's window: an OpenGL ES 3.0 surface, and the touches and life-cycle events that come through it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/core/event.h"
#include "engine/core/math.h"

struct SDL_Window;
union SDL_Event;

namespace bedside {

class Application;

class Window {
 public:
  /// Throws std::runtime_error, with a sentence for the player, when there is no display or no usable driver.
  explicit Window(const char* title);
  Window(const Window&) = delete;
  ~Window();

  /// A key went down: its character, and whether the left shift key is held.
  Event<int, bool> key_down;

  /// In pixels, which on a dense display are more than the window's points.
  Vec2 Size() const;
  /// Hands what has happened to the application. Closing the window, SIGTERM and SIGINT quit it.
  void PumpEvents(Application& app);
  /// Shows what was drawn.
  void Swap();

 private:
  void Handle(const SDL_Event& event, Application& app);
  void HandleFinger(const SDL_Event& event, Application& app);
  Vec2 MouseToPixels(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::optional<int64_t> finger_;  ///< The first finger down is the thumb; others are ignored until it lifts.
};

/// The folder in which this user's games keep their data.
std::filesystem::path UserDataDir();

}  // namespace bedside

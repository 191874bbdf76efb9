/*
 * Answers the key by enlarging the screen, drawing a frame at that size, and writing it out as a
 * PNG. The size scope surrounds drawing, capture and saving, and puts the old size back on the way
 * out.
 */
#include "render/screenshot.h"

#include <fmt/chrono.h>

#include <filesystem>

#include "engine/core/application.h"
#include "engine/core/content_path.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "render/renderer.h"

namespace bedside {
namespace {

/// Cameras and canvases take their shape from the screen, so that is resized for as long as this lives.
class ScreenSizeScope {
 public:
  explicit ScreenSizeScope(Vec2 size) { App().Resize(size); }
  ScreenSizeScope(const ScreenSizeScope&) = delete;
  ~ScreenSizeScope() { App().Resize(before_); }

 private:
  // Initialised before the constructor's body resizes, so it holds the old size.
  Vec2 before_ = Screen::Size();
};

std::filesystem::path NextPath() {
  const std::tm now = fmt::localtime(static_cast<std::time_t>(Time::DeviceClock()));
  return ContentDir() / ".." / "screenshots" / fmt::format("Screenshot_{:%d-%m-%Y-%I-%M-%S}.png", now);
}

// A picture that cannot be written ends in a warning, and the application runs on.
void Save(const Picture& picture, const std::filesystem::path& path) {
  try {
    picture.SavePng(path);
    Log::Info("Took screenshot: " + path.string());
  } catch (const std::exception& error) {
    Log::Warning(error.what());
  }
}

}  // namespace

void SimpleScreenshot::OnKeyDown(int pressed, bool leftShiftHeld) {
  if (pressed != key || leftShiftHeld) return;
  const ScreenSizeScope scope(Screen::Size() * static_cast<float>(superSize));
  // Capture returns the last frame, so one must first be drawn at the new size.
  renderer_.Draw();
  Save(renderer_.Capture(), NextPath());
}

}  // namespace bedside

/// The developer's screenshot key.
#pragma once

#include <filesystem>

#include "engine/core/math.h"
#include "render/picture.h"

namespace bedside {

class Renderer;

/// Use it between frames. Pictures go into "screenshots", beside the content folder.
class SimpleScreenshot {
 public:
  explicit SimpleScreenshot(Renderer& renderer) : renderer_(renderer) {}

  int superSize = 1;
  int key = 'z';
  bool useCameraSize = false;
  Vec2 size{2560, 2560};

  /// Saves the whole screen, if that is the key.
  void OnKeyDown(int pressed, bool leftShiftHeld);

  // The world alone, with no labels or screens.
  Picture Screenshot();
  Picture SaveScreenshotToFile(const std::filesystem::path& fileName);
  void SaveScreenshotAlpha();

 private:
  Renderer& renderer_;
};

}  // namespace bedside

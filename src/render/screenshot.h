/// The developer's screenshot key.
#pragma once

#include "render/picture.h"

namespace bedside {

class Renderer;

/// Use it between frames. Pictures go into "screenshots", beside the content folder.
class SimpleScreenshot {
 public:
  explicit SimpleScreenshot(Renderer& renderer) : renderer_(renderer) {}

  int superSize = 1;
  int key = 'z';

  /// Saves the whole screen, if that is the key.
  void OnKeyDown(int pressed, bool leftShiftHeld);

 private:
  Renderer& renderer_;
};

}  // namespace bedside

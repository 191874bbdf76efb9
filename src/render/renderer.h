/// Draws the running application, to a window or into a picture. It reads the scene and never changes it.
#pragma once

#include <memory>

#include "render/frame_stats.h"
#include "render/picture.h"

namespace bedside {

/// Needs a current context for as long as it lives: a Window's, or an OffscreenContext. It may outlive applications.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws a frame of the screen's size: the world, its labels, the screens, and what flies over them.
  FrameStats Draw();
  /// Copies the last frame to the window's surface.
  void Present();
  /// The last frame.
  Picture Capture();
  /// Returns once the device has finished the last frame, its anti-aliasing resolved: for timing it.
  void WaitUntilDrawn();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace bedside

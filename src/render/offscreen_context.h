/// An OpenGL ES 3.0 context that needs neither a window nor a display.
#pragma once

namespace bedside {

/// Current on the calling thread for as long as it lives. Make it before a Renderer, and let it outlive that.
class OffscreenContext {
 public:
  /// Throws std::runtime_error with a sentence that says what to do when there is no usable driver.
  OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  ~OffscreenContext();

 private:
  void* display_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace bedside

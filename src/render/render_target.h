/// A colour and depth surface to draw into, multisampled or not.
#pragma once

#include "render/gl.h"
#include "render/picture.h"

namespace bedside {

class RenderTarget {
 public:
  /// `samples` is 0 for no multisampling, and is capped at what the device offers.
  RenderTarget(int width, int height, int samples);

  int width() const { return width_; }
  int height() const { return height_; }
  bool HasSize(int width, int height) const { return width == width_ && height == height_; }
  /// Makes this the surface that is drawn into, all of it.
  void Bind() const;
  /// Resolves the colours into a framebuffer of the same size; 0 is the window's.
  void CopyTo(GLuint framebuffer) const;
  void CopyTo(const RenderTarget& other) const { CopyTo(other.framebuffer_.id()); }
  /// Only for a target that is not multisampled.
  Picture Read() const;

 private:
  int width_;
  int height_;
  gl::Framebuffer framebuffer_;
  gl::Renderbuffer color_;
  gl::Renderbuffer depth_;
};

}  // namespace bedside

/*
 * Owns a framebuffer with colour and depth renderbuffers, and moves its colours to another
 * framebuffer or into main memory. A multisampled target has to go through CopyTo into a plain one
 * before Read.
 */
#include "render/render_target.h"

#include <algorithm>
#include <stdexcept>

namespace bedside {

RenderTarget::RenderTarget(int width, int height, int samples) : width_(width), height_(height) {
  const gl::TargetGuard guard;
  GLint most_samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most_samples);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  const auto attach = [&](const gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.id());
    // With 0 samples this is ordinary storage, so one path serves both kinds of target.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, most_samples), format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.id());
  };
  attach(color_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depth_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("The graphics driver cannot draw a picture of this size: choose a smaller one.");
  }
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, width_, height_);
}

void RenderTarget::CopyTo(GLuint framebuffer) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
  // Resolving samples in OpenGL ES needs the same rectangle on both sides, so this cannot scale or
  // flip.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  // Leaves the destination bound for both reading and drawing, not this target.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
}

Picture RenderTarget::Read() const {
  const gl::TargetGuard guard;
  Picture picture(width_, height_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  // Four bytes to a pixel keep each row a multiple of GL's default alignment of 4, so rows follow
  // one another without gaps, as in Picture.
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, &picture.At(0, 0));
  // GL gives the bottom row first and Picture wants the top one, so rows change places in pairs.
  // Of 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
  for (int y = 0; y < height_ / 2; ++y) {
    std::swap_ranges(&picture.At(0, y), &picture.At(0, y) + width_, &picture.At(0, height_ - 1 - y));
  }
  return picture;
}

}  // namespace bedside

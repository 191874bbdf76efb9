/// Owning wrappers for the OpenGL ES 3.0 objects that the renderer uses. Each needs a current context.
#pragma once

#include <GLES3/gl3.h>

#include <string_view>
#include <utility>

namespace bedside::gl {

/// One GL name, made by `Generate` and given back through `Delete`.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Name {
 public:
  Name() { Generate(1, &id_); }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    std::swap(id_, other.id_);
    return *this;
  }
  ~Name() { Delete(1, &id_); }

  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using Texture = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// A linked pair of shaders. A source without a `#version` line gets one, with high float precision.
class Program {
 public:
  /// Throws std::runtime_error with the driver's log when a shader does not compile or link.
  Program(std::string_view vertex_source, std::string_view fragment_source);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(id_); }

  GLuint id() const { return id_; }
  void Use() const { glUseProgram(id_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

 private:
  GLuint id_;
};

/// Sets the filters of the bound 2D texture and clamps it at its edges.
void SetSampling(GLenum minify, GLenum magnify);

/// Clears the bound target to a colour, and sets the state for solid meshes.
void BeginOpaque(float red, float green, float blue, float alpha);
/// Sets the state for premultiplied colours that are tested against the depth, and leave it as it is.
void BeginSeeThrough();

/// Puts back the framebuffer and the viewport that were set when it was made.
class TargetGuard {
 public:
  TargetGuard();
  TargetGuard(const TargetGuard&) = delete;
  TargetGuard& operator=(const TargetGuard&) = delete;
  ~TargetGuard();

 private:
  GLint framebuffer_ = 0;
  GLint viewport_[4] = {};
};

}  // namespace bedside::gl

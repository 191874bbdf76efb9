/*
 * Builds shader programs, and switches the global GL state between the passes of a frame.
 * BeginOpaque comes first, since BeginSeeThrough changes only blending and depth writes and leaves
 * the depth test, culling and winding as they were. TargetGuard lets code draw elsewhere in
 * between.
 */
#include "render/gl.h"

#include <stdexcept>
#include <string>

namespace bedside::gl {
namespace {

constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";
constexpr GLsizei kLogSize = 2048;

void Attach(GLuint program, GLenum stage, std::string_view source) {
  // GLSL ES 3.00 wants the directive before all else, so whatever precedes it, such as a raw
  // string's first line break, is cut off.
  const size_t version = source.find("#version");
  const std::string text = version == std::string_view::npos ? std::string(kPreamble).append(source)
                                                             : std::string(source.substr(version));
  // No length is passed below, so the text must end in a null, which a string_view does not
  // promise.
  const char* pointer = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &pointer, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char log[kLogSize] = {};
  glGetShaderInfoLog(shader, kLogSize, nullptr, log);
  glAttachShader(program, shader);
  // Only marks the shader: it lives on while it is attached to the program. The log has to be read
  // before this.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(std::string("A shader did not compile: ") + log);
}

}  // namespace

Program::Program(std::string_view vertex_source, std::string_view fragment_source) : id_(glCreateProgram()) {
  Attach(id_, GL_VERTEX_SHADER, vertex_source);
  Attach(id_, GL_FRAGMENT_SHADER, fragment_source);
  glLinkProgram(id_);
  GLint linked = GL_FALSE;
  glGetProgramiv(id_, GL_LINK_STATUS, &linked);
  if (linked) return;
  char log[kLogSize] = {};
  glGetProgramInfoLog(id_, kLogSize, nullptr, log);
  throw std::runtime_error(std::string("A shader did not link: ") + log);
}

void SetSampling(GLenum minify, GLenum magnify) {
  // The default minifying filter expects mip levels, so a texture with one level cannot be sampled
  // until this is set.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void BeginOpaque(float red, float green, float blue, float alpha) {
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Clearing obeys the depth mask and the scissor, so both are reset before glClear;
  // BeginSeeThrough leaves the mask off.
  glDepthMask(GL_TRUE);
  glClearColor(red, green, blue, alpha);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void BeginSeeThrough() {
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
}

TargetGuard::TargetGuard() {
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer_);
  glGetIntegerv(GL_VIEWPORT, viewport_);
}

TargetGuard::~TargetGuard() {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
}

}  // namespace bedside::gl

#include "render/shadow_map.h"

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

namespace bedside {
namespace {

constexpr glm::ivec2 kSize{320, 512};
/// The pass keeps what the sun shines on: its projection mirrors the world, and the device culls faces wound clockwise.
constexpr float kCastingSide = 1;  // East by north: the view is deeper than it is wide.
constexpr float kLowest = -0.2f;       // The heights that the map can tell apart.
constexpr float kHighest = 3.8f;
constexpr float kTallestReceiver = 2;
constexpr float kSpanStep = 2;  // The span grows in steps, so that texels keep their size from frame to frame.

constexpr const char* kBlurVertexShader = R"(
out vec2 v_uv;
void main() {
  v_uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
  gl_Position = vec4(v_uv * 2.0 - 1.0, 0, 1);
}
)";

// Each read falls between four texels, so together they weigh sixteen.
constexpr const char* kBlurFragmentShader = R"(
uniform sampler2D u_sharp;
uniform vec2 u_step;
in vec2 v_uv;
out vec4 o_color;
void main() {
  vec2 across = vec2(u_step.x, -u_step.y);
  o_color = 0.25 * (texture(u_sharp, v_uv + u_step) + texture(u_sharp, v_uv - u_step) +
                    texture(u_sharp, v_uv + across) + texture(u_sharp, v_uv - across));
}
)";
constexpr float kBlurStep = 0.7f;  // Texels.

/// Where the ray through a corner of the screen comes down to `height`, or its far end if it never does.
Vec3 CornerAt(const Mat4& clip_to_world, Vec2 corner, float height) {
  const auto unproject = [&](float depth) {
    const Vec4 point = clip_to_world * Vec4(corner, depth, 1);
    return Vec3(point) / point.w;
  };
  const Vec3 near = unproject(-1), far = unproject(1);
  return near.y > far.y ? glm::mix(near, far, std::clamp((near.y - height) / (near.y - far.y), 0.0f, 1.0f)) : far;
}

}  // namespace

ShadowMap::Surface::Surface() {
  const gl::TargetGuard guard;
  glBindTexture(GL_TEXTURE_2D, texture.id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, kSize.x, kSize.y);
  gl::SetSampling(GL_LINEAR, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id(), 0);
}

ShadowMap::ShadowMap() : blur_(kBlurVertexShader, kBlurFragmentShader) {}

MeshPass ShadowMap::Begin(MeshPass& lit) {
  // Takes a point to the place on the floor where its shadow falls, with its own height as z.
  const Vec2 slant = -Vec2(lit.towards_sun.x, lit.towards_sun.z) / lit.towards_sun.y;
  const Mat4 to_floor(Vec4(1, 0, 0, 0), Vec4(slant, 1, 0), Vec4(0, 1, 0, 0), Vec4(0, 0, 0, 1));
  const Mat4 clip_to_world = glm::inverse(lit.view_projection);
  Vec2 low(std::numeric_limits<float>::max()), high = -low;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    for (const float height : {kLowest, kTallestReceiver}) {
      const Vec2 point(to_floor * Vec4(CornerAt(clip_to_world, corner, height), 1));
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  // Moving by whole texels keeps the edges of shadows from crawling as the camera follows the doctor.
  const Vec2 span = glm::ceil((high - low) / kSpanStep + 0.1f) * kSpanStep;
  const Vec2 texel = span / Vec2(kSize);
  const Vec3 origin(glm::floor(low / texel) * texel, kLowest);
  lit.kind = MeshPass::Kind::LitWithShadows;
  lit.world_to_shadow = glm::translate(glm::scale(Mat4(1), 1.f / Vec3(span, kHighest - kLowest)), -origin) * to_floor;

  glBindFramebuffer(GL_FRAMEBUFFER, sharp_.framebuffer.id());
  glViewport(0, 0, kSize.x, kSize.y);
  gl::BeginOpaque(0, 0, 0, 0);
  glEnable(GL_BLEND);
  glBlendEquation(GL_MAX);
  const Mat4 to_clip = glm::scale(glm::translate(Mat4(1), Vec3(-1)), Vec3(2));
  return {.kind = MeshPass::Kind::Casting, .view_projection = to_clip * lit.world_to_shadow};
}

Vec3 ShadowMap::CastingEye(Vec3 towards_sun) { return kCastingSide * towards_sun; }

void ShadowMap::End(FrameStats& stats) {
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glBindFramebuffer(GL_FRAMEBUFFER, soft_.framebuffer.id());
  glBindTexture(GL_TEXTURE_2D, sharp_.texture.id());
  blur_.Use();
  glUniform2f(blur_.Uniform("u_step"), kBlurStep / kSize.x, kBlurStep / kSize.y);
  glBindVertexArray(no_vertices_.id());
  glDrawArrays(GL_TRIANGLES, 0, 3);
  stats.CountDraw(1);

  glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
  glBindTexture(GL_TEXTURE_2D, soft_.texture.id());
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace bedside

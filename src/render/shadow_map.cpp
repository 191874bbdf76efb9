#include "render/shadow_map.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

namespace bedside {
namespace {

constexpr int kSize = 512;  // Few texels make soft edges.
constexpr float kTallestReceiver = 3;
constexpr float kDepthMargin = 12;  // Metres towards the sun in which things still cast, and as many beyond.
constexpr float kSpanStep = 2;      // The span grows in steps, so that texels keep their size from frame to frame.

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

ShadowMap::ShadowMap() {
  const gl::TargetGuard guard;
  glBindTexture(GL_TEXTURE_2D, depth_.id());
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT32F, kSize, kSize);
  gl::SetSampling(GL_LINEAR, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_.id(), 0);
}

MeshPass ShadowMap::Begin(MeshPass& lit) {
  const Mat4 sun_view = glm::lookAtLH(lit.towards_sun, Vec3(0), Vec3(0, 0, 1));
  const Mat4 clip_to_world = glm::inverse(lit.view_projection);
  Vec3 low(std::numeric_limits<float>::max()), high = -low;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
    for (const float height : {0.0f, kTallestReceiver}) {
      const Vec3 point(sun_view * Vec4(CornerAt(clip_to_world, corner, height), 1));
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  // Moving by whole texels keeps the edges of shadows from crawling as the camera follows the doctor.
  const Vec2 span = glm::ceil(Vec2(high - low) / kSpanStep + 0.25f) * kSpanStep;
  const Vec2 texel = span / float{kSize};
  const Vec2 origin = glm::floor(Vec2(low) / texel) * texel;
  const Mat4 sun_projection = glm::orthoLH_NO(origin.x, origin.x + span.x, origin.y, origin.y + span.y,
                                              low.z - kDepthMargin, high.z + kDepthMargin);

  const MeshPass casting{.kind = MeshPass::Kind::Depth, .view_projection = sun_projection * sun_view};
  lit.kind = MeshPass::Kind::LitWithShadows;
  lit.world_to_shadow = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * casting.view_projection;
  lit.shadow_texel = 1.0f / kSize;

  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  glViewport(0, 0, kSize, kSize);
  gl::BeginOpaque(0, 0, 0, 0);
  glDisable(GL_CULL_FACE);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 4);
  return casting;
}

void ShadowMap::End() {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glEnable(GL_CULL_FACE);
  glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
  glBindTexture(GL_TEXTURE_2D, depth_.id());
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace bedside

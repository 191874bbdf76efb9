/*
 * Collects quads as loose triangles on the CPU until Flush uploads and draws them together. Both
 * ways of placing a quad end in the overload that takes four corners, which is where the vertices
 * are made. Colours are premultiplied in the vertex shader, then multiplied with the atlas.
 */
#include "render/sprite_batch.h"

#include <cstddef>

#include "render/icon_atlas.h"

namespace bedside {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_projection;
out vec2 v_uv;
flat out vec4 v_color;
void main() {
  gl_Position = u_view_projection * vec4(a_position, 1);
  v_uv = a_uv;
  v_color = vec4(a_color.rgb * a_color.a, a_color.a);
}
)";

constexpr const char* kFragmentShader = R"(
uniform sampler2D u_atlas;
in vec2 v_uv;
flat in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(u_atlas, v_uv) * v_color; }
)";

}  // namespace

SpriteBatch::SpriteBatch(IconAtlas& atlas) : atlas_(atlas), program_(kVertexShader, kFragmentShader) {
  glBindVertexArray(layout_.id());
  // The attribute calls below tie the layout to whichever buffer is bound, so this has to come
  // first.
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  const auto attribute = [](GLuint location, GLint size, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    // Everything but floats is normalised: colour bytes from 0 to 255 reach the shader as 0 to 1.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(Corner), reinterpret_cast<void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(Corner, position));
  attribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, color));
}

void SpriteBatch::AddQuad(const std::array<Vec3, 4>& corners, Vec4 place, Color color) {
  const uint32_t packed = glm::packUnorm4x8({color.r, color.g, color.b, color.a});
  // `place` holds left, top, right and bottom, so the bottom corners take w and the top ones y.
  const Vec2 uvs[] = {{place.x, place.w}, {place.z, place.w}, {place.z, place.y}, {place.x, place.y}};
  // Two triangles that share the diagonal from bottom left to top right.
  for (const int i : {0, 1, 2, 0, 2, 3}) corners_.push_back({corners[i], uvs[i], packed});
}

void SpriteBatch::AddQuad(const Placement& placement, Vec2 size, Vec4 place, Color color) {
  const Vec2 half = size / 2.f;
  AddQuad({placement.At(-half), placement.At({half.x, -half.y}), placement.At(half), placement.At({-half.x, half.y})},
          place, color);
}

void SpriteBatch::AddRounded(const Placement& placement, Vec2 size, float radius, Vec4 place, Color color) {
  const Vec2 half = size / 2.f;
  // The radius is cut to half the shorter side: a 10 by 4 quad with radius 3 gets corners of 2,
  // and `inner` becomes (3, 0).
  const Vec2 inner = half - std::min({radius, half.x, half.y});
  const Vec2 first(place.x, place.w), last(place.z, place.y);
  const Vec2 cuts[] = {-half, -inner, inner, half};
  // Both inner cuts read the middle of the picture, so the parts between the corners stretch its
  // centre lines.
  const Vec2 uvs[] = {first, (first + last) / 2.f, (first + last) / 2.f, last};
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Vec2 from(cuts[x].x, cuts[y].y), to(cuts[x + 1].x, cuts[y + 1].y);
      // Where the corners meet, the middle row or column has no extent and is left out.
      if (from.x == to.x || from.y == to.y) continue;
      AddQuad({placement.At(from), placement.At({to.x, from.y}), placement.At(to), placement.At({from.x, to.y})},
              {uvs[x].x, uvs[y + 1].y, uvs[x + 1].x, uvs[y].y}, color);
    }
  }
}

void SpriteBatch::Flush(const Mat4& view_projection, FrameStats& stats) {
  if (corners_.empty()) return;
  gl::BeginSeeThrough();
  // Quads may be seen from behind, or wound either way by their placement, so none may be culled.
  glDisable(GL_CULL_FACE);
  program_.Use();
  glUniformMatrix4fv(program_.Uniform("u_view_projection"), 1, GL_FALSE, &view_projection[0].x);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.texture());
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  // Replaces the buffer's whole contents, so a batch may be of any length, and several flushes in
  // a frame do not disturb each other.
  glBufferData(GL_ARRAY_BUFFER, corners_.size() * sizeof(Corner), corners_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, corners_.size());
  stats.CountDraw(corners_.size() / 3);
  corners_.clear();
}

}  // namespace bedside

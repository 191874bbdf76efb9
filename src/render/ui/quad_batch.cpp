/*
 * Turns each quad into six self-contained vertices and sends all of them to the GPU in one draw
 * call. Add transforms the corners on the CPU and copies the whole paint into every vertex, so
 * quads with different matrices and paints need no change of uniforms between them. Flush binds
 * the textures and the blending, draws in the order of the Add calls and empties the list.
 */
#include "render/ui/quad_batch.h"

#include <cstddef>

namespace bedside {
namespace {

// Only `point` and `fill` are interpolated, the latter to shade from top to bottom. The rest is
// equal at all six vertices and therefore flat.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec4 a_position;
layout(location = 1) in vec4 a_point;
layout(location = 2) in vec4 a_fill;
layout(location = 3) in vec4 a_edge;
layout(location = 4) in vec4 a_box;
layout(location = 5) in vec4 a_trim;
layout(location = 6) in vec2 a_marks;
out vec4 point, fill;
flat out vec4 edge, box, trim;
flat out vec2 marks;

void main() {
  gl_Position = a_position;
  point = a_point;
  fill = a_fill;
  edge = a_edge;
  box = a_box;
  trim = a_trim;
  marks = a_marks;
}
)";

constexpr const char* kFragmentShader = R"(
in vec4 point, fill;
flat in vec4 edge, box, trim;
flat in vec2 marks;
uniform sampler2D u_fields, u_emoji, u_icons;
out vec4 colour;

const vec4 kLipShade = vec4(0.74, 0.77, 0.86, 1.0);

// The distance to a rounded box with, perhaps, a speech bubble's tail under it.
float Shape(vec2 p) {
  vec2 q = abs(p) - box.xy + box.z;
  float body = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - box.z;
  float tail = max((length(vec2(p.x, 2.0)) - p.y - box.y - trim.w) * 0.7071, p.y + box.y - trim.w);
  return trim.w > 0.0 ? min(body, tail) : body;
}

float Inside(float distance, float softness) { return clamp(0.5 - distance / softness, 0.0, 1.0); }

vec4 PaintShape(vec2 p, float pixel) {
  float distance = Shape(p);
  if (trim.z > 0.0) return fill * smoothstep(trim.z, -trim.z, distance);

  float face = Inside(Shape(p - vec2(0.0, trim.y)) + trim.x, pixel);
  vec4 body = trim.y > 0.0 ? mix(fill * kLipShade, fill, face) : fill;
  float rim = trim.x > 0.0 ? 1.0 - Inside(distance + trim.x, pixel) : 0.0;
  if (marks.y > 0.0) {
    // Dashes run out from the middle of each side; corners stay whole.
    vec2 beyond = abs(p) - box.xy + box.z;
    float side = beyond.x > beyond.y ? box.y - box.z : box.x - box.z;
    float along = min(beyond.x, beyond.y);
    float period = 2.0 * side / max(round(2.0 * side / marks.y), 1.0);
    float gap = abs(fract(-along / period) - 0.5) * period - 0.2 * period;
    rim *= along > 0.0 ? 1.0 : 1.0 - Inside(gap, pixel);
  }
  return mix(body, edge, rim) * Inside(distance, pixel);
}

void main() {
  vec2 p = point.xy;
  float pixel = 0.5 * (length(dFdx(p)) + length(dFdy(p)));
  if (box.w < 0.5) {
    colour = PaintShape(p, pixel);
  } else if (box.w < 1.5) {
    colour = fill * Inside((box.x - textureLod(u_fields, point.zw, 0.0).r) * box.y, pixel);
  } else if (box.w < 2.5) {
    colour = fill * texture(u_emoji, point.zw);
  } else {
    colour = fill * texture(u_icons, point.zw);
  }
  if (marks.x < 1.0) {
    float turns = atan(-p.x, -p.y) / 6.2832 + 0.5;
    colour *= Inside((turns - marks.x) * 6.2832 * length(p), pixel);
  }
}
)";

Vec4 Premultiplied(Color color) { return Vec4(Vec3(color.r, color.g, color.b) * color.a, color.a); }

}  // namespace

QuadBatch::QuadBatch() : program_(kVertexShader, kFragmentShader) {
  constexpr GLuint kAttributeCount = 7;
  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  for (GLuint attribute = 0; attribute < kAttributeCount; ++attribute) {
    // Holds because Vertex is a run of Vec4s with `marks` last: attribute 6 starts at byte 96 and
    // has two floats. The order of the members must match the locations in the vertex shader.
    const size_t offset = attribute * sizeof(Vec4);
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, offset == offsetof(Vertex, marks) ? 2 : 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  }
  glBindVertexArray(0);

  program_.Use();
  // These units must match those that Flush binds; setting them needs the program in use.
  glUniform1i(program_.Uniform("u_fields"), 0);
  glUniform1i(program_.Uniform("u_emoji"), 1);
  glUniform1i(program_.Uniform("u_icons"), 2);
}

void QuadBatch::Add(const Mat4& to_clip, Vec2 centre, Vec2 low, Vec2 high, const QuadPaint& paint) {
  const bool is_shape = paint.source == QuadPaint::Source::Shape;
  const auto corner = [&](bool right, bool top) {
    const Vec2 point(right ? high.x : low.x, top ? high.y : low.y);
    return Vertex{
        .position = to_clip * Vec4(centre + point, 0, 1),
        .point = Vec4(point, right ? paint.uv.z : paint.uv.x, top ? paint.uv.y : paint.uv.w),
        .fill = Premultiplied(top ? paint.top : paint.bottom),
        .edge = Premultiplied(paint.edge),
        .box = Vec4(is_shape ? paint.half_size : Vec2(paint.threshold, paint.field_span), paint.radius,
                    static_cast<float>(paint.source)),
        .trim = Vec4(paint.outline, paint.lip, paint.blur, paint.tail),
        .marks = Vec2(paint.sweep, paint.dash),
    };
  };
  // Two triangles that share the diagonal from the bottom left to the top right.
  const Vertex first = corner(false, false), opposite = corner(true, true);
  vertices_.insert(vertices_.end(), {first, corner(true, false), opposite, first, opposite, corner(false, true)});
}

void QuadBatch::Flush(const Textures& textures, FrameStats& stats) {
  // Returns before touching any state, so flushing an empty batch costs no draw call.
  if (vertices_.empty()) return;
  program_.Use();
  glActiveTexture(GL_TEXTURE2);
  glBindTexture(GL_TEXTURE_2D, textures.icons);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, textures.emoji);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, textures.fields);
  glEnable(GL_BLEND);
  // The colour is added as it is, because Premultiplied and the emoji sheet have already
  // multiplied it by alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  // Quads leave no depth behind, so they cannot hide one another. Whether they are tested against
  // depth is the caller's choice.
  glDepthMask(GL_FALSE);

  glBindVertexArray(layout_.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glBufferData(GL_ARRAY_BUFFER, vertices_.size() * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  stats.CountDraw(static_cast<int>(vertices_.size() / 3));

  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  vertices_.clear();
}

}  // namespace bedside

/// Gathers the UI's quads (rounded shapes, glyphs, emoji and icons alike) and draws them with one shader in one call.
#pragma once

#include <vector>

#include "engine/core/math.h"
#include "render/frame_stats.h"
#include "render/gl.h"

namespace bedside {

/// How one quad is filled. Lengths are in the widget's units.
struct QuadPaint {
  enum class Source { Shape, Field, Emoji, Icon };

  Source source = Source::Shape;
  Color top, bottom;  ///< The fill, which may shade from one to the other.
  float sweep = 1;    ///< The share that shows, clockwise from twelve o'clock.

  // A shape:
  Vec2 half_size{0};
  float radius = 0;
  Color edge{0, 0, 0, 0};
  float outline = 0, lip = 0, blur = 0, tail = 0, dash = 0;

  // Any other source:
  Vec4 uv{0};  ///< Left, top, right, bottom.
  /// For a distance field: the value at the edge, and the units that the field's whole range spans.
  float threshold = 0.5f, field_span = 1;
};

class QuadBatch {
 public:
  struct Textures {
    GLuint fields, emoji, icons;
  };

  QuadBatch();

  /// The quad reaches from `low` to `high` about `centre`, which is also the centre of its shape and its sweep.
  void Add(const Mat4& to_clip, Vec2 centre, Vec2 low, Vec2 high, const QuadPaint& paint);
  /// Draws and forgets what was added, with premultiplied blending.
  void Flush(const Textures& textures, FrameStats& stats);

 private:
  struct Vertex {
    Vec4 position;
    Vec4 point;  ///< From the centre; then the texture coordinate.
    Vec4 fill;
    Vec4 edge;
    Vec4 box;    ///< Half size (or threshold and span), radius, source.
    Vec4 trim;   ///< Outline, lip, blur, tail.
    Vec2 marks;  ///< Sweep, dash.
  };

  gl::Program program_;
  gl::VertexArray layout_;
  gl::Buffer buffer_;
  std::vector<Vertex> vertices_;
};

}  // namespace bedside

/// What drawing one frame cost, the shadow pass included.
#pragma once

namespace bedside {

struct FrameStats {
  int draw_calls = 0;
  int triangles = 0;

  void CountDraw(int triangle_count) {
    ++draw_calls;
    triangles += triangle_count;
  }
};

}  // namespace bedside

/*
 * Measures each pixel's distance to the nearest ink and to the nearest paper, and packs the
 * difference into a byte. Partly covered pixels seed two arrays of squared distances, which Spread
 * widens down the columns and then along the rows. Their roots are subtracted, limited to `spread`
 * and smoothed before being scaled to bytes, so the work stays in squares until both passes are
 * done.
 */
#include "render/ui/distance_field.h"

#include <algorithm>
#include <cmath>

namespace bedside {
namespace {

// Marks a pixel that is no source itself; it must be finite, since Crossing would turn infinity
// minus infinity into NaN.
constexpr float kFar = 1e6f;

/// Lets each squared distance of a line spread to its neighbours, by the lower envelope of their parabolas.
class LineSpreader {
 public:
  explicit LineSpreader(int longest) : heights_(longest), apexes_(longest), starts_(longest + 1) {}

  void Spread(float* line, int stride, int count) {
    for (int i = 0; i < count; ++i) heights_[i] = line[i * stride];
    int last = 0;
    apexes_[0] = 0;
    // Lies below every crossing, so the first parabola is never popped and `last` stays at 0 or
    // above.
    starts_[0] = -INFINITY;
    for (int i = 1; i < count; ++i) {
      while (Crossing(apexes_[last], i) <= starts_[last]) --last;
      starts_[last + 1] = Crossing(apexes_[last], i);
      apexes_[++last] = i;
    }
    for (int i = 0, lowest = 0; i < count; ++i) {
      while (lowest < last && starts_[lowest + 1] < i) ++lowest;
      const int apex = apexes_[lowest];
      line[i * stride] = heights_[apex] + (i - apex) * (i - apex);
    }
  }

 private:
  float Crossing(int left, int right) const {
    return (heights_[right] - heights_[left] + (right * right - left * left)) / (2 * (right - left));
  }

  std::vector<float> heights_;
  std::vector<int> apexes_;
  std::vector<float> starts_;
};

void Spread(std::vector<float>& squares, int width, int height) {
  LineSpreader spreader(std::max(width, height));
  // Columns first, then rows: ink 4 down and 3 across gives 16, then 16 + 9 = 25, the square of 5.
  for (int x = 0; x < width; ++x) spreader.Spread(&squares[x], width, height);
  for (int y = 0; y < height; ++y) spreader.Spread(&squares[y * width], 1, width);
}

/// Distances between pixel centres ripple along a slanted edge, which large letters and thick outlines would show.
void Smooth(std::vector<float>& values, int width) {
  for (const size_t stride : {1, width}) {
    const std::vector<float> rough = values;
    for (size_t i = stride; i + stride < rough.size(); ++i) {
      values[i] = (rough[i - stride] + rough[i] + rough[i + stride]) / 3;
    }
  }
}

}  // namespace

std::vector<uint8_t> DistanceField(std::span<const uint8_t> coverage, int width, float spread) {
  const int height = static_cast<int>(coverage.size()) / width;
  std::vector<float> to_ink(coverage.size()), to_paper(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) {
    // A partly covered pixel tells how far its centre is from the edge.
    const float depth = coverage[i] / 255.0f - 0.5f;
    // Coverage 51 has depth -0.3: 0.09 to ink and 0 to paper, so `inside` starts out as -0.3.
    to_ink[i] = coverage[i] == 0 ? kFar : depth < 0 ? depth * depth : 0;
    to_paper[i] = coverage[i] == 255 ? kFar : depth > 0 ? depth * depth : 0;
  }
  Spread(to_ink, width, height);
  Spread(to_paper, width, height);

  std::vector<float> inside(coverage.size());
  for (size_t i = 0; i < inside.size(); ++i) {
    inside[i] = std::clamp(std::sqrt(to_paper[i]) - std::sqrt(to_ink[i]), -spread, spread);
  }
  Smooth(inside, width);

  std::vector<uint8_t> field(coverage.size());
  for (size_t i = 0; i < field.size(); ++i) {
    field[i] = static_cast<uint8_t>(std::lround(255 * std::clamp(0.5f + 0.5f * inside[i] / spread, 0.0f, 1.0f)));
  }
  return field;
}

}  // namespace bedside

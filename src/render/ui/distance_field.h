/// Signed distance fields, which let one small picture of a glyph be drawn sharp at any size and with any outline.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bedside {

/// Turns rows of anti-aliased coverage into distances: 128 on the edge, 255 at `spread` pixels inside, 0 as far
/// outside.
std::vector<uint8_t> DistanceField(std::span<const uint8_t> coverage, int width, float spread);

}  // namespace bedside

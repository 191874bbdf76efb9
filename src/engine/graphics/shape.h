/// The flat white shapes that particles and sprites show, in any colour.
#pragma once

#include <array>
#include <string_view>

namespace bedside {

enum class Shape { Disc, Glow, Ring, Square, Star, Sparkle, Heart, Cross, Drop, Chevron, Cloud };

/// As content files name them, in the order of the enumeration.
inline constexpr std::array<std::string_view, 11> kShapeNames = {
    "disc", "glow", "ring", "square", "star", "sparkle", "heart", "cross", "drop", "chevron", "cloud"};

}  // namespace bedside

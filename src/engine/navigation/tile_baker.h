/// Bakes one square tile of the navigation mesh. For the navigation folder only.
#pragma once

#include <map>
#include <span>

#include "engine/navigation/footprint.h"

namespace bedside {

inline constexpr float kNavCellSize = 0.1f;
inline constexpr int kNavCellsPerTile = 48;
inline constexpr float kNavTileSize = kNavCellSize * kNavCellsPerTile;

/// How far outside a tile a wall still shapes it.
float NavTileMargin(const NavLayout& layout);

/// Detour's data for the tile, which the caller frees with dtFree; empty when nothing there is walkable.
std::span<unsigned char> BakeNavTile(const NavLayout& layout, const std::map<int, Footprint>& holes, Vec2 origin,
                                     glm::ivec2 tile);

}  // namespace bedside

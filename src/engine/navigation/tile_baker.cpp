/// Draws floors and footprints into a grid of cells, which Recast turns into polygons.
#include "engine/navigation/tile_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <memory>
#include <stdexcept>

namespace bedside {
namespace {

/// A cell is blocked when a footprint reaches into it, so that no wall is too thin to count.
constexpr float kBlockingMargin = 0.49f * kNavCellSize;
/// How far an outline may stray from the cells, in cells.
constexpr float kOutlineError = 1.1f;
constexpr int kMergedRegionCells = 400;
/// The ground is one cell thick, with its top at height 0; nothing is ever overhead.
constexpr float kCellHeight = 1;
constexpr int kHeadroom = 3, kClimb = 1;

int ClearanceCells(const NavLayout& layout) { return static_cast<int>(std::lround(layout.clearance / kNavCellSize)); }
int BorderCells(const NavLayout& layout) { return ClearanceCells(layout) + 3; }

void Check(bool succeeded) {
  if (!succeeded) throw std::runtime_error("A tile of the navigation mesh could not be baked");
}

/// Which cells of a tile and its border are open floor.
class CellGrid {
 public:
  CellGrid(Vec2 corner, int side) : corner_(corner), side_(side), open_(side * side, false) {}

  void Open(const NavFloor& floor) {
    constexpr float kRounding = 1e-3f;  // Floors that meet on the centre of a cell must leave no seam.
    ForEachCell(floor.min - kRounding, floor.max + kRounding, [](Vec2, char& open) { open = true; });
  }

  void Block(const Footprint& footprint) {
    const Vec2 extent = footprint.Extent() + kNavCellSize;
    ForEachCell(footprint.center - extent, footprint.center + extent, [&](Vec2 center, char& open) {
      if (footprint.Contains(center, kBlockingMargin)) open = false;
    });
  }

  bool IsEmpty() const { return std::ranges::count(open_, true) == 0; }

  void Fill(rcContext& context, rcCompactHeightfield& ground) const {
    const float low[] = {corner_.x, -kCellHeight, corner_.y};
    const float high[] = {corner_.x + side_ * kNavCellSize, kCellHeight, corner_.y + side_ * kNavCellSize};
    rcHeightfield cells;
    Check(rcCreateHeightfield(&context, cells, side_, side_, low, high, kNavCellSize, kCellHeight));
    for (int i = 0; i < side_ * side_; ++i) {
      if (open_[i]) rcAddSpan(&context, cells, i % side_, i / side_, 0, 1, RC_WALKABLE_AREA, kClimb);
    }
    Check(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, cells, ground));
  }

 private:
  /// Visits the cells whose centres lie between two corners.
  template <class Visit>
  void ForEachCell(Vec2 min, Vec2 max, Visit visit) {
    const glm::ivec2 first = glm::max(glm::ceil((min - corner_) / kNavCellSize - 0.5f), 0.f);
    const glm::ivec2 last = glm::min(glm::floor((max - corner_) / kNavCellSize - 0.5f), side_ - 1.f);
    if (first.x > last.x) return;
    for (int z = first.y; z <= last.y; ++z) {
      for (int x = first.x; x <= last.x; ++x) visit(corner_ + (Vec2(x, z) + 0.5f) * kNavCellSize, open_[z * side_ + x]);
    }
  }

  Vec2 corner_;
  int side_;
  std::vector<char> open_;
};

std::span<unsigned char> PackTile(rcPolyMesh& polygons, glm::ivec2 tile) {
  if (polygons.npolys == 0) return {};
  std::fill_n(polygons.flags, polygons.npolys, 1);  // Queries pass over polygons without a flag.
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.tileX = tile.x;
  params.tileY = tile.y;
  std::copy_n(polygons.bmin, 3, params.bmin);
  std::copy_n(polygons.bmax, 3, params.bmax);
  params.walkableHeight = kHeadroom * kCellHeight;
  params.walkableClimb = kClimb * kCellHeight;
  params.cs = kNavCellSize;
  params.ch = kCellHeight;
  unsigned char* data = nullptr;
  int size = 0;
  Check(dtCreateNavMeshData(&params, &data, &size));
  return {data, static_cast<size_t>(size)};
}

}  // namespace

float NavTileMargin(const NavLayout& layout) { return BorderCells(layout) * kNavCellSize; }

std::span<unsigned char> BakeNavTile(const NavLayout& layout, const std::map<int, Footprint>& holes, Vec2 origin,
                                     glm::ivec2 tile) {
  const int border = BorderCells(layout);
  CellGrid grid(origin + Vec2(tile * kNavCellsPerTile - border) * kNavCellSize, kNavCellsPerTile + 2 * border);
  for (const NavFloor& floor : layout.floors) grid.Open(floor);
  for (const Footprint& wall : layout.walls) grid.Block(wall);
  for (const auto& [id, hole] : holes) grid.Block(hole);
  if (grid.IsEmpty()) return {};

  rcContext context(false);
  rcCompactHeightfield ground;
  rcContourSet outlines;
  rcPolyMesh polygons;
  grid.Fill(context, ground);
  Check(rcErodeWalkableArea(&context, ClearanceCells(layout), ground));
  Check(rcBuildRegionsMonotone(&context, ground, border, 0, kMergedRegionCells));
  Check(rcBuildContours(&context, ground, kOutlineError, 0, outlines));
  if (outlines.nconts == 0) return {};
  Check(rcBuildPolyMesh(&context, outlines, DT_VERTS_PER_POLYGON, polygons));
  return PackTile(polygons, tile);
}

}  // namespace bedside

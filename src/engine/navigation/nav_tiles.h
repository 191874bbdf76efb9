/// The polygons under a NavMesh, baked tile by tile so that a change rebuilds little. For the navigation folder only.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "engine/navigation/footprint.h"

namespace bedside {

/// The polygons are flat; heights come from the layout. Queries first rebuild whatever has changed.
class NavTiles {
 public:
  /// A point on the mesh, good until the next change.
  struct Spot {
    dtPolyRef polygon;
    Vec2 position;
    int island;  ///< Spots of one island are connected.
  };

  explicit NavTiles(NavLayout layout);

  const NavLayout& Layout() const { return layout_; }
  const std::map<int, Footprint>& Holes() const { return holes_; }
  void AddHole(int id, const Footprint& footprint);
  void RemoveHole(int id);

  std::optional<Spot> Nearest(Vec2 point, float max_distance);
  /// The same, and mostly a quick check when `last` is the polygon where the point was found the time before: it is
  /// kept up to date, 0 for none.
  std::optional<Spot> Nearest(Vec2 point, float max_distance, uint64_t& last);
  /// Of the whole mesh, or of one island.
  std::optional<Spot> NearestAnywhere(Vec2 point, std::optional<int> island = {});
  /// The nearest spot of each polygon in reach, and more along the polygons' edges; nearest first.
  std::vector<Spot> SpotsAround(Vec2 point, float reach);
  float IslandArea(int island) const { return island_areas_[island]; }

  /// The corners of the way between two spots of one island, both ends included.
  std::vector<Vec2> Route(const Spot& from, const Spot& to);
  Vec2 Slide(const Spot& from, Vec2 to);

 private:
  void MarkChanged(Vec2 min, Vec2 max);
  void Refresh();
  void LabelIslands();
  int& IslandOf(dtPolyRef polygon);
  /// Good until the next call.
  std::span<const dtPolyRef> PolygonsAround(Vec2 point, float reach);
  Spot NearestOn(dtPolyRef polygon, Vec2 point);
  /// Inside it, and so far from its edges that no other polygon can hold the point.
  bool IsWellInside(dtPolyRef polygon, Vec2 point) const;
  std::vector<Vec2> CornersOf(dtPolyRef polygon) const;
  template <class Visit>
  void ForEachPolygon(Visit visit) const;

  NavLayout layout_;
  std::map<int, Footprint> holes_;
  Vec2 origin_{0};
  glm::ivec2 tile_count_{0};
  std::set<std::pair<int, int>> changed_tiles_;

  std::unique_ptr<dtNavMesh> mesh_ = std::make_unique<dtNavMesh>();
  std::unique_ptr<dtNavMeshQuery> query_ = std::make_unique<dtNavMeshQuery>();
  dtQueryFilter filter_;
  std::vector<std::vector<int>> islands_;  ///< By tile, then by polygon.
  std::vector<float> island_areas_;
  std::vector<dtPolyRef> around_;
};

}  // namespace bedside

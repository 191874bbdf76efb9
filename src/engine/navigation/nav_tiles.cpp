/// Keeps the tiles current, knows which polygons are connected, and puts the questions to Detour.
#include "engine/navigation/nav_tiles.h"

#include <DetourAlloc.h>

#include <algorithm>
#include <exception>
#include <future>
#include <limits>
#include <stdexcept>
#include <thread>

#include "engine/navigation/tile_baker.h"

namespace bedside {
namespace {

// Detour packs tile, polygon and a salt of at least 10 bits into one reference. Where references
// have 32 bits, the 9 bits for 512 polygons leave at most 13 for tiles, so raising this lowers the
// number of tiles that fit.
constexpr int kMaxPolygonsPerTile = 512;
constexpr int kSearchNodes = 8192;
constexpr int kMaxRoutePolygons = 1024;
constexpr int kMaxRouteCorners = 256;
constexpr int kMaxPolygonsAround = 256;
constexpr int kMaxSlidePolygons = 16;
// The most metres between neighbouring spots that SpotsAround takes from an edge.
constexpr float kEdgeSpotSpacing = 0.3f;
// Real islands are numbered from 0.
constexpr int kNoIsland = -1;
// Fewer than four tiles are baked on the calling thread alone: 3 / 2 gives one thread, 4 / 2 gives
// two.
constexpr size_t kTilesWorthAThread = 2;
constexpr size_t kMostBakingThreads = 8;

// All queries are made at height 0; a ground point's y is Detour's z.
Vec3 ToDetour(Vec2 point) { return {point.x, 0, point.y}; }

// Detour counts a partial result as a success with extra flags, so only outright failures throw
// here.
void Check(dtStatus status) {
  if (dtStatusFailed(status)) throw std::runtime_error("The navigation mesh is too large");
}

// Adds up a fan of triangles from the first corner. For a 2 by 2 square the two cross products are
// 4 and 4, which halve to 4. The absolute value makes the winding irrelevant.
float Area(const std::vector<Vec2>& corners) {
  float twice = 0;
  for (size_t i = 2; i < corners.size(); ++i) {
    const Vec2 a = corners[i - 1] - corners[0], b = corners[i] - corners[0];
    twice += a.x * b.y - a.y * b.x;
  }
  return std::abs(twice) / 2;
}

}  // namespace

NavTiles::NavTiles(NavLayout layout) : layout_(std::move(layout)) {
  Vec2 min = layout_.floors.empty() ? Vec2(0) : layout_.floors.front().min, max = min;
  for (const NavFloor& floor : layout_.floors) {
    min = glm::min(min, floor.min);
    max = glm::max(max, floor.max);
  }
  // The grid begins on a whole metre at or below the lowest corner: -3.4 gives -4.
  origin_ = glm::floor(min);
  tile_count_ = glm::ceil((max - origin_) / kNavTileSize);

  // Without floors the grid has no tiles, but one slot is still allotted, and MarkChanged then
  // finds nothing to mark.
  const int tiles = std::max(tile_count_.x * tile_count_.y, 1);
  const dtNavMeshParams params{{origin_.x, 0, origin_.y}, kNavTileSize, kNavTileSize, tiles, kMaxPolygonsPerTile};
  Check(mesh_->init(&params));
  Check(query_->init(mesh_.get(), kSearchNodes));
  islands_.resize(tiles);
  // Nothing is baked yet. This marks the whole grid, and needs the origin and the tile count to be
  // set.
  MarkChanged(min, max);
}

// Only marks tiles. The baking waits for the next query, so several holes cut in a row cost one
// Refresh.
void NavTiles::AddHole(int id, const Footprint& footprint) {
  holes_.emplace(id, footprint);
  MarkChanged(footprint.center - footprint.Extent(), footprint.center + footprint.Extent());
}

void NavTiles::RemoveHole(int id) {
  // A copy, because the erased entry's area is still needed for marking.
  const Footprint footprint = holes_.at(id);
  holes_.erase(id);
  MarkChanged(footprint.center - footprint.Extent(), footprint.center + footprint.Extent());
}

// The margin takes in neighbouring tiles, whose shape also depends on what lies just outside them.
// The range is cut to the grid: columns -1 to 1 become 0 and 1.
void NavTiles::MarkChanged(Vec2 min, Vec2 max) {
  const float margin = NavTileMargin(layout_);
  const glm::ivec2 first = glm::floor((min - margin - origin_) / kNavTileSize);
  const glm::ivec2 last = glm::floor((max + margin - origin_) / kNavTileSize);
  for (int z = std::max(first.y, 0); z <= std::min(last.y, tile_count_.y - 1); ++z) {
    for (int x = std::max(first.x, 0); x <= std::min(last.x, tile_count_.x - 1); ++x) changed_tiles_.emplace(x, z);
  }
}

// Runs before lookups, so the changes since the last one are baked together. It replaces polygons
// and renumbers islands, so a Spot must not be kept across a change. The marks are cleared only
// near the end; if baking throws, the next lookup tries again.
void NavTiles::Refresh() {
  if (changed_tiles_.empty()) return;
  const std::vector<std::pair<int, int>> tiles(changed_tiles_.begin(), changed_tiles_.end());
  std::vector<std::span<unsigned char>> baked(tiles.size());
  // Each thread takes every step-th tile: of 10 tiles on 3 threads, the second gets 1, 4 and 7. No
  // two write the same element, and the vector never grows meanwhile, so no lock is needed.
  const auto bake = [&](size_t first, size_t step) {
    for (size_t i = first; i < tiles.size(); i += step) {
      baked[i] = BakeNavTile(layout_, holes_, origin_, {tiles[i].first, tiles[i].second});
    }
  };
  // Opening a floor bakes every tile, which on one core would hold up its first frame. Tiles bake independently of
  // each other, and are added in the same order whatever thread baked them.
  const size_t threads = std::clamp<size_t>(
      std::min<size_t>(tiles.size() / kTilesWorthAThread, std::thread::hardware_concurrency()), 1, kMostBakingThreads);
  // hardware_concurrency may answer 0, which the clamp raises to 1, and then no helper starts.
  // With 20 tiles on 16 cores, the cap makes it 8 threads, this one included.
  std::vector<std::future<void>> helpers;
  for (size_t t = 1; t < threads; ++t) helpers.push_back(std::async(std::launch::async, bake, t, threads));
  // An exception is held until every helper has finished, since they still write to `baked`. The
  // first one caught is rethrown.
  std::exception_ptr failure;
  try {
    bake(0, threads);
  } catch (...) {
    failure = std::current_exception();
  }
  for (std::future<void>& helper : helpers) {
    try {
      helper.get();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  if (failure) {
    // Tiles that were never baked have null data, which dtFree ignores.
    for (const std::span<unsigned char> data : baked) dtFree(data.data());
    std::rethrow_exception(failure);
  }

  for (size_t i = 0; i < tiles.size(); ++i) {
    const auto [x, z] = tiles[i];
    // Detour refuses a tile where one already lies, so the old one goes first. Where there was
    // none, the call fails harmlessly.
    mesh_->removeTile(mesh_->getTileRefAt(x, z, 0), nullptr, nullptr);
    const std::span<unsigned char> data = baked[i];
    if (data.empty()) continue;
    // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added. On failure it does
    // not, so this tile's data and all that follow are freed here.
    const dtStatus status = mesh_->addTile(data.data(), static_cast<int>(data.size()), DT_TILE_FREE_DATA, 0, nullptr);
    if (dtStatusFailed(status)) {
      for (size_t rest = i; rest < tiles.size(); ++rest) dtFree(baked[rest].data());
      Check(status);
    }
  }
  changed_tiles_.clear();
  // Has to follow the last addTile, as the labels spread along links between tiles.
  LabelIslands();
}

template <class Visit>
void NavTiles::ForEachPolygon(Visit visit) const {
  const dtNavMesh& mesh = *mesh_;
  for (int index = 0; index < mesh.getMaxTiles(); ++index) {
    const dtMeshTile* tile = mesh.getTile(index);
    for (int i = 0; tile->header && i < tile->header->polyCount; ++i) visit(mesh.getPolyRefBase(tile) + i);
  }
}

// Grows the tile's list on demand, so the reference holds only until the next call for that tile.
int& NavTiles::IslandOf(dtPolyRef polygon) {
  std::vector<int>& of_tile = islands_[mesh_->decodePolyIdTile(polygon)];
  const size_t index = mesh_->decodePolyIdPoly(polygon);
  if (index >= of_tile.size()) of_tile.resize(index + 1, kNoIsland);
  return of_tile[index];
}

// Flood fill over the polygon links. Each polygon without a label starts a new island, numbered by
// its place in `island_areas_`.
void NavTiles::LabelIslands() {
  for (std::vector<int>& of_tile : islands_) of_tile.clear();
  island_areas_.clear();
  std::vector<dtPolyRef> frontier;
  ForEachPolygon([&](dtPolyRef seed) {
    if (IslandOf(seed) != kNoIsland) return;
    const int island = IslandOf(seed) = static_cast<int>(island_areas_.size());
    island_areas_.push_back(0);
    for (frontier = {seed}; !frontier.empty();) {
      const dtMeshTile* tile = nullptr;
      const dtPoly* polygon = nullptr;
      mesh_->getTileAndPolyByRefUnsafe(frontier.back(), &tile, &polygon);
      island_areas_.back() += Area(CornersOf(frontier.back()));
      frontier.pop_back();
      for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
        const dtPolyRef neighbour = tile->links[link].ref;
        // Labelled when pushed rather than when popped, so a polygon with several neighbours
        // enters the frontier once and its area counts once.
        if (std::exchange(IslandOf(neighbour), island) == kNoIsland) frontier.push_back(neighbour);
      }
    }
  });
}

std::vector<Vec2> NavTiles::CornersOf(dtPolyRef reference) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  mesh_->getTileAndPolyByRefUnsafe(reference, &tile, &polygon);
  std::vector<Vec2> corners(polygon->vertCount);
  for (size_t i = 0; i < corners.size(); ++i) {
    const float* vertex = &tile->verts[polygon->verts[i] * 3];
    corners[i] = {vertex[0], vertex[2]};
  }
  return corners;
}

// Detour returns the point itself when it lies within the polygon, otherwise the nearest point on
// the outline. Height plays no part.
NavTiles::Spot NavTiles::NearestOn(dtPolyRef polygon, Vec2 point) {
  const Vec3 wanted = ToDetour(point);
  Vec3 nearest;
  query_->closestPointOnPolyBoundary(polygon, &wanted.x, &nearest.x);
  return {polygon, Ground(nearest), IslandOf(polygon)};
}

// The result is a view of a shared buffer that the next call overwrites. Detour matches bounding
// boxes, so some polygons may lie beyond the reach, and callers measure the distance themselves.
std::span<const dtPolyRef> NavTiles::PolygonsAround(Vec2 point, float reach) {
  Refresh();
  const Vec3 center = ToDetour(point), half_size(reach, 1, reach);
  around_.resize(kMaxPolygonsAround);
  int count = 0;
  query_->queryPolygons(&center.x, &half_size.x, &filter_, around_.data(), &count, kMaxPolygonsAround);
  return std::span(around_).first(count);
}

std::optional<NavTiles::Spot> NavTiles::Nearest(Vec2 point, float max_distance) {
  std::optional<Spot> best;
  for (const dtPolyRef polygon : PolygonsAround(point, max_distance)) {
    // Nothing can be nearer than the point itself, so the rest is skipped.
    if (best && best->position == point) break;
    const Spot spot = NearestOn(polygon, point);
    if (glm::distance(spot.position, point) > max_distance) continue;
    // The limit shrinks to the best so far: with spots at 1.2, 1.5 and 0.4 m, the second is passed
    // over and the third wins.
    max_distance = glm::distance(spot.position, point);
    best = spot;
  }
  return best;
}

std::optional<NavTiles::Spot> NavTiles::Nearest(Vec2 point, float max_distance, uint64_t& last) {
  Refresh();
  const auto polygon = static_cast<dtPolyRef>(last);
  // Zero stands for no polygon, and the comparison rejects a value that does not fit a dtPolyRef.
  // Refresh has to come first, so that a polygon of a rebaked tile is recognised as stale.
  if (last != 0 && polygon == last && IsWellInside(polygon, point)) return Spot{polygon, point, IslandOf(polygon)};
  const std::optional<Spot> found = Nearest(point, max_distance);
  last = found ? found->polygon : 0;
  return found;
}

bool NavTiles::IsWellInside(dtPolyRef polygon, Vec2 point) const {
  // Nearer an edge than this, the point may lie on the polygon beyond it too, and the full search decides.
  constexpr float kClearOfEdges = 1e-3f;
  const dtMeshTile* tile = nullptr;
  const dtPoly* shape = nullptr;
  // The checking lookup, unlike the unsafe one elsewhere, because a remembered reference may have
  // outlived its tile.
  if (dtStatusFailed(mesh_->getTileAndPolyByRef(polygon, &tile, &shape))) return false;
  if (shape->getType() != DT_POLYTYPE_GROUND || shape->vertCount < 3) return false;
  const auto corner = [&](int i) {
    const float* vertex = &tile->verts[shape->verts[i] * 3];
    return Vec2(vertex[0], vertex[2]);
  };
  // The polygons are convex; which way round their corners go, the area tells.
  float twice_area = 0;
  for (int i = 0; i < shape->vertCount; ++i) {
    const Vec2 a = corner(i), b = corner((i + 1) % shape->vertCount);
    twice_area += a.x * b.y - a.y * b.x;
  }
  if (twice_area == 0) return false;
  const float turn = twice_area > 0 ? 1.f : -1.f;
  for (int i = 0; i < shape->vertCount; ++i) {
    const Vec2 a = corner(i), edge = corner((i + 1) % shape->vertCount) - a, to_point = point - a;
    // The cross product is the distance from the edge times the edge's length, hence the scaled
    // limit below. On a 2 m edge, a point 0.0005 m inside gives 0.001 against 0.002, and is too
    // close.
    const float inward = (edge.x * to_point.y - edge.y * to_point.x) * turn;
    if (inward <= kClearOfEdges * glm::length(edge)) return false;
  }
  return true;
}

// Measures every polygon, so it costs more the larger the mesh is. None only if there are no
// polygons, or none on the given island.
std::optional<NavTiles::Spot> NavTiles::NearestAnywhere(Vec2 point, std::optional<int> island) {
  Refresh();
  std::optional<Spot> best;
  ForEachPolygon([&](dtPolyRef polygon) {
    if (island && IslandOf(polygon) != *island) return;
    const Spot spot = NearestOn(polygon, point);
    if (!best || glm::distance(spot.position, point) < glm::distance(best->position, point)) best = spot;
  });
  return best;
}

// Besides each polygon's nearest point, spots along its edges are offered, so that a caller whose
// way to the nearest is blocked has others to try.
std::vector<NavTiles::Spot> NavTiles::SpotsAround(Vec2 point, float reach) {
  const auto distance = [point](const Spot& spot) { return glm::distance(spot.position, point); };
  std::vector<Spot> spots;
  for (const dtPolyRef polygon : PolygonsAround(point, reach)) {
    const Spot nearest = NearestOn(polygon, point);
    if (distance(nearest) > reach) continue;
    spots.push_back(nearest);
    const std::vector<Vec2> corners = CornersOf(polygon);
    for (size_t i = 0; i < corners.size(); ++i) {
      const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
      // An edge of 1 m gets four steps of 0.25 m. Its far end is left to the next edge, which
      // starts there.
      const float steps = std::ceil(glm::distance(from, to) / kEdgeSpotSpacing);
      for (float step = 0; step < steps; ++step) {
        const Spot spot{polygon, Lerp(from, to, step / steps), nearest.island};
        if (distance(spot) <= reach) spots.push_back(spot);
      }
    }
  }
  // Nearest first, which FindEntrances relies on.
  std::ranges::stable_sort(spots, {}, distance);
  return spots;
}

std::vector<Vec2> NavTiles::Route(const Spot& from, const Spot& to) {
  const Vec3 start = ToDetour(from.position), end = ToDetour(to.position);
  const auto in_sight = [this](dtPolyRef polygon, const Vec3& eye, const Vec3& target) {
    dtRaycastHit hit{};
    // Detour reports a hit fraction below 1 when a wall stops the ray, and a huge one when it gets
    // through.
    return dtStatusSucceed(query_->raycast(polygon, &eye.x, &target.x, &filter_, 0, &hit)) && hit.t >= 1;
  };
  // A clear line needs no search.
  if (in_sight(from.polygon, start, end)) return {from.position, to.position};

  dtPolyRef corridor[kMaxRoutePolygons], entered[kMaxRouteCorners];
  Vec3 corners[kMaxRouteCorners];
  int length = 0, count = 0;
  Check(query_->findPath(from.polygon, to.polygon, &start.x, &end.x, &filter_, corridor, &length, kMaxRoutePolygons));
  Check(query_->findStraightPath(&start.x, &end.x, corridor, length, &corners[0].x, nullptr, entered, &count,
                                 kMaxRouteCorners));

  // The search bends around the corners of tiles as if they were walls; corners that can be cut are dropped.
  std::vector<Vec2> route{from.position};
  for (int at = 0, next = 1; next < count; at = next++) {
    // Tries the furthest corner first and stops at the first in sight. If corner 3 of 0 to 4 can
    // be seen from 0 but 4 cannot, 1 and 2 are dropped and the walk goes on from 3. With none in
    // sight, the next corner stands.
    for (int further = count - 1; further > next; --further) {
      if (in_sight(entered[at], corners[at], corners[further])) next = further;
    }
    route.push_back(Ground(corners[next]));
  }
  // The route ends exactly on the requested spot, even if Detour's last corner differs.
  if (route.back() != to.position) route.push_back(to.position);
  return route;
}

// Slides from the given polygon, then from the others that touch the start, and keeps whichever
// ends nearest the target.
Vec2 NavTiles::Slide(const Spot& from, Vec2 to) {
  constexpr float kOnEdge = 1e-4f;
  const Vec3 start = ToDetour(from.position), end = ToDetour(to);
  const auto slideFrom = [&](dtPolyRef polygon) {
    Vec3 reached = start;
    dtPolyRef visited[kMaxSlidePolygons];
    int count = 0;
    query_->moveAlongSurface(polygon, &start.x, &end.x, &filter_, &reached.x, visited, &count, kMaxSlidePolygons);
    return Ground(reached);
  };
  Vec2 best = slideFrom(from.polygon);
  // The target is reached, so no other polygon could do noticeably better, and the search around
  // the start is saved.
  if (glm::distance(best, to) < kOnEdge) return best;
  // A point on the edge between two polygons belongs to both, and the one it was given may be walled on the side it is
  // going: the doctor would stop dead on a doorway's threshold.
  const std::span<const dtPolyRef> around = PolygonsAround(from.position, kOnEdge);
  const std::vector<dtPolyRef> others(around.begin(), around.end());
  for (const dtPolyRef polygon : others) {
    // The box search also returns polygons that only come near; a slide may start only from one
    // that the start lies on.
    if (polygon == from.polygon || glm::distance(NearestOn(polygon, from.position).position, from.position) > kOnEdge) {
      continue;
    }
    // Only a strictly nearer end replaces the best, so on a tie the given polygon's result stays.
    if (const Vec2 reached = slideFrom(polygon); glm::distance(reached, to) < glm::distance(best, to)) best = reached;
  }
  return best;
}

}  // namespace bedside

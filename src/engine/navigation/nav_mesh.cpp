/// Joins the points that the game asks about, which may be anywhere, to the polygons.
#include "engine/navigation/nav_mesh.h"

#include <limits>

#include "engine/navigation/nav_tiles.h"

namespace bedside {
namespace {

/// Nearer to the mesh than this is on it.
constexpr float kOnMesh = 0.005f;
/// An island smaller than this, in square metres, is a gap between furniture that nobody should be left in.
constexpr float kPocketArea = 2;
/// A stretch off the mesh keeps this far from things if it can, so that it cannot slip between a door and its frame.
constexpr float kElbowRoom = 0.1f;
// IsClear looks for floor at points no further apart than this many metres.
constexpr float kFloorProbeSpacing = 0.1f;

// Where floors overlap, the highest one wins. The bounds count as inside, so two floors that share
// an edge leave no gap between them. Null where there is no floor.
const NavFloor* FloorAt(const NavLayout& layout, Vec2 point) {
  const NavFloor* highest = nullptr;
  for (const NavFloor& floor : layout.floors) {
    const bool under =
        point.x >= floor.min.x && point.x <= floor.max.x && point.y >= floor.min.y && point.y <= floor.max.y;
    if (under && (!highest || floor.height > highest->height)) highest = &floor;
  }
  return highest;
}

}  // namespace

// A spot to step onto the mesh, with its straight distance from the point that was asked about.
struct NavMesh::Entrance : NavTiles::Spot {
  float distance;
};

float NavPath::Length() const {
  float length = 0;
  for (size_t i = 1; i < corners.size(); ++i) length += glm::length(Flat(corners[i] - corners[i - 1]));
  return length;
}

NavMesh::NavMesh(NavLayout layout) : tiles_(std::make_unique<NavTiles>(std::move(layout))) {}
NavMesh::~NavMesh() = default;

// The id is the new version itself, and since the version only grows, no id comes twice: the first
// hole gets 1, closing it makes the version 2, and the next hole gets 3.
int NavMesh::Carve(const Footprint& footprint) {
  tiles_->AddHole(++version_, footprint);
  return version_;
}

// The id must belong to a hole that is still open, since RemoveHole throws for an unknown one,
// before the version changes.
void NavMesh::Uncarve(int id) {
  tiles_->RemoveHole(id);
  ++version_;
}

Vec3 NavMesh::OnFloor(Vec3 point) const {
  if (const NavFloor* floor = FloorAt(tiles_->Layout(), Ground(point))) point.y = floor->height;
  return point;
}

// Footprints that the point is in are left out, or nobody could ever step out of one. The others
// are grown by the elbow room, unless the point is already that close: the grown box would then
// contain it and block every way out.
std::vector<Footprint> NavMesh::BlockersAround(Vec2 point, float reach, Heed heed) const {
  std::vector<Footprint> blockers;
  const auto consider = [&](const Footprint& footprint) {
    if (!footprint.Contains(point, reach + kElbowRoom) || footprint.Contains(point)) return;
    blockers.push_back(footprint);
    if (!footprint.Contains(point, kElbowRoom)) blockers.back().half_size += kElbowRoom;
  };
  for (const Footprint& wall : tiles_->Layout().walls) consider(wall);
  if (heed == Heed::WallsOnly) return blockers;
  for (const auto& [id, hole] : tiles_->Holes()) consider(hole);
  return blockers;
}

// The direction matters. A stretch may start off the floor and come onto it, but once on it may
// not leave again. The far end itself is not probed, and two equal points need no floor at all.
bool NavMesh::IsClear(Vec2 from, Vec2 to, const std::vector<Footprint>& blockers) const {
  if (std::ranges::any_of(blockers, [&](const Footprint& blocker) { return blocker.Crosses(from, to); })) return false;
  // It may begin beyond the floor's edge, but may not bridge a gap between two floors.
  const float probes = std::ceil(glm::distance(from, to) / kFloorProbeSpacing);
  bool was_on_floor = false;
  // A stretch of 0.25 m takes three probes, at 0, 1/3 and 2/3 of the way.
  for (float probe = 0; probe < probes; ++probe) {
    const bool on_floor = FloorAt(tiles_->Layout(), Lerp(from, to, probe / probes));
    if (std::exchange(was_on_floor, on_floor) && !on_floor) return false;
  }
  return true;
}

// SpotsAround sorts by distance, so the first clear spot of an island is its nearest clear one,
// and later ones are skipped. A blocked spot does not rule its island out, as a further one may
// still be clear.
std::vector<NavMesh::Entrance> NavMesh::FindEntrances(Vec2 point, float reach, Heed heed) {
  const std::vector<Footprint> blockers = BlockersAround(point, reach, heed);
  std::vector<Entrance> entrances;
  for (const NavTiles::Spot& spot : tiles_->SpotsAround(point, reach)) {
    if (std::ranges::count(entrances, spot.island, &Entrance::island) > 0) continue;
    if (IsClear(point, spot.position, blockers)) entrances.push_back({spot, glm::distance(point, spot.position)});
  }
  return entrances;
}

NavPath NavMesh::FindPath(Vec3 from, Vec3 to) {
  ++searches_;
  const Vec2 start = Ground(from), goal = Ground(to);
  std::optional<NavTiles::Spot> on = tiles_->Nearest(start, kOnMesh), off = tiles_->Nearest(goal, kOnMesh);
  const NavPath straight{{OnFloor(from), OnFloor(to)}, true};
  // Whoever is already on the last stretch must not be sent back to the mesh by a new search.
  if (!on && !off && glm::distance(start, goal) <= kReach && IsClear(goal, start, BlockersAround(goal, kReach))) {
    return straight;
  }

  // Ends on one island need no joining. In every other case, even an end that is on the mesh is
  // looked at afresh through its entrances.
  bool complete = on && off && on->island == off->island;
  if (!complete) {
    float shortest = std::numeric_limits<float>::max();
    const std::vector<Entrance> exits = FindEntrances(goal, kReach);
    // Of the islands that both ends can step onto, the one with the shortest stretches off the
    // mesh wins; the walk between them is not weighed. With 0.5 + 1.0 m on one and 0.2 + 1.6 m on
    // another, the first is taken.
    for (const Entrance& entrance : FindEntrances(start, kReach)) {
      const auto exit = std::ranges::find(exits, entrance.island, &Entrance::island);
      if (exit == exits.end() || entrance.distance + exit->distance >= shortest) continue;
      shortest = entrance.distance + exit->distance;
      on = entrance;
      off = *exit;
      complete = true;
    }
    if (!complete) {
      // No island serves both ends, so the start goes where Snap would put it. If the goal has an
      // entrance on that island the path is still complete; otherwise it ends at the island's
      // point nearest the goal.
      on = tiles_->Nearest(Ground(Snap(from)), kOnMesh);
      if (!on) return straight;
      const auto exit = std::ranges::find(exits, on->island, &Entrance::island);
      complete = exit != exits.end();
      off = complete ? *exit : tiles_->NearestAnywhere(goal, on->island);
    }
  }

  // The path starts at the true position, not at the spot on the mesh, and corners within kOnMesh
  // of the one before are dropped.
  NavPath path{{OnFloor(from)}, complete};
  for (const Vec2 corner : tiles_->Route(*on, *off)) {
    if (glm::distance(corner, Ground(path.corners.back())) > kOnMesh) path.corners.push_back(Lift(corner, from.y));
  }
  if (!complete) return path;
  // The exact goal replaces a last corner that all but coincides with it. The start is never
  // dropped, so a complete path has at least two corners.
  if (path.corners.size() > 1 && glm::distance(goal, Ground(path.corners.back())) <= kOnMesh) path.corners.pop_back();
  path.corners.push_back(OnFloor(to));
  return path;
}

// True when there is no mesh to start from, as on open ground. The tolerance is a straight
// distance, whatever lies between.
bool NavMesh::CanReach(Vec3 from, Vec3 to, float tolerance) {
  const auto start = tiles_->Nearest(Ground(Snap(from)), kOnMesh);
  if (!start) return true;
  const std::vector<NavTiles::Spot> spots = tiles_->SpotsAround(Ground(to), std::max(tolerance, kOnMesh));
  return std::ranges::count(spots, start->island, &NavTiles::Spot::island) > 0;
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float max_distance) {
  if (tiles_->Layout().floors.empty()) return point;
  const auto spot = tiles_->Nearest(Ground(point), std::max(max_distance, kOnMesh));
  return spot ? std::optional(Lift(spot->position, point.y)) : std::nullopt;
}

// Tries in turn: staying put, a clear way onto the mesh, a way past holes but not walls, the
// nearest mesh anywhere, and at last the point itself. A pocket is accepted only if none of the
// entrances found leads to a roomy island.
Vec3 NavMesh::Snap(Vec3 point) {
  const auto is_roomy = [this](const NavTiles::Spot& spot) { return tiles_->IslandArea(spot.island) >= kPocketArea; };
  if (const auto here = tiles_->Nearest(Ground(point), kOnMesh); here && is_roomy(*here)) return OnFloor(point);

  std::vector<Entrance> entrances = FindEntrances(Ground(point), 2 * kReach);
  // Boxed in by furniture: over it is better than through a wall.
  if (entrances.empty()) entrances = FindEntrances(Ground(point), 2 * kReach, Heed::WallsOnly);
  const auto roomy = std::ranges::find_if(entrances, is_roomy);
  if (!entrances.empty()) return Lift((roomy != entrances.end() ? *roomy : entrances.front()).position, point.y);
  const auto anywhere = tiles_->NearestAnywhere(Ground(point));
  return anywhere ? Lift(anywhere->position, point.y) : point;
}

const std::vector<Footprint>& NavMesh::Walls() const { return tiles_->Layout().walls; }

std::vector<Footprint> NavMesh::Holes() const {
  std::vector<Footprint> holes;
  for (const auto& [id, hole] : tiles_->Holes()) holes.push_back(hole);
  return holes;
}

// The move starts from the spot on the mesh, so a start that had to be snapped jumps there first.
// Without any mesh the offset is applied whole.
Vec3 NavMesh::Slide(Vec3 from, Vec3 offset) {
  auto start = tiles_->Nearest(Ground(from), kOnMesh);
  if (!start) start = tiles_->Nearest(Ground(Snap(from)), kOnMesh);
  if (!start) return from + Flat(offset);
  return Lift(tiles_->Slide(*start, start->position + Ground(offset)), from.y);
}

// Without floors this never returns none, because Slide then moves freely.
std::optional<Vec3> NavMesh::SlideFromMesh(Vec3 from, Vec3 offset, uint64_t* last_polygon) {
  if (tiles_->Layout().floors.empty()) return Slide(from, offset);
  const auto start =
      last_polygon ? tiles_->Nearest(Ground(from), kOnMesh, *last_polygon) : tiles_->Nearest(Ground(from), kOnMesh);
  if (!start) return std::nullopt;
  return Lift(tiles_->Slide(*start, start->position + Ground(offset)), from.y);
}

}  // namespace bedside

/// Tessellates the basic shapes. Everything round is a profile swept about the Y axis.
#include "engine/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace bedside::shapes {
namespace {

constexpr float kTiny = 1e-6f;
/// Above this radius a box's edge gets a second segment; below it a smooth-shaded chamfer looks round enough.
constexpr float kLargeRounding = 0.06f;

struct ProfilePoint {
  Vec2 position;  ///< Radius and height.
  Vec2 normal;
};

/// Shapes with no more sides than this are polygons on purpose, and keep them all.
constexpr int kMostPolygonSides = 8;
/// Of fewer sides than this a small round thing is asked for as a polygon on purpose: a star's points, a square hose.
constexpr int kFewestRoundSides = 6;
/// Metres: how far a drawn curve may lie inside its circle. The camera shows a pixel for about 18 mm.
constexpr float kDrawnGap = 0.012f;
thread_local float drawn_gap = kDrawnGap;
thread_local bool sides_on_purpose = true;
constexpr float kPixel = 0.018f;  // Metres, as the camera shows them.
/// People are seen small and on the move: their curves may stray by two pixels, and what is small on them turns in
/// as few as four sides.
constexpr float kMovingGap = 2 * kPixel;
constexpr int kFewestMovingSides = 4;
thread_local bool seen_moving = false;
/// Metres: how far one chamfer may stray from the rounded edge that it stands for, as drawn. Shaded smooth, the
/// chamfer looks round; a second segment is worth its triangles only on an edge rounded more than this shows.
constexpr float kChamferGap = 1.25f * kPixel;
thread_local float side_share = 1;
thread_local float drawn_scale = 1;
thread_local bool keeps_corners = false;

/// The sides that keep a curve of this radius, as drawn, within `drawn_gap` of round.
int SidesSeen(float radius) {
  const float reach = std::abs(radius) * drawn_scale;
  if (reach <= drawn_gap) return seen_moving ? kFewestMovingSides : kFewestRoundSides;
  return 2 * static_cast<int>(std::ceil(kPi / std::acos(1 - drawn_gap / reach) / 2));
}

/// Whether an edge rounded this much, as drawn, is rounded within a pixel: then it is drawn sharp.
bool RoundingUnseen(float round) { return side_share < 1 && !keeps_corners && std::abs(round) * drawn_scale <= kPixel; }

/// The gap between a circle and its polygon falls with the square of the sides, so this keeps it at about 6 mm.
int FullSidesFor(float radius, int asked) {
  return asked > 0 ? std::max(asked, 3)
                   : std::clamp(2 * static_cast<int>(std::lround(14.5f * std::sqrt(std::abs(radius)))), 6, 28);
}

int SidesFor(float radius, int asked = 0) {
  const int sides = FullSidesFor(radius, asked);
  if (side_share >= 1 || keeps_corners || sides < kFewestRoundSides) return sides;
  const int shared = sides <= kMostPolygonSides && sides_on_purpose
                         ? sides
                         : std::max(sides_on_purpose ? kMostPolygonSides : kFewestRoundSides,
                                    2 * static_cast<int>(std::lround(static_cast<float>(sides) * side_share / 2)));
  // What is small on the screen needs fewer still: no more than its size shows.
  return std::clamp(SidesSeen(radius), seen_moving ? kFewestMovingSides : kFewestRoundSides,
                    std::max(shared, kFewestRoundSides));
}

template <class V>
V Unit(V v) {
  const float length = glm::length(v);
  return length > kTiny ? v / length : V(0);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// To the right of the way from `a` to `b`: outwards, for a rising profile or an anticlockwise outline.
Vec2 EdgeNormal(Vec2 a, Vec2 b) { return Unit(Vec2(b.y - a.y, a.x - b.x)); }

void AddVertex(Mesh& mesh, Vec3 position, Vec3 normal) {
  mesh.vertices.push_back({.position = position, .normal = Unit(normal)});
}

/// Winds the triangle to agree with its normals, and drops it if it has no area.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
  const Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
  const Vec3 facing = glm::cross(vb.position - va.position, vc.position - va.position);
  if (glm::length(facing) < kTiny * 0.1f) return;
  if (glm::dot(facing, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
  mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

/// Covers all the mesh's vertices, taken as rows of `columns`.
void StitchRows(Mesh& mesh, uint32_t columns, bool closed) {
  for (uint32_t row = 0; row + columns < mesh.vertices.size(); row += columns) {
    for (uint32_t column = 0; column < (closed ? columns : columns - 1); ++column) {
      const uint32_t a = row + column, b = row + (column + 1) % columns;
      AddTriangle(mesh, a, b, b + columns);
      AddTriangle(mesh, a, b + columns, a + columns);
    }
  }
}

/// An end of a profile that lies on the axis, level with its neighbour and lit as it is, is a flat lid: its centre
/// changes nothing in the picture, so the lid is one polygon, of two triangles fewer than a fan about the centre.
void FlattenEnd(Mesh& mesh, const std::vector<ProfilePoint>& profile, size_t end, size_t next, uint32_t columns) {
  if (columns < 3 || profile.size() < 2) return;
  const ProfilePoint &centre = profile[end], &rim = profile[next];
  if (centre.position.x > kTiny || rim.position.x <= kTiny || std::abs(centre.position.y - rim.position.y) > kTiny ||
      glm::distance(centre.normal, rim.normal) > kTiny) {
    return;
  }
  const auto first = static_cast<uint32_t>(end * columns), ring = static_cast<uint32_t>(next * columns);
  const auto touches_centre = [&](auto corner) { return *corner >= first && *corner < first + columns; };
  std::vector<uint32_t> kept;
  kept.reserve(mesh.indices.size());
  for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
    if (touches_centre(corner) || touches_centre(corner + 1) || touches_centre(corner + 2)) continue;
    kept.insert(kept.end(), corner, corner + 3);
  }
  mesh.indices = std::move(kept);
  for (uint32_t i = 1; i + 1 < columns; ++i) AddTriangle(mesh, ring, ring + i, ring + i + 1);
}

Mesh Revolve(const std::vector<ProfilePoint>& profile, Sweep sweep) {
  float widest = 0;
  for (const ProfilePoint& point : profile) widest = std::max(widest, point.position.x);
  const bool closed = sweep.arc >= 360;
  const int segments = std::max(2, static_cast<int>(std::lround(SidesFor(widest, sweep.sides) * sweep.arc / 360)));
  const int columns = closed ? segments : segments + 1;
  // A limb seen moving in few sides is as thick as its circle: its polygon has the circle's area, so that it neither
  // thins nor shrinks.
  const float fill = closed && seen_moving ? std::sqrt(2 * kPi / (segments * std::sin(2 * kPi / segments))) : 1.f;
  Mesh mesh;
  for (const auto& [position, normal] : profile) {
    for (int i = 0; i < columns; ++i) {
      const float angle = glm::radians(sweep.arc) * (static_cast<float>(i) / segments - 0.5f);
      const float x = std::sin(angle) * fill, z = std::cos(angle) * fill;
      AddVertex(mesh, {position.x * x, position.y, position.x * z}, {normal.x * x, normal.y, normal.x * z});
    }
  }
  StitchRows(mesh, columns, closed);
  if (closed) {
    FlattenEnd(mesh, profile, 0, 1, columns);
    FlattenEnd(mesh, profile, profile.size() - 1, profile.size() - 2, columns);
  }
  return mesh;
}

/// Angles are measured from straight up.
void AddArc(std::vector<ProfilePoint>& profile, Vec2 centre, float radius, float from, float to, int segments) {
  for (int i = 0; i <= segments; ++i) {
    const float angle = glm::mix(from, to, static_cast<float>(i) / segments);
    const Vec2 normal(std::sin(angle), std::cos(angle));
    profile.push_back({centre + normal * radius, normal});
  }
}

/// Ear clipping of an anticlockwise polygon.
std::vector<std::array<uint32_t, 3>> Triangulate(const std::vector<Vec2>& points) {
  std::vector<uint32_t> left(points.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<std::array<uint32_t, 3>> triangles;
  for (size_t i = 0, misses = 0; left.size() >= 3 && misses < left.size(); ++i) {
    i %= left.size();
    const uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
    const auto covers = [&](uint32_t p) {
      const auto inside = [&](uint32_t u, uint32_t v) {
        return Cross(points[v] - points[u], points[p] - points[u]) >= 0;
      };
      return p != a && p != b && p != c && inside(a, b) && inside(b, c) && inside(c, a);
    };
    if (Cross(points[b] - points[a], points[c] - points[b]) <= 0 || std::ranges::any_of(left, covers)) {
      ++misses;
      continue;
    }
    triangles.push_back({a, b, c});
    left.erase(left.begin() + i);
    misses = 0;
  }
  return triangles;
}

/// Leaves out, one at a time, the points of a profile that lie within the drawn gap of the line between their
/// neighbours, nearest first. A point given twice is a crease, and stays.
std::vector<Vec2> Simplified(std::span<const Vec2> profile) {
  std::vector<Vec2> kept(profile.begin(), profile.end());
  const float gap = drawn_gap / drawn_scale;
  while (kept.size() > 2) {
    size_t nearest = 0;
    float least = gap;
    for (size_t i = 1; i + 1 < kept.size(); ++i) {
      const Vec2 before = kept[i - 1], here = kept[i], after = kept[i + 1];
      const float span = glm::distance(before, after);
      if (glm::distance(before, here) < kTiny || glm::distance(here, after) < kTiny || span < kTiny) continue;
      const float off = std::abs(Cross(after - before, here - before)) / span;
      if (off < least) least = off, nearest = i;
    }
    if (nearest == 0) break;
    kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(nearest));
  }
  return kept;
}

/// While one lives, features drawn flat on a face keep their outline within a pixel, as they would on a prop.
class FlatFeature {
 public:
  FlatFeature()
      : outer_gap_(std::exchange(drawn_gap, std::min(drawn_gap, kPixel))),
        outer_moving_(std::exchange(seen_moving, false)) {}
  ~FlatFeature() {
    drawn_gap = outer_gap_;
    seen_moving = outer_moving_;
  }
  FlatFeature(const FlatFeature&) = delete;
  FlatFeature& operator=(const FlatFeature&) = delete;

 private:
  float outer_gap_;
  bool outer_moving_;
};

Mesh SharpBox(Vec3 half) {
  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis) {
    for (const float side : {-1.f, 1.f}) {
      const auto first = static_cast<uint32_t>(mesh.vertices.size());
      Vec3 normal(0);
      normal[axis] = side;
      for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
        Vec3 position = normal;
        position[(axis + 1) % 3] = corner.x;
        position[(axis + 2) % 3] = corner.y;
        AddVertex(mesh, position * half, normal);
      }
      AddTriangle(mesh, first, first + 1, first + 2);
      AddTriangle(mesh, first, first + 2, first + 3);
    }
  }
  return mesh;
}

}  // namespace

Mesh Box(Vec3 size, float round) {
  const Vec3 half = size / 2.f;
  if (round <= 0 || RoundingUnseen(round)) return SharpBox(half);
  // A sphere cut into eighths, which are pulled apart to the corners. A thin slab keeps its corners round in plan.
  const bool chamfer_seen_round =
      side_share < 1 && !keeps_corners && round * drawn_scale * (1 - std::cos(kPi / 4)) <= kChamferGap;
  const int segments = round > kLargeRounding && !chamfer_seen_round ? 2 : 1;
  const Vec3 radii = glm::min(Vec3(round), half);
  const float step = kPi / 2 / segments;
  Mesh mesh;
  for (int ring = 0; ring < 2 * (segments + 1); ++ring) {
    const bool upper = ring <= segments;
    const float polar = step * (upper ? ring : ring - 1);
    for (int quarter = 0; quarter < 4; ++quarter) {
      const Vec3 corner(quarter < 2 ? 1 : -1, upper ? 1 : -1, quarter == 0 || quarter == 3 ? 1 : -1);
      for (int i = 0; i <= segments; ++i) {
        const float around = step * (quarter * segments + i);
        const Vec3 normal(std::sin(polar) * std::sin(around), std::cos(polar), std::sin(polar) * std::cos(around));
        AddVertex(mesh, corner * (half - radii) + normal * radii, normal);
      }
    }
  }
  const uint32_t per_corner = segments + 1, columns = 4 * per_corner;
  StitchRows(mesh, columns, true);
  for (const uint32_t lid : {0u, static_cast<uint32_t>(mesh.vertices.size()) - columns}) {
    AddTriangle(mesh, lid, lid + per_corner, lid + 2 * per_corner);
    AddTriangle(mesh, lid, lid + 2 * per_corner, lid + 3 * per_corner);
  }
  return mesh;
}

Mesh Sphere(Vec3 radii, Sweep sweep, Vec2 cut) {
  const float radius = std::max({radii.x, radii.y, radii.z});
  const int full_sides = FullSidesFor(radius, sweep.sides);
  sweep.sides = SidesFor(radius, sweep.sides);
  // Drawn in fewer sides, a sphere steps from pole to pole about as it steps around, in an even number of rings so
  // that one of them lies on its waist, where it is widest.
  const int half_turn = sweep.sides < full_sides ? (sweep.sides / 2 + 1) / 2 * 2 : sweep.sides / 2 + 1;
  const int rings = std::max(2, static_cast<int>(std::lround(half_turn * (cut.y - cut.x) / 180)));
  std::vector<ProfilePoint> profile;
  AddArc(profile, {0, 0}, 1, glm::radians(cut.x), glm::radians(cut.y), rings);
  Mat4 stretch(1);
  for (int axis = 0; axis < 3; ++axis) stretch[axis][axis] = radii[axis];
  Mesh mesh;
  mesh.Append(Revolve(profile, sweep), stretch);
  return mesh;
}

Mesh Capsule(float radius, float height, Sweep sweep) {
  const int rings = std::max(2, SidesFor(radius, sweep.sides) / 4);
  const float shaft = std::max(height / 2 - radius, 0.f);
  std::vector<ProfilePoint> profile;
  AddArc(profile, {0, shaft}, radius, 0, kPi / 2, rings);
  AddArc(profile, {0, -shaft}, radius, kPi / 2, kPi, rings);
  return Revolve(profile, sweep);
}

Mesh Cone(float bottom_radius, float top_radius, float height, float round, Sweep sweep) {
  if (RoundingUnseen(round)) round = 0;
  const Vec2 foot(bottom_radius, -height / 2), rim(top_radius, height / 2);
  round = std::min(round, height / 2);
  const Vec2 wall = EdgeNormal(foot, rim), rise = Unit(rim - foot) * round;
  const Vec2 down(0, -1), up(0, 1);
  return Revolve({{{0, foot.y}, down},
                  {{std::max(foot.x - round, 0.f), foot.y}, down},
                  {foot + rise, wall},
                  {rim - rise, wall},
                  {{std::max(rim.x - round, 0.f), rim.y}, up},
                  {{0, rim.y}, up}},
                 sweep);
}

Mesh Torus(float radius, float tube_radius, Sweep sweep) {
  constexpr float kThinTube = 0.03f;
  std::vector<ProfilePoint> profile;
  AddArc(profile, {radius, 0}, tube_radius, 0, 2 * kPi, tube_radius < kThinTube ? 4 : SidesFor(tube_radius));
  return Revolve(profile, sweep);
}

Mesh Disc(float radius, Sweep sweep) {
  const FlatFeature feature;
  return Revolve({{{0, 0}, {0, 1}}, {{radius, 0}, {0, 1}}}, sweep);
}

Mesh Quad(Vec2 size) {
  Mesh mesh;
  for (const float z : {-size.y / 2, size.y / 2}) {
    for (const float x : {-size.x / 2, size.x / 2}) AddVertex(mesh, {x, 0, z}, {0, 1, 0});
  }
  StitchRows(mesh, 2, false);
  return mesh;
}

Mesh Lathe(std::span<const Vec2> given, Sweep sweep) {
  const std::vector<Vec2> simplified = seen_moving ? Simplified(given) : std::vector<Vec2>(given.begin(), given.end());
  const std::span<const Vec2> profile(simplified);
  std::vector<ProfilePoint> points;
  for (size_t i = 0; i < profile.size(); ++i) {
    const Vec2 here = profile[i], before = profile[i ? i - 1 : i], after = profile[std::min(i + 1, profile.size() - 1)];
    Vec2 normal = Unit(EdgeNormal(before, here) + EdgeNormal(here, after));
    if (here.x < kTiny) normal = {0, normal.y < 0 ? -1 : 1};
    points.push_back({here, normal});
  }
  return Revolve(points, sweep);
}

Mesh Extrude(std::span<const Vec2> outline, float depth, float round) {
  std::vector<Vec2> points(outline.begin(), outline.end());
  const auto count = static_cast<uint32_t>(points.size());
  float area = 0;
  for (uint32_t i = 0; i < count; ++i) area += Cross(points[i], points[(i + 1) % count]);
  if (area < 0) std::ranges::reverse(points);

  Mesh mesh;
  const auto add_ring = [&](float z, float inset, bool is_face) {
    constexpr float kLongestMitre = 2;
    for (uint32_t i = 0; i < count; ++i) {
      const Vec2 edge = EdgeNormal(points[i], points[(i + 1) % count]);
      const Vec2 out = Unit(EdgeNormal(points[(i + count - 1) % count], points[i]) + edge);
      const Vec2 position = points[i] - out * inset / std::max(glm::dot(out, edge), 1 / kLongestMitre);
      AddVertex(mesh, Vec3(position, z), is_face ? Vec3(0, 0, z < 0 ? -1 : 1) : Vec3(out, 0));
    }
  };
  const float half = depth / 2;
  round = std::min(round, half);
  add_ring(half, round, true);
  if (depth > 0) {
    add_ring(half - round, 0, false);
    add_ring(round - half, 0, false);
    add_ring(-half, round, true);
    StitchRows(mesh, count, true);
  }
  for (const auto [a, b, c] : Triangulate(points)) {
    AddTriangle(mesh, a, b, c);
    if (depth > 0) AddTriangle(mesh, a + 3 * count, b + 3 * count, c + 3 * count);
  }
  return mesh;
}

Mesh Tube(std::span<const Vec3> path, float radius, int sides) {
  sides = SidesFor(radius, sides);
  Mesh mesh;
  Vec3 across(0);
  for (size_t i = 0; i < path.size(); ++i) {
    const size_t last = path.size() - 1;
    const Vec3 along = Unit(Unit(path[i] - path[i ? i - 1 : i]) + Unit(path[std::min(i + 1, last)] - path[i]));
    // Carrying the frame along the path keeps the hose from twisting.
    if (i == 0) across = std::abs(along.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    across = Unit(across - along * glm::dot(across, along));
    const auto add_tip = [&](Vec3 out) {
      for (int side = 0; side < sides; ++side) AddVertex(mesh, path[i] + out * radius * 0.6f, out);
    };
    if (i == 0) add_tip(-along);
    for (int side = 0; side < sides; ++side) {
      const float angle = 2 * kPi * side / sides;
      const Vec3 normal = across * std::cos(angle) + glm::cross(along, across) * std::sin(angle);
      AddVertex(mesh, path[i] + normal * radius, normal);
    }
    if (i == last) add_tip(along);
  }
  StitchRows(mesh, sides, true);
  return mesh;
}

Mesh Faceted(const Mesh& smooth) {
  Mesh mesh;
  for (uint32_t i = 0; i < smooth.indices.size(); i += 3) {
    const auto corner = [&](uint32_t n) { return smooth.vertices[smooth.indices[i + n]].position; };
    const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
    for (uint32_t n = 0; n < 3; ++n) AddVertex(mesh, corner(n), normal);
    AddTriangle(mesh, i, i + 1, i + 2);
  }
  return mesh;
}

FewerSides::FewerSides(float share) : outer_(std::exchange(side_share, std::clamp(share, 0.f, 1.f) * side_share)) {}

FewerSides::~FewerSides() { side_share = outer_; }

SeenMoving::SeenMoving()
    : outer_gap_(std::exchange(drawn_gap, kMovingGap)),
      outer_on_purpose_(std::exchange(sides_on_purpose, false)),
      outer_moving_(std::exchange(seen_moving, true)) {}

SeenMoving::~SeenMoving() {
  drawn_gap = outer_gap_;
  sides_on_purpose = outer_on_purpose_;
  seen_moving = outer_moving_;
}

DrawnAt::DrawnAt(float scale, bool keep_corners)
    : outer_scale_(std::exchange(drawn_scale, scale)), outer_keeps_(std::exchange(keeps_corners, keep_corners)) {}

DrawnAt::~DrawnAt() {
  drawn_scale = outer_scale_;
  keeps_corners = outer_keeps_;
}

}  // namespace bedside::shapes

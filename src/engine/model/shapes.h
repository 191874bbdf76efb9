/// Builders of smooth white shapes, centred on the origin, with no more triangles than their size calls for.
#pragma once

#include <span>

#include "engine/model/mesh.h"

namespace bedside::shapes {

/// How a shape is swept about the Y axis.
struct Sweep {
  int sides = 0;    ///< Segments in a full turn; 0 picks them by size.
  float arc = 360;  ///< Degrees, centred on +Z.
};

/// `round` is the radius of the edges; 0 gives 12 sharp triangles.
Mesh Box(Vec3 size, float round);
/// `cut` keeps the band between two angles from the top pole, in degrees: {0, 90} is an open dome.
Mesh Sphere(Vec3 radii, Sweep sweep = {}, Vec2 cut = {0, 180});
/// `height` includes both caps.
Mesh Capsule(float radius, float height, Sweep sweep = {});
/// A cylinder when the radii are equal.
Mesh Cone(float bottom_radius, float top_radius, float height, float round, Sweep sweep = {});
/// Lies flat.
Mesh Torus(float radius, float tube_radius, Sweep sweep = {});
/// One face, looking up.
Mesh Disc(float radius, Sweep sweep = {});
Mesh Quad(Vec2 size);
/// `profile` is (radius, height) from the bottom up. A point given twice is a crease.
Mesh Lathe(std::span<const Vec2> profile, Sweep sweep = {});
/// `outline` is a simple polygon in XY, `depth` runs along Z. Depth 0 gives one face, looking along +Z.
Mesh Extrude(std::span<const Vec2> outline, float depth, float round);
/// A hose through the points.
Mesh Tube(std::span<const Vec3> path, float radius, int sides = 0);

/// The same triangles with flat shading, for what is cut rather than moulded.
Mesh Faceted(const Mesh& smooth);

/// While one lives, on its thread, whatever is round turns in fewer sides: `share` of those it would have, but never
/// fewer than a shape of eight or fewer sides has; and what is small, no more than the screen shows of its curve at the
/// camera's distance, though never fewer than six, so that what is cut to a polygon keeps its corners. The edge of a
/// box or a cylinder that is rounded by less than a pixel at that distance is drawn sharp, and a box's edge that one
/// chamfer stands for within about a pixel takes one.
class FewerSides {
 public:
  explicit FewerSides(float share);
  ~FewerSides();
  FewerSides(const FewerSides&) = delete;
  FewerSides& operator=(const FewerSides&) = delete;

 private:
  float outer_;
};

/// While one lives, on its thread, what FewerSides draws may stray from its curves by up to two pixels, and what is
/// asked for in eight or fewer sides is round too, not a polygon on purpose: for people, who are seen moving and
/// small, their heads and limbs swept in as many sides as the camera shows, down to four, each as thick as its circle,
/// and their profiles without the points that the camera cannot tell from a straight line. Flat features, such as
/// eyes, keep their outline within a pixel.
class SeenMoving {
 public:
  SeenMoving();
  ~SeenMoving();
  SeenMoving(const SeenMoving&) = delete;
  SeenMoving& operator=(const SeenMoving&) = delete;

 private:
  float outer_gap_;
  bool outer_on_purpose_;
  bool outer_moving_;
};

/// While one lives, on its thread, the shapes built are placed at `scale` times their size, which is what FewerSides
/// judges them by; `keep_corners` keeps every side of what is cut rather than moulded.
class DrawnAt {
 public:
  explicit DrawnAt(float scale, bool keep_corners = false);
  ~DrawnAt();
  DrawnAt(const DrawnAt&) = delete;
  DrawnAt& operator=(const DrawnAt&) = delete;

 private:
  float outer_scale_;
  bool outer_keeps_;
};

}  // namespace bedside::shapes

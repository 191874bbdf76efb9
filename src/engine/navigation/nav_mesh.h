/// Where people can walk, and the ways from place to place. A scene's own is `Navigation::Mesh()`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/navigation/footprint.h"

namespace bedside {

class NavTiles;

struct NavPath {
  float Length() const;

  std::vector<Vec3> corners;  ///< At floor height, the start first.
  bool complete = false;      ///< Otherwise it ends as near to the goal as one can get.
};

/// Queries ignore the height of the points that they are given. With no floor at all, everything is open ground.
class NavMesh {
 public:
  /// How far off the mesh a path may begin or end, in metres.
  static constexpr float kReach = 2;

  explicit NavMesh(NavLayout layout = {});
  ~NavMesh();

  /// Cuts a hole, and gives the id by which to close it again.
  int Carve(const Footprint& footprint);
  void Uncarve(int id);
  /// Changes with every hole.
  int Version() const { return version_; }
  /// What the mesh keeps its distance from.
  const std::vector<Footprint>& Walls() const;
  std::vector<Footprint> Holes() const;

  /// Ends that are off the mesh (beside a wall, in a chair, under a parked stretcher) are joined to it by a straight
  /// stretch that crosses no wall and no obstacle but the one that they are in.
  NavPath FindPath(Vec3 from, Vec3 to);
  /// How many paths have been searched for, to see what the walkers cost.
  int Searches() const { return searches_; }
  /// Whether someone who keeps to the mesh can get from `from` to within `tolerance` of `to`.
  bool CanReach(Vec3 from, Vec3 to, float tolerance);
  /// The nearest point of the mesh within `max_distance`, whatever lies between.
  std::optional<Vec3> Sample(Vec3 point, float max_distance);
  /// Where to put someone who stands at `point`: on the mesh, on this side of every wall, and not in a pocket.
  Vec3 Snap(Vec3 point);
  /// Moves over the mesh, sliding along its edge. A start that is off the mesh is snapped first.
  Vec3 Slide(Vec3 from, Vec3 offset);
  /// The same from a start on the mesh, with one look for it; none for a start off the mesh. `last_polygon`, when
  /// given, is where the start was found the time before, kept for the next time, which then finds it quicker.
  std::optional<Vec3> SlideFromMesh(Vec3 from, Vec3 offset, uint64_t* last_polygon = nullptr);
  /// The point at floor height; where there is no floor it keeps its own.
  Vec3 OnFloor(Vec3 point) const;

 private:
  struct Entrance;
  enum class Heed { WallsAndHoles, WallsOnly };

  /// The best way onto each island of the mesh from a point, nearest first.
  std::vector<Entrance> FindEntrances(Vec2 point, float reach, Heed heed = Heed::WallsAndHoles);
  bool IsClear(Vec2 from, Vec2 to, const std::vector<Footprint>& blockers) const;
  std::vector<Footprint> BlockersAround(Vec2 point, float reach, Heed heed = Heed::WallsAndHoles) const;
  Vec3 Lift(Vec2 point, float fallback_height) const { return OnFloor({point.x, fallback_height, point.y}); }

  std::unique_ptr<NavTiles> tiles_;
  int version_ = 0, searches_ = 0;
};

}  // namespace bedside

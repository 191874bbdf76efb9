/// Walks its object over the navigation mesh.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/navigation/crowd.h"
#include "engine/navigation/nav_mesh.h"

namespace bedside {

/// An agent brakes to rest exactly on its destination, at floor height, even when that is a little off the mesh, and
/// neither turns nor gets pushed while it rests. Agents step around each other where there is room and through each
/// other where there is none: nobody is ever held up. With no way through, one waits as near as it can get, and goes on
/// when a way opens.
///
/// An agent whose speed is 0 is steered by hand with `Move`, and holds its path without following it.
/// A disabled agent leaves its object alone; enabling snaps it to the mesh.
class NavAgent final : public Component {
 public:
  float speed = 2;              ///< Metres a second.
  float acceleration = 12;      ///< Metres a second squared, for braking too.
  float angular_speed = 540;    ///< Degrees a second.
  float radius = 0.3f;          ///< The room that other agents try to leave it.
  float stopping_distance = 0;  ///< It rests this far short of its destination.
  /// For one who follows somebody: a destination that has moved less than this many metres from where the path was
  /// last searched for keeps the path, with only its last stretch turned to the new end. 0 searches on every move.
  float replan_distance = 0;

  /// Does nothing while disabled, and costs nothing when the destination is the same as before.
  void SetDestination(Vec3 destination);
  /// Kept after arrival.
  const std::optional<Vec3>& Destination() const { return destination_; }
  /// Forgets the destination and stands still.
  void ResetPath();
  /// From SetDestination until the agent has arrived.
  bool HasPath() const { return has_path_; }
  /// What is left of the path, beginning where the agent stands; no corners without one.
  NavPath Path();

  /// Halts, keeping the path. Halting and resuming within one frame changes nothing.
  void SetStopped(bool stopped) { stopped_ = stopped; }
  bool IsStopped() const { return stopped_; }
  /// Of the last frame's walk along the path, or of the moves by hand.
  Vec3 Velocity() const { return velocity_; }

  /// Moves by hand, sliding along the mesh's edge, and at nearly the full length of the offset unless it is pushed
  /// almost straight at the edge. It slides round other agents likewise where the mesh leaves room, and otherwise
  /// goes through them: they never hold it up.
  void Move(Vec3 offset);
  /// Jumps to a point, snapped to the mesh if the agent is enabled, and forgets the destination.
  void Warp(Vec3 position);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Navigation;

  Crowd::Member AsNeighbour() const;
  /// Takes in a change of the mesh; true if that took a search.
  bool CatchUpWith(NavMesh& mesh);
  void ForgetMesh() { mesh_version_ = -1; }
  /// `crowd[self]` is this agent.
  void Advance(NavMesh& mesh, const Crowd& crowd, size_t self, float seconds);

  Vec3 RoundOthers(NavMesh& mesh, Vec3 from, Vec3 to) const;
  /// Where a push turned a little to one side would take it without touching anything, if there is such a side.
  static std::optional<Vec3> WayRound(NavMesh& mesh, Vec3 from, Vec3 offset);
  /// A step aside toward the near end of what he is pushed head on into, when that end is close beside him.
  static std::optional<Vec3> OffTheEnd(NavMesh& mesh, Vec3 from, Vec3 offset);
  /// A step back along the face that he is pushed mostly into, against its slide, toward an end close behind him that
  /// opens straight in; none where there is no such end.
  static std::optional<Vec3> RoundTheEndBehind(NavMesh& mesh, Vec3 from, Vec3 offset, Vec3 slid_to);
  /// Whether pushing on the same way from a spot soon leaves him stuck.
  static bool HeldAhead(NavMesh& mesh, Vec3 at, Vec3 offset);
  /// How far he can go both ways along `across` from a spot before he touches anything, each way up to a probe's
  /// length.
  static float RoomAcross(NavMesh& mesh, Vec3 at, Vec3 across);
  /// Whether a spot is in a dead end barely wider than he is, pushed this way.
  static bool InPocket(NavMesh& mesh, Vec3 at, Vec3 offset);
  /// The step as long as the given one nearest the push, turned the way he leans, that keeps him out of a pocket; none
  /// where every way is into one, when he goes on as he would.
  std::optional<Vec3> KeepOutOfPocket(NavMesh& mesh, Vec3 from, Vec3 offset, Vec3 step) const;
  /// The way across the push that the first thing ahead slides him, pushed straight on from a spot.
  static Vec3 SlideAtTheBack(NavMesh& mesh, Vec3 at, Vec3 push);
  void SeekRefuge(NavMesh& mesh);
  void Plan(NavMesh& mesh);
  /// Turns the path's last stretch to a destination near the searched one; false when that takes a search.
  bool MoveEnd(Vec3 destination);
  void Walk(NavMesh& mesh, const Crowd& crowd, size_t self, float seconds);
  void AdvanceLead(float seconds);
  void Sidestep(NavMesh& mesh, const Crowd& crowd, size_t self, float seconds);
  Vec2 UrgeToSidestep(const Crowd& crowd, size_t self) const;
  void TurnTowards(Vec3 direction, float seconds);
  void Place(Vec3 position);
  bool WasMovedByOthers() const;
  float RestingDistance() const { return path_.complete ? stopping_distance : 0; }
  float DistanceToGo() const { return std::max(remaining_ - RestingDistance(), 0.f); }

  std::optional<Vec3> destination_;
  Vec3 searched_for_{0};  ///< The destination of the last search.
  bool has_path_ = false, needs_plan_ = false, stopped_ = false;
  int mesh_version_ = -1;
  Vec3 placed_{0}, velocity_{0};
  Vec3 moved_by_hand_{0};  ///< Since the last frame.
  /// His last step by hand while he ran along the face of something, and where it ended; none once he is elsewhere.
  Vec3 run_{0}, run_end_{0};
  /// The run is along the mouth of a pocket that he was kept out of.
  bool along_mouth_ = false;
  std::optional<Vec3> refuge_;  ///< Where it is gliding to, out of an obstacle that appeared on it.

  // The lead is a point that runs along the path, which nothing can slow. The body keeps beside it, or lets others by
  // a little behind it: that is the sidestep.
  NavPath path_;
  size_t next_corner_ = 0;
  Vec3 lead_{0}, heading_{0, 0, 1}, sidestep_{0};
  Vec2 swerve_{0};             ///< To the right, and back.
  uint64_t lead_polygon_ = 0;  ///< Where the mesh last found the lead.
  float pace_ = 0, remaining_ = 0;
};

}  // namespace bedside

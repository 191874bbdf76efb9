/// Path following that always arrives: avoidance only ever moves an agent sideways, and fades out near the goal.
#include "engine/navigation/nav_agent.h"

#include "engine/core/object.h"
#include "engine/navigation/navigation.h"

namespace bedside {
namespace {

constexpr float kSamePoint = 1e-4f;
/// Shorter walks are made without turning, so that a facing set by hand survives the last small correction.
constexpr float kShortestTurningWalk = 0.02f;
constexpr float kPushOutSpeed = 6;
/// A held path is searched again when its agent has been moved this far.
constexpr float kHeldPathSlack = 0.15f;
/// One moved by hand against an edge at this slant or more, as the sine of the angle off head on, runs along it at
/// full length; at less, he is slowed in proportion, down to standing still when pushed straight at it.
constexpr float kFullSlideSlant = 0.5f;
/// One held up by the end of a wall, a door frame or a corner of furniture goes round it: the nearest way within this
/// many degrees of the push that is clear of everything is taken. A flat wall offers no such way, so he still stops
/// when pushed straight at one.
constexpr float kWidestTurnRound = 60;
constexpr float kTurnRoundStep = 10;
/// Pushed head on into the end of something, a chair at a door frame or the head of a bed, with no more than this many
/// metres of it across his way, he steps aside off its end at his pace and goes on: the thumb that aims just past an
/// end means him to pass it. Further in, he is up against its face and stops.
constexpr float kWidestEndStep = 0.45f;
constexpr float kEndStepProbe = 0.05f;
/// Head on is this close, as the share of the push that sliding keeps; at more of a slant he runs along the face.
constexpr float kHeadOn = 0.2f;
/// Pushed mostly into a face, keeping less than this share of the push, with a doorway or the end of the face about his
/// width back along it from his middle, he goes round that end and through: the thumb that pushes up beside an opening
/// means him to go in, not to slide off along the wall. At more of a slant, or further along, he runs along the face.
/// The turn in is the step that his middle takes along the face to clear the end.
constexpr float kMostlyInto = 0.4f;
constexpr float kWidestTurnIn = 0.9f;
/// Past the end, this much of the way ahead is open.
constexpr float kPastTheEnd = 0.35f;
/// Running along a face, he keeps to it past a notch in it that would turn him off his line, more than this many
/// degrees, and hold him fast within this far ahead, as between two chairs of a row a gap about as wide as he is.
constexpr float kNotchTurnDegrees = 10;
constexpr float kNotchLookAhead = 0.7f;
constexpr float kLookAheadStep = 0.05f;
/// Enough of a push to follow a slide along a face at as little as a tenth of its length to the end of the look ahead.
constexpr int kMostLookAheadSteps = 160;
/// A pocket, as between two chairs set against a wall, is where he has less than this many metres of room across his
/// push, all told, before he would touch either side, and pushing on soon holds him, or holds him at the end of a way
/// that stays that narrow further in, as between chairs that stand out from the wall. He keeps to its mouth, as if the
/// furniture were closed there. The way is that narrow for at least this far back from where he is held: more than
/// half its width, so that the tip of a corner, which narrows to nothing, is no pocket.
constexpr float kPocketWidth = 0.5f, kPocketProbe = 0.5f;
constexpr float kShallowestPocket = 0.3f;
constexpr float kDeepestPocket = 2;
/// Halvings of the probe that find where it first touches something.
constexpr int kProbeHalvings = 5;
constexpr float kPocketTurnStep = 10;
/// Along a pocket's mouth he runs on round the end of its side, where the push would slide him back in, while his run
/// is no more than this many degrees back from across the push.
constexpr float kMostBackAlongMouth = 45;
constexpr float kWidestPocketTurn = 135;
/// A step that keeps less than this share of the push is held.
constexpr float kHeld = 0.05f;

constexpr float kLongestLag = 0.1f;
constexpr float kLookAheadSeconds = 1.2f;
/// Metres, for rounding, on a reach worked out from the crowd's fastest and widest.
constexpr float kReachAllowance = 0.1f;
constexpr float kSwerveSeconds = 0.25f;
constexpr float kPersonalSpace = 0.45f;
/// Metres, far more than the rounding of any sum of positions on a floor.
constexpr float kRoundingSlack = 1e-3f;
constexpr float kWidestSidestep = 0.75f;
/// The sidestep is at most this share of the way to the goal, and narrows likewise before a corner.
constexpr float kSidestepTaper = 0.6f;
// As shares of the walking pace.
constexpr float kSidestepGain = 2.f;
constexpr float kFastestSidestep = 0.6f;
constexpr float kFastestHangingBack = 0.8f;
constexpr float kCatchUpPace = 1.25f;
/// The share of the sidestep that is given up for each metre walked.
constexpr float kReturnPerMetre = 0.45f;

Vec3 RightOf(Vec3 heading) { return {heading.z, 0, -heading.x}; }

Vec3 Limited(Vec3 vector, float length) { return MoveTowards(Vec3(0), vector, length); }

}  // namespace

void NavAgent::OnEnable() {
  PerApp<Navigation>().agents_.push_back(this);
  stopped_ = false;
  Warp(object().Position());
}

void NavAgent::OnDisable() {
  std::erase(PerApp<Navigation>().agents_, this);
  ResetPath();
}

void NavAgent::SetDestination(Vec3 destination) {
  if (!IsActiveAndEnabled()) return;
  if (destination_ && Distance(*destination_, destination) < kSamePoint && !WasMovedByOthers()) return;
  if (MoveEnd(destination)) return;
  destination_ = destination;
  has_path_ = needs_plan_ = true;
}

bool NavAgent::MoveEnd(Vec3 destination) {
  if (!destination_ || !has_path_ || needs_plan_ || speed <= 0 || !path_.complete || WasMovedByOthers()) return false;
  if (Distance(Flat(searched_for_), Flat(destination)) >= replan_distance) return false;
  // The lead has to be still on its way to the end, so that the stretch it walks is the one that turns.
  if (path_.corners.size() < 2 || next_corner_ >= path_.corners.size()) return false;
  const size_t last = path_.corners.size() - 1;
  Vec3& end = path_.corners[last];
  const Vec3 from = next_corner_ == last ? lead_ : Flat(path_.corners[last - 1]);
  const Vec3 moved = Navigation::Mesh().OnFloor(destination);
  remaining_ = std::max(remaining_ + Distance(from, Flat(moved)) - Distance(from, Flat(end)), 0.f);
  end = moved;
  destination_ = destination;
  return true;
}

void NavAgent::ResetPath() {
  destination_.reset();
  has_path_ = needs_plan_ = false;
  pace_ = 0;
  velocity_ = Vec3(0);
}

NavPath NavAgent::Path() {
  if (!has_path_) return {};
  const Vec3 position = object().Position();
  if (needs_plan_ && speed > 0) Plan(Navigation::Mesh());
  if (speed <= 0 && (needs_plan_ || Distance(Flat(position), lead_) > kHeldPathSlack)) Plan(Navigation::Mesh());
  NavPath rest{{position}, path_.complete};
  rest.corners.insert(rest.corners.end(), path_.corners.begin() + next_corner_, path_.corners.end());
  return rest;
}

void NavAgent::Move(Vec3 offset) {
  if (!IsActiveAndEnabled()) return;
  if (WasMovedByOthers()) refuge_.reset();
  if (refuge_) return;
  NavMesh& mesh = Navigation::Mesh();
  const Vec3 from = object().Position();
  const std::optional<Vec3> slid_to = mesh.SlideFromMesh(from, offset);
  if (!slid_to) return SeekRefuge(mesh);
  Vec3 to = *slid_to;
  // Sliding keeps only the part of the push along the edge, which at a slant is too little: he would seem stuck.
  const float wanted = glm::length(Flat(offset)), slid = glm::length(Flat(to - from));
  bool turns_in = false;
  if (slid < wanted * kFullSlideSlant) {
    if (const std::optional<Vec3> round = WayRound(mesh, from, offset)) {
      to = *round;
    } else if (const std::optional<Vec3> aside =
                   slid < wanted * kHeadOn ? OffTheEnd(mesh, from, offset) : std::nullopt) {
      to = *aside;
    } else if (slid < wanted * kMostlyInto) {
      if (const std::optional<Vec3> in = RoundTheEndBehind(mesh, from, offset, to)) {
        std::tie(to, turns_in) = std::pair(*in, true);
      }
    }
  }
  if (!turns_in && slid > kSamePoint && slid < wanted * (1 - kSamePoint) &&
      Distance(to, from) < wanted * (1 - kSamePoint)) {
    const float along = wanted * std::min(slid / wanted / kFullSlideSlant, 1.f);
    if (along > slid) to = mesh.Slide(to, Flat(to - from) * ((along - slid) / slid));
  }
  if (Distance(from, run_end_) > kSamePoint) run_ = Vec3(0);
  bool keeps_to_face = false;
  if (const Vec3 step = Flat(to - from);
      glm::length(run_) > kSamePoint && glm::length(step) > kSamePoint &&
      glm::dot(Normalized(step), Normalized(run_)) < std::cos(glm::radians(kNotchTurnDegrees)) &&
      HeldAhead(mesh, to, offset)) {
    const Vec3 along = mesh.Slide(from, run_);
    if (Distance(Flat(along), Flat(from + run_)) < glm::length(run_) * kHeld && !HeldAhead(mesh, along, run_)) {
      to = along;
      keeps_to_face = true;
    }
  }
  bool kept_out = false;
  if (along_mouth_ && glm::length(run_) > kSamePoint &&
      glm::dot(Normalized(run_), Normalized(Flat(offset))) > -std::cos(glm::radians(kMostBackAlongMouth))) {
    // Running along a pocket's mouth he keeps on round the end of what bounds it, where the push would turn him back
    // in.
    if (const Vec3 step = Flat(to - from); glm::dot(step, run_) < 0) {
      const Vec3 along = mesh.Slide(from, Normalized(run_) * glm::length(step));
      if (glm::length(Flat(along - from)) > glm::length(step) * kFullSlideSlant) {
        to = along;
        kept_out = true;
      }
    }
  }
  if (const Vec3 step = Flat(to - from); !kept_out && glm::length(step) > kSamePoint && InPocket(mesh, to, offset)) {
    if (const std::optional<Vec3> out = KeepOutOfPocket(mesh, from, offset, step))
      std::tie(to, kept_out) = std::pair(*out, true);
  }
  along_mouth_ = kept_out;
  Place(RoundOthers(mesh, from, to));
  moved_by_hand_ += placed_ - from;
  // Kept out of a pocket, he runs along its mouth as along a face, and leans on that way.
  const bool against_face = slid < wanted * (1 - kSamePoint) || keeps_to_face || kept_out;
  run_ = against_face ? Flat(placed_ - from) : Vec3(0);
  run_end_ = placed_;
  if (destination_ && speed > 0) has_path_ = needs_plan_ = true;
}

Vec3 NavAgent::RoundOthers(NavMesh& mesh, Vec3 from, Vec3 to) const {
  const Vec3 move = Flat(to - from);
  const float length = glm::length(move);
  if (length < kSamePoint) return to;
  // The one whose edge he would cross soonest, among those on their way somewhere. One who stands still is where his
  // work is, often on the very pad that the doctor wants too: him the doctor still walks through.
  const NavAgent* nearest = nullptr;
  float nearestDistance = 0;
  for (const NavAgent* other : Navigation::Agents()) {
    if (other == this || other->radius <= 0 || !other->HasPath() || other->speed <= 0) continue;
    const Vec3 at = Flat(other->object().Position());
    const float room = radius + other->radius, distance = Distance(Flat(to), at);
    if (distance >= room || distance >= Distance(Flat(from), at)) continue;
    if (!nearest || distance < nearestDistance) std::tie(nearest, nearestDistance) = std::pair(other, distance);
  }
  if (!nearest) return to;
  const Vec3 away = Flat(from) - Flat(nearest->object().Position());
  if (glm::length(away) < kSamePoint) return to;
  // Round the side that the push leans to, or the right when it is head on, at its full length, as along a wall.
  const Vec3 normal = Normalized(away);
  Vec3 tangent = move - normal * std::min(glm::dot(move, normal), 0.f);
  if (glm::length(tangent) < length * kSamePoint * 100) tangent = RightOf(Normalized(move));
  const Vec3 round = mesh.Slide(from, Normalized(tangent) * length);
  return Distance(Flat(round), Flat(from)) > length * kFullSlideSlant ? round : to;
}

std::optional<Vec3> NavAgent::WayRound(NavMesh& mesh, Vec3 from, Vec3 offset) {
  const float wanted = glm::length(Flat(offset));
  for (float turn = kTurnRoundStep; turn <= kWidestTurnRound; turn += kTurnRoundStep) {
    for (const float side : {1.f, -1.f}) {
      const Vec3 turned = Yaw(side * turn) * Flat(offset);
      const Vec3 to = mesh.Slide(from, turned);
      if (Distance(Flat(to), Flat(from + turned)) < wanted * kSamePoint * 100) return to;
    }
  }
  return std::nullopt;
}

std::optional<Vec3> NavAgent::OffTheEnd(NavMesh& mesh, Vec3 from, Vec3 offset) {
  const float wanted = glm::length(Flat(offset));
  if (wanted < kSamePoint) return std::nullopt;
  const Vec3 ahead = Flat(offset) / wanted, right = RightOf(ahead);
  // How far aside, on either side, a step ahead is clear; the way aside has to be clear too.
  const auto endAt = [&](float side) -> std::optional<float> {
    for (float aside = kEndStepProbe; aside <= kWidestEndStep + kSamePoint; aside += kEndStepProbe) {
      const Vec3 across = right * (side * aside);
      const Vec3 beside = mesh.Slide(from, across);
      if (Distance(Flat(beside), Flat(from + across)) > kEndStepProbe * 0.1f) return std::nullopt;
      const Vec3 on = mesh.Slide(beside, ahead * kPastTheEnd);
      if (Distance(Flat(on), Flat(beside + ahead * kPastTheEnd)) < kPastTheEnd * kSamePoint * 100) return aside;
    }
    return std::nullopt;
  };
  const std::optional<float> toRight = endAt(1), toLeft = endAt(-1);
  if (!toRight && !toLeft) return std::nullopt;
  const bool right_side = toRight && (!toLeft || *toRight <= *toLeft);
  const float aside = right_side ? *toRight : *toLeft;
  return mesh.Slide(from, right * ((right_side ? 1.f : -1.f) * std::min(wanted, aside)));
}

std::optional<Vec3> NavAgent::RoundTheEndBehind(NavMesh& mesh, Vec3 from, Vec3 offset, Vec3 slid_to) {
  const Vec3 push = Flat(offset), slide = Flat(slid_to - from);
  if (glm::length(slide) < kSamePoint || glm::length(push - slide) < kSamePoint) return std::nullopt;
  // Into the face, and back along it, against the way that it slides him.
  const Vec3 into = Normalized(push - slide), back = -Normalized(slide - into * glm::dot(slide, into));
  for (float aside = kEndStepProbe; aside <= kWidestTurnIn + kSamePoint; aside += kEndStepProbe) {
    const Vec3 beside = mesh.Slide(from, back * aside);
    if (Distance(Flat(beside), Flat(from + back * aside)) > kEndStepProbe * 0.1f) return std::nullopt;
    const Vec3 on = mesh.Slide(beside, into * kPastTheEnd);
    if (Distance(Flat(on), Flat(beside + into * kPastTheEnd)) < kPastTheEnd * kSamePoint * 100) {
      // A dead end past it is no way through.
      if (InPocket(mesh, on, offset)) return std::nullopt;
      return mesh.Slide(from, back * std::min(glm::length(push), aside));
    }
  }
  return std::nullopt;
}

bool NavAgent::HeldAhead(NavMesh& mesh, Vec3 at, Vec3 offset) {
  if (glm::length(Flat(offset)) < kSamePoint) return false;
  const Vec3 step = Normalized(Flat(offset)) * kLookAheadStep;
  // Once far enough off, or pushed long enough sliding slowly along a face, he is not held.
  const Vec3 start = Flat(at);
  for (int steps = 0; glm::length(Flat(at) - start) < kNotchLookAhead && steps < kMostLookAheadSteps; ++steps) {
    const Vec3 next = mesh.Slide(at, step);
    if (glm::length(Flat(next - at)) < kLookAheadStep * kHeld) return true;
    at = next;
  }
  return false;
}

float NavAgent::RoomAcross(NavMesh& mesh, Vec3 at, Vec3 across) {
  // A probe that slides on along what it meets may slip back out through a pocket's mouth: only the way up to the
  // first touch counts.
  const auto clear = [&](Vec3 way) {
    const auto straight = [&](float length) {
      return Distance(Flat(mesh.Slide(at, way * length)), Flat(at + way * length)) < length * kSamePoint * 100;
    };
    if (straight(kPocketProbe)) return kPocketProbe;
    float open = 0, shut = kPocketProbe;
    for (int halving = 0; halving < kProbeHalvings; ++halving) {
      const float middle = (open + shut) / 2;
      (straight(middle) ? open : shut) = middle;
    }
    return open;
  };
  return clear(across) + clear(-across);
}

bool NavAgent::InPocket(NavMesh& mesh, Vec3 at, Vec3 offset) {
  if (glm::length(Flat(offset)) < kSamePoint) return false;
  const Vec3 push = Normalized(Flat(offset)), across = RightOf(push);
  if (RoomAcross(mesh, at, across) >= kPocketWidth) return false;
  // Pushed on, he is soon held where no way round is open either, or further on while the way stays narrow.
  const Vec3 step = push * kLookAheadStep, start = Flat(at);
  for (int steps = 0; steps < kMostLookAheadSteps; ++steps) {
    if (const float gone = glm::length(Flat(at) - start);
        gone >= kNotchLookAhead && (gone >= kDeepestPocket || RoomAcross(mesh, at, across) >= kPocketWidth)) {
      return false;
    }
    Vec3 next = mesh.Slide(at, step);
    if (glm::length(Flat(next - at)) < kLookAheadStep * kHeld) {
      const std::optional<Vec3> round = WayRound(mesh, at, step);
      if (!round) return RoomAcross(mesh, mesh.Slide(at, -push * kShallowestPocket), across) < kPocketWidth;
      next = *round;
    }
    at = next;
  }
  return false;
}

std::optional<Vec3> NavAgent::KeepOutOfPocket(NavMesh& mesh, Vec3 from, Vec3 offset, Vec3 step) const {
  // He turns the way that he leans: along the face that he runs by, or else the way that the pocket's far side would
  // slide him; the other way only if that is shut, and with no lean at all, whichever way is open sooner.
  const Vec3 push = Normalized(Flat(offset)), right = RightOf(push);
  float lean = glm::dot(run_, right);
  if (std::abs(lean) < kSamePoint) lean = glm::dot(SlideAtTheBack(mesh, from, push), right);
  const float length = glm::length(step);
  for (const bool leaning : {true, false}) {
    for (float turn = kPocketTurnStep; turn <= kWidestPocketTurn + kSamePoint; turn += kPocketTurnStep) {
      for (const float side : {1.f, -1.f}) {
        if (std::abs(lean) >= kSamePoint && (side * lean > 0) != leaning) continue;
        const Vec3 to = mesh.Slide(from, Yaw(side * turn) * push * length);
        if (glm::length(Flat(to - from)) > length * kFullSlideSlant && !InPocket(mesh, to, offset)) return to;
      }
    }
    if (std::abs(lean) < kSamePoint) break;
  }
  return std::nullopt;
}

Vec3 NavAgent::SlideAtTheBack(NavMesh& mesh, Vec3 at, Vec3 push) {
  const Vec3 step = push * kLookAheadStep;
  for (int steps = 0; steps < kMostLookAheadSteps; ++steps) {
    const Vec3 next = mesh.Slide(at, step);
    const Vec3 moved = Flat(next - at);
    if (glm::length(moved) < kLookAheadStep * (1 - kSamePoint * 100)) return moved - push * glm::dot(moved, push);
    at = next;
  }
  return Vec3(0);
}

void NavAgent::Warp(Vec3 position) {
  ResetPath();
  refuge_.reset();
  Place(IsActiveAndEnabled() ? Navigation::Mesh().Snap(position) : position);
}

void NavAgent::Place(Vec3 position) {
  object().SetPosition(position);
  placed_ = object().Position();
}

bool NavAgent::WasMovedByOthers() const { return Distance(object().Position(), placed_) > kSamePoint; }

Crowd::Member NavAgent::AsNeighbour() const { return {this, Ground(object().Position()), Ground(velocity_), radius}; }

bool NavAgent::CatchUpWith(NavMesh& mesh) {
  if (std::exchange(mesh_version_, mesh.Version()) == mesh.Version()) return false;
  needs_plan_ = has_path_;
  // One that was sent somewhere stays put, and finds its own way out when it next walks.
  if (destination_ && speed > 0) return has_path_;
  SeekRefuge(mesh);
  return refuge_.has_value();
}

void NavAgent::SeekRefuge(NavMesh& mesh) {
  placed_ = object().Position();
  refuge_ = mesh.Snap(placed_);
  if (Distance(*refuge_, placed_) < kSamePoint) refuge_.reset();
}

void NavAgent::Advance(NavMesh& mesh, const Crowd& crowd, size_t self, float seconds) {
  if (has_path_ && speed > 0 && !stopped_) return Walk(mesh, crowd, self, seconds);
  pace_ = 0;
  // One steered by hand shows the others how it goes, so that they can step out of its way in time.
  velocity_ = Flat(std::exchange(moved_by_hand_, Vec3(0))) / seconds;
  if (!refuge_) return;
  if (WasMovedByOthers()) return refuge_.reset();
  Place(MoveTowards(placed_, *refuge_, kPushOutSpeed * seconds));
  if (Distance(placed_, *refuge_) < kSamePoint) refuge_.reset();
}

void NavAgent::Plan(NavMesh& mesh) {
  placed_ = object().Position();
  path_ = mesh.FindPath(placed_, *destination_);
  searched_for_ = *destination_;
  next_corner_ = 1;
  lead_ = Flat(placed_);
  sidestep_ = Vec3(0);
  remaining_ = path_.Length();
  needs_plan_ = false;
}

void NavAgent::Walk(NavMesh& mesh, const Crowd& crowd, size_t self, float seconds) {
  refuge_.reset();
  if (needs_plan_ || WasMovedByOthers()) {
    Plan(mesh);
    mesh_version_ = mesh.Version();
  }
  const Vec3 from = Flat(placed_);
  // A body that fell behind would cut corners, so the lead waits for it.
  if (Distance(from, lead_ + sidestep_) <= kLongestLag) AdvanceLead(seconds);
  Sidestep(mesh, crowd, self, seconds);

  const Vec3 target = lead_ + sidestep_;
  const Vec3 to = MoveTowards(from, target, speed * kCatchUpPace * seconds);
  Place(mesh.OnFloor({to.x, placed_.y, to.z}));
  velocity_ = (to - from) / seconds;
  if (DistanceToGo() > kShortestTurningWalk) TurnTowards(to - from, seconds);

  if (DistanceToGo() > 0 || Distance(to, target) > kSamePoint) return;
  pace_ = 0;
  velocity_ = Vec3(0);
  has_path_ = !path_.complete;
  // From the end of a partial path there may be a gap to squeeze through that was out of reach before.
  needs_plan_ = has_path_ && path_.Length() > kShortestTurningWalk;
}

void NavAgent::AdvanceLead(float seconds) {
  const float to_go = DistanceToGo();
  pace_ = std::min({speed, pace_ + acceleration * seconds, std::sqrt(2 * acceleration * to_go)});
  float stride = std::min(pace_ * seconds, to_go);
  const bool arrives = stride == to_go;
  remaining_ = arrives ? std::min(remaining_, RestingDistance()) : remaining_ - stride;
  for (; next_corner_ < path_.corners.size(); ++next_corner_) {
    const Vec3 corner = Flat(path_.corners[next_corner_]);
    const float distance = Distance(lead_, corner);
    if (distance > kSamePoint) heading_ = (corner - lead_) / distance;
    if (stride < distance && remaining_ > 0) {
      lead_ += heading_ * stride;
      return;
    }
    lead_ = corner;
    stride -= distance;
  }
  remaining_ = 0;
}

void NavAgent::Sidestep(NavMesh& mesh, const Crowd& crowd, size_t self, float seconds) {
  float widest = std::min(kWidestSidestep, DistanceToGo() * kSidestepTaper);
  if (next_corner_ < path_.corners.size()) {
    widest = std::min(widest, radius + Distance(lead_, Flat(path_.corners[next_corner_])) * kSidestepTaper);
  }
  const Vec2 fastest(kFastestSidestep, kFastestHangingBack);
  const Vec2 urge = glm::clamp(UrgeToSidestep(crowd, self) * kSidestepGain, -fastest, fastest);
  swerve_ = Lerp(swerve_, urge, Clamp01(seconds / kSwerveSeconds));
  const Vec3 swerve = RightOf(heading_) * swerve_.x - heading_ * swerve_.y;
  sidestep_ += (swerve - sidestep_ * kReturnPerMetre) * std::min(pace_ * seconds, 1.f);
  sidestep_ = Limited(sidestep_, widest);
  if (glm::length(sidestep_) < kSamePoint) return;

  // It is shortened by as much as it reaches over the mesh's edge. Sliding instead would catch on door frames.
  const std::optional<Vec3> slid = mesh.SlideFromMesh(lead_, sidestep_, &lead_polygon_);
  const float overreach = slid ? Distance(Flat(*slid), lead_ + sidestep_) : widest;
  sidestep_ = MoveTowards(sidestep_, Vec3(0), overreach);
}

/// To the right, and back. Each steps away from where the other will be when they are nearest, and lets one who is
/// about to cross its way go by in front. Those who meet head on both keep right.
Vec2 NavAgent::UrgeToSidestep(const Crowd& crowd, size_t self) const {
  const Vec2 position = Ground(placed_), forward = Ground(heading_), right = Ground(RightOf(heading_));
  // Nobody further than this, plus his own stride over the look ahead, can come near enough within it.
  const float reach = radius + crowd.WidestRadius() + kPersonalSpace +
                      glm::length(forward) * pace_ * kLookAheadSeconds + kReachAllowance;
  Vec2 urge(0);
  for (const uint32_t index : crowd.Near(position, reach, kLookAheadSeconds)) {
    if (index == self) continue;
    const Crowd::Member& other = crowd[index];
    const bool other_is_older = index < self;
    const float room = radius + other.radius + kPersonalSpace;
    const Vec2 offset = other.position - position, closing = other.velocity - forward * pace_;
    if (glm::dot(offset, forward) < -room) continue;
    // One who is further off along either axis than the two can close on it within the look ahead stays out of the
    // room: most of those near enough to ask are, and the search for when they are nearest costs a division and a root.
    const Vec2 closable = glm::abs(closing) * kLookAheadSeconds + (room + kRoundingSlack);
    if (glm::any(glm::greaterThan(glm::abs(offset), closable))) continue;
    const float closing_speed = glm::dot(closing, closing);
    const float soonest =
        closing_speed > kSamePoint ? std::clamp(-glm::dot(offset, closing) / closing_speed, 0.f, kLookAheadSeconds) : 0;
    const Vec2 nearest = offset + closing * soonest;
    const float distance = glm::length(nearest);
    if (distance >= room) continue;
    const float aside = glm::dot(nearest, right), ahead = glm::dot(nearest, forward);
    // Two who walk in line the same way must choose opposite sides.
    const bool in_line = std::abs(aside) < kShortestTurningWalk;
    const bool same_way = glm::dot(other.velocity, forward) > 0;
    const bool to_the_right = in_line ? !same_way || other_is_older : aside < 0;
    urge.x += (to_the_right ? 1 : -1) * (1 - std::abs(aside) / room);
    if (ahead > 0 && distance > kSamePoint) urge.y += (1 - distance / room) * ahead / distance;
  }
  return urge;
}

void NavAgent::TurnTowards(Vec3 direction, float seconds) {
  if (direction == Vec3(0)) return;
  const Vec3 forward = object().Forward();
  const float yaw = glm::degrees(std::atan2(forward.x, forward.z));
  const float turn = DeltaAngle(yaw, glm::degrees(std::atan2(direction.x, direction.z)));
  object().SetRotation(Yaw(yaw + std::clamp(turn, -angular_speed * seconds, angular_speed * seconds)));
}

}  // namespace bedside

/*
 * Turns a floor's file into rooms, walls, doorways, grounds and dressing, and gathers at the same
 * time where people can walk. Walls are not listed in the file: each room records its edges as
 * joints on wall lines, each doorway adds a gap and two more joints, and the walls are then raised
 * between the joints wherever the two sides differ and no gap lies. Floors and obstacles collect
 * in one layout, which is baked once everything is in place.
 */
#include "world/floor/building.h"

#include <set>

#include "engine/core/content_path.h"
#include "engine/model/model.h"
#include "engine/navigation/navigation.h"
#include "world/building/outdoors.h"
#include "world/building/rooms.h"
#include "world/floor/floor.h"
#include "world/floor/room.h"

namespace bedside {
namespace {

constexpr float kNarrowestDoorway = 1.2f;
/// How far to look to either side of a wall for the room there.
constexpr float kProbe = 0.05f;

/// [west, south, east, north]
Plot ReadPlot(const ContentNode& node) {
  // An area with no width or no depth is refused too, so the code below can count on `min` being
  // less than `max` on both axes.
  const Vec4 edges = node.As<Vec4>();
  if (edges[0] >= edges[2] || edges[1] >= edges[3]) node.Fail("an area is [west, south, east, north]");
  return {{edges[0], edges[1]}, {edges[2], edges[3]}};
}

Color ReadColor(const ContentNode& node) {
  try {
    return PaletteColor(node.As<std::string>());
  } catch (const ContentError&) {
    // A ContentError passes through unchanged. Any other exception, as from the palette lookup, is
    // reported again below against this node, so that the message points to the file.
    throw;
  } catch (const std::exception& error) {
    node.Fail(error.what());
  }
}

/// A straight line on which walls stand. Axis 0 runs east, axis 1 north.
struct WallLine {
  int axis;
  float across;

  // Lets a line be the key of `joints_`. `across` is compared exactly, so two rooms share a wall
  // line only if the file gives both the same coordinate; 4 and 4.01 are two lines.
  auto operator<=>(const WallLine&) const = default;
  // `aside` steps off the line, to the north for axis 0 and to the east for axis 1. With `across`
  // 3, `At(5, 0.05)` is (5, 3.05) on axis 0 and (3.05, 5) on axis 1.
  Vec2 At(float along, float aside = 0) const {
    return axis == 0 ? Vec2(along, across + aside) : Vec2(across + aside, along);
  }
};

class Builder {
 public:
  // The order matters. Doorways and dressing look up the rooms they touch, walls need every gap to
  // be known, and the bake takes the layout that all the other steps fill. It moves that layout
  // away, so a Builder serves for one building.
  std::vector<Room*> Build(const ContentNode& file) {
    for (const ContentNode& line : file["rooms"].Items()) AddRoom(line);
    for (const ContentNode& line : file["doorways"].Items()) CutDoorway(line);
    for (const auto& [line, joints] : joints_) AddWalls(line, joints);
    for (const ContentNode& line : file["grounds"].Items()) AddGround(line);
    for (const ContentNode& line : file["dressing"].Items()) AddDressing(line);
    for (Room* room : rooms_) SetDimness(room->object(), room->IsLocked() ? 1 : 0);
    Navigation::Bake(std::move(layout_));
    return rooms_;
  }

 private:
  struct Gap {
    WallLine line;
    float from, to;
  };

  // Null means outdoors. `CutDoorway` and `WallHeightAt` compare its answers for the two sides of
  // a line, so null counts there as a place of its own.
  Room* RoomAt(Vec2 point) const {
    const auto found = std::ranges::find_if(rooms_, [&](const Room* room) { return room->Contains(OnMap(point)); });
    return found == rooms_.end() ? nullptr : *found;
  }

  void AddRoom(const ContentNode& line) {
    line.CheckKeys({"id", "area", "tiles", "locked"});
    const Plot plot = ReadPlot(line["area"]);
    for (const Room* other : rooms_) {
      // Rooms that only share an edge have an overlap of 0 and pass: for spans 0 to 4 and 4 to 9
      // it is min(4, 9) - max(0, 4) = 0.
      const Vec2 overlap = glm::min(plot.max, other->Area().max) - glm::max(plot.min, other->Area().min);
      if (overlap.x > 0 && overlap.y > 0) line["area"].Fail("this room overlaps \"" + other->Id() + "\"");
    }
    Object& object = root_.AddChild(line["id"].As<std::string>());
    rooms_.push_back(&object.Add<Room>(plot, line["locked"].Or(false)));
    AddTiledFloor(object, plot, ReadColor(line["tiles"]));
    layout_.floors.push_back({plot.min, plot.max});
    // Records the four edges. A room [0, 0, 4, 3] puts joints 0 and 4 on the axis 0 lines at 0 and
    // 3, and joints 0 and 3 on the axis 1 lines at 0 and 4. Neighbours add to the same sets, where
    // equal joints merge.
    for (const int axis : {0, 1}) {
      for (const Vec2 side : {plot.min, plot.max})
        joints_[{axis, side[1 - axis]}].insert({plot.min[axis], plot.max[axis]});
    }
  }

  void CutDoorway(const ContentNode& line) {
    line.CheckKeys({"at", "width"});
    const Vec2 at = line["at"].As<Vec2>();
    const float width = line["width"].As<float>();
    if (width < kNarrowestDoorway) line["width"].Fail("nobody fits through this doorway");
    // The file doesn't say which way a doorway's wall runs. The first axis whose two sides lie in
    // different rooms, or in a room and outdoors, is taken as the wall.
    for (const int axis : {0, 1}) {
      const WallLine wall{axis, at[1 - axis]};
      Room* const sides[] = {RoomAt(wall.At(at[axis], -kProbe)), RoomAt(wall.At(at[axis], kProbe))};
      if (sides[0] == sides[1]) continue;
      // The reference into `gaps_` holds until the return below, since nothing else is added to
      // the vector before then.
      const Gap& gap = gaps_.emplace_back(Gap{wall, at[axis] - width / 2, at[axis] + width / 2});
      // The gap's ends must be joints too. Walls are judged by the middle of each stretch between
      // joints, so without these a whole wall would be kept or dropped for one doorway.
      joints_[wall].insert({gap.from, gap.to});
      AddDoorway(root_, wall.At(gap.from), wall.At(gap.to), PaletteColor("steel"));
      return ShutIfLocked(gap, sides[0], sides[1]);
    }
    line["at"].Fail("a doorway must lie on a room's edge");
  }

  void ShutIfLocked(const Gap& gap, Room* one, Room* other) {
    if (!(one && one->IsLocked()) && !(other && other->IsLocked())) return;
    Object& leaves = AddSlidingDoor(root_, gap.line.At(gap.from), gap.line.At(gap.to));
    const Plot plot = Thickened(gap.line, gap.from, gap.to);
    // One door and one obstacle serve both rooms. Each room's entry names the room on the other
    // side, which is null outdoors.
    Object& obstacle = Floor::Block(root_, plot.Size(), plot.Centre());
    obstacle.tag = Floor::kPassingTag;
    if (one) one->doors.push_back({&leaves, &obstacle, other});
    if (other) other->doors.push_back({&leaves, &obstacle, one});
  }

  static Plot Thickened(const WallLine& line, float from, float to) {
    // `from` must be less than `to`, or the plot would come out with its corners swapped.
    return {line.At(from, -kWallThickness / 2), line.At(to, kWallThickness / 2)};
  }

  /// 0 where there is no wall. Only a wall with nothing north of it may be tall.
  float WallHeightAt(const WallLine& line, float along) const {
    const Room* before = RoomAt(line.At(along, -kProbe));
    const Room* beyond = RoomAt(line.At(along, kProbe));
    // The ends of a gap don't count as covered, which does no harm here because `AddWalls` asks
    // only about the middle of a stretch.
    const auto covers = [&](const Gap& gap) { return gap.line == line && along > gap.from && along < gap.to; };
    if (before == beyond || std::ranges::any_of(gaps_, covers)) return 0;
    // On axis 0 `beyond` is the north side, so a room's outer north wall is the tall one. Walls
    // that run north are low.
    return line.axis == 0 && !beyond ? kBackWall : kLowWall;
  }

  void AddWalls(const WallLine& line, const std::set<float>& joints) {
    const std::vector<float> stops(joints.begin(), joints.end());
    const auto height_after = [&](size_t stop) { return WallHeightAt(line, (stops[stop] + stops[stop + 1]) / 2); };
    // Joins neighbouring stretches of equal height into one wall. With joints 0, 4, 6, 10 and a
    // doorway from 4 to 6, the middles 2, 5 and 8 give wall, nothing, wall, so walls rise from 0
    // to 4 and from 6 to 10.
    for (size_t from = 0, to = 1; to < stops.size(); ++to) {
      const float height = height_after(from);
      // The bound comes first because `height_after(to)` reads the stop after `to`, which the last
      // stretch doesn't have.
      if (to + 1 < stops.size() && height_after(to) == height) continue;
      if (height > 0) {
        AddWall(root_, line.At(stops[from]), line.At(stops[to]), PaletteColor("teal"), height);
        const Plot plot = Thickened(line, stops[from], stops[to]);
        layout_.walls.push_back(Footprint::Between(plot.min, plot.max));
      }
      from = to;
    }
  }

  void AddGround(const ContentNode& line) {
    line.CheckKeys({"lawn", "road", "crossing", "greenery", "pavement", "walk"});
    for (const ContentNode& piece : line.Members()) {
      const Plot plot = ReadPlot(piece);
      if (piece.Key() == "lawn") AddLawn(root_, plot);
      if (piece.Key() == "road") AddRoad(root_, plot);
      if (piece.Key() == "crossing") AddCrossing(root_, plot);
      if (piece.Key() == "greenery") AddGreenery(root_, plot);
      if (piece.Key() == "pavement") AddPavement(root_, plot);
      // This is the only ground that adds to the walkable floor. The others add nothing to the
      // layout, so a pavement that people use needs a `walk` over it.
      if (piece.Key() == "walk") layout_.floors.push_back({plot.min, plot.max});
    }
  }

  /// `at` is one place or a list of them.
  void AddDressing(const ContentNode& line) {
    line.CheckKeys({"model", "at", "facing", "height"});
    const std::string model = line["model"].As<std::string>();
    if (!HasModel(model)) line["model"].Fail("there is no model \"" + model + "\"");
    const float yaw = ReadFacing(line["facing"], Floor::kSouth);
    const float height = line["height"].Or(0.f);
    const std::optional<Vec2> footprint = FootprintOf(model);
    const std::vector<ContentNode> items = line["at"].Items();

    // The first item tells the two forms apart: [[1, 2], [3, 4]] is two places, while [1, 2] is
    // one and is read whole.
    for (const ContentNode& place : !items.empty() && items[0].IsList() ? items : std::vector{line["at"]}) {
      const Vec2 at = place.As<Vec2>();
      Room* room = RoomAt(at);
      AddScenery(room ? room->object() : root_, model, OnMap(at, height), yaw);
      // Only a model with a footprint that stands at height 0 blocks the way; one raised above the
      // ground is walked under.
      if (footprint && height == 0) layout_.walls.emplace_back(at, *footprint, yaw);
    }
  }

  Object& root_ = Object::Create("Building");
  std::vector<Room*> rooms_;
  std::map<WallLine, std::set<float>> joints_;  ///< Where along each line a wall may begin or end.
  std::vector<Gap> gaps_;
  NavLayout layout_;
};

}  // namespace

std::vector<Room*> BuildBuilding(const ContentNode& file) { return Builder().Build(file); }

std::optional<Vec2> FootprintOf(const std::string& model) {
  // Read on the first call and kept for the rest of the run, so later changes to the file are not
  // seen. If loading throws, the next call tries again.
  static const ContentNode footprints = ContentNode::Load(ContentPath("tables/footprints.yaml"));
  return footprints.Has(model) ? std::optional(footprints[model].As<Vec2>()) : std::nullopt;
}

}  // namespace bedside

/*
 * Builds the floors, walls, thresholds and sliding doors of rooms. Walls and thresholds are
 * modelled along the X axis around their own origin, as long as the distance between their two
 * points, and Span then moves and turns the object onto the line. Their mesh callbacks must
 * therefore work in that local frame and not in map positions. A floor is the exception: its tiles
 * are laid at the plot's own coordinates.
 */
#include "world/building/rooms.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/model/model.h"

namespace bedside {
namespace {

constexpr float kTile = 0.8f;
constexpr float kTileContrast = 0.05f;
constexpr float kFoundation = 0.12f;  // Walls reach this far down, to meet the ground outside.
constexpr float kCapHeight = 0.13f;
constexpr float kCapWidth = kWallThickness + 0.05f;
constexpr float kSkirtingHeight = 0.13f;
constexpr float kPanellingHeight = 0.7f;  // In place of the skirting, on a tall wall.
constexpr float kPostWidth = kWallThickness + 0.12f;
constexpr float kDoorModelWidth = 2;
constexpr Color kDusty{0.66f, 0.66f, 0.75f};

/// Puts the object midway between the points, with its X axis along them.
void Span(Object& object, Vec2 from, Vec2 to) {
  object.SetLocalPosition(OnMap((from + to) / 2.f));
  // The cross product with up gives a level direction square to the line, and facing it lays X
  // along the line. The points must differ, or there is no direction to face.
  object.SetLocalRotation(LookRotation(glm::cross(OnMap(to - from), kUp)));
}

// Turns two heights into the centre and size that a block needs: -0.12 and 0.13 give a centre of
// 0.005 and a height of 0.25.
void AppendUpright(Mesh& mesh, float x, Vec2 footprint, float bottom, float top, float round, Color color) {
  AppendBlock(mesh, {x, (bottom + top) / 2, 0}, OnMap(footprint, top - bottom), round, color);
}

}  // namespace

Model& AddTiledFloor(Object& parent, const Plot& plot, Color color) {
  Model& floor = AddBuiltScenery(parent, "Floor",
                                 [=](Mesh& mesh) { AppendTiles(mesh, plot, Vec2(kTile), 0, color, kTileContrast); });
  floor.casts_shadow = false;
  return floor;
}

Model& AddWall(Object& parent, Vec2 from, Vec2 to, Color cap, float height) {
  Model& wall = AddBuiltScenery(parent, "Wall", [=, length = glm::distance(from, to)](Mesh& mesh) {
    const Color white = PaletteColor("white");
    // The limit is 1.4, so a back wall of 1.75 gets the panelling and a low wall of 0.75 the
    // skirting.
    const float band = height > 2 * kPanellingHeight ? kPanellingHeight : kSkirtingHeight;
    // 0.04 thicker than the wall, so it stands out by 0.02 on both sides instead of sharing a
    // surface with it.
    AppendUpright(mesh, 0, {length, kWallThickness + 0.04f}, -kFoundation, band, 0, Lerp(cap, white, 0.55f));
    // Runs on to the middle of the cap, so that no gap opens under the cap's rounded edges.
    AppendUpright(mesh, 0, {length, kWallThickness}, band, height - kCapHeight / 2, 0, white);
    AppendUpright(mesh, 0, {length, kCapWidth}, height - kCapHeight, height, 0.05f, cap);
    // Posts are plain white, so those of two walls can stand in one place whatever the walls' colours.
    for (const float end : {-length / 2, length / 2}) {
      // Centred on the wall's ends, so each post reaches 0.18 past the line and into a doorway
      // beside it.
      AppendUpright(mesh, end, Vec2(kPostWidth), -kFoundation, height + 0.08f, 0.06f, white);
    }
  });
  Span(wall.object(), from, to);
  return wall;
}

Model& AddDoorway(Object& parent, Vec2 from, Vec2 to, Color color) {
  Model& threshold = AddBuiltScenery(parent, "Doorway", [=, length = glm::distance(from, to)](Mesh& mesh) {
    // Rises 0.008 above the floor, enough not to share a surface with tiles that meet under it.
    AppendUpright(mesh, 0, {length, kCapWidth}, -kFoundation, 0.008f, 0, Lerp(color, PaletteColor("white"), 0.45f));
  });
  threshold.casts_shadow = false;
  Span(threshold.object(), from, to);
  return threshold;
}

Object& AddSlidingDoor(Object& parent, Vec2 from, Vec2 to) {
  Object& door = parent.AddChild("Door");
  Span(door, from, to);
  // Only the width is stretched: a gap of 1.6 scales the model, which is 2 wide, by 0.8 and leaves
  // its height alone.
  door.SetLocalScale({glm::distance(from, to) / kDoorModelWidth, 1, 1});
  door.Add<Model>("sliding_door");
  door.Add<Animator>("sliding_door");
  return door;
}

void SetDimness(Object& root, float dimness) {
  // Sets the tint outright, so repeated calls do not add up and 0 undoes an earlier dimming. Any
  // other tint on these models is lost, and models added later need another call.
  for (Model* model : root.GetAllInChildren<Model>()) model->tint = Lerp(Color(), kDusty, dimness);
}

}  // namespace bedside

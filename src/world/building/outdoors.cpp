/*
 * Lays flat ground around the building and scatters plants over it. Each ground function passes
 * AddGround a callback that appends tiles, marks or patches to a mesh, with its plot captured by
 * value. Overlapping plots are not cut to fit: fixed heights decide which layer is seen, from the
 * lawn at -0.07 through road and paint to the pavement at -0.012, all below the floors at 0. A new
 * layer therefore needs a height of its own in that order.
 */
#include "world/building/outdoors.h"

#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/model/model.h"

namespace bedside {
namespace {

constexpr float kLawnHeight = -0.07f;
constexpr float kRoadHeight = -0.055f;
constexpr float kPaintHeight = -0.045f;
constexpr float kPavementHeight = -0.012f;

constexpr float kMownStripe = 1.5f;
constexpr float kSlab = 1.2f;
constexpr float kKerbWidth = 0.16f;
constexpr float kPlantSpacing = 2.1f;
// Picked with equal chances, so the repeated "tree" comes up two times in eight.
constexpr std::array kPlants = {"tree", "tree", "tree_pine", "tree_blossom", "bush", "bush_flowering", "flowers", "grass"};

Model& AddGround(Object& parent, std::string name, std::function<void(Mesh&)> build) {
  Model& ground = AddBuiltScenery(parent, std::move(name), std::move(build));
  ground.casts_shadow = false;
  return ground;
}

/// Paints marks of `size` (along, across) down the middle of the plot's longer side, about `pitch` apart.
void AppendMarks(Mesh& mesh, const Plot& plot, Vec2 size, float pitch, float height) {
  const int along = plot.Size().x >= plot.Size().y ? 0 : 1;
  const Vec2 half = Vec2(size[along], size[1 - along]) / 2.f;
  // Rounded down, and the marks are then spread evenly: a length of 10 at a pitch of 2.2 gives 4
  // marks, 2.5 apart, the first centred at 1.25. A plot shorter than the pitch gets none, and the
  // division by `count` is never reached.
  const int count = plot.Size()[along] / pitch;
  for (int i = 0; i < count; ++i) {
    Vec2 centre = plot.Centre();
    centre[along] = plot.min[along] + plot.Size()[along] * (i + 0.5f) / count;
    AppendPatch(mesh, {centre - half, centre + half}, height, PaletteColor("white"));
  }
}

}  // namespace

Model& AddLawn(Object& parent, const Plot& plot) {
  return AddGround(parent, "Lawn", [=](Mesh& mesh) {
    // A tile as wide as the plot turns the tiling into mown stripes.
    AppendTiles(mesh, plot, {plot.Size().x, kMownStripe}, kLawnHeight, PaletteColor("lawn"), 0.035f);
  });
}

Model& AddPavement(Object& parent, const Plot& plot) {
  return AddGround(parent, "Pavement", [=](Mesh& mesh) {
    // The slabs stop 0.16 short of each edge to leave the kerb in view, so the plot must be wider
    // than 0.32 both ways.
    AppendTiles(mesh, {plot.min + kKerbWidth, plot.max - kKerbWidth}, Vec2(kSlab), kPavementHeight,
                PaletteColor("pavement"), 0.03f);
    // The kerb lies a little lower, so where two pavements overlap the slabs of each hide the kerb of the other.
    const float top = kPavementHeight - 0.012f;
    // One block under the whole plot, from the lawn at -0.07 up to -0.024. The slabs hide all of
    // its top but the rim.
    AppendBlock(mesh, OnMap(plot.Centre(), (top + kLawnHeight) / 2), OnMap(plot.Size(), top - kLawnHeight), 0,
                PaletteColor("white"));
  });
}

Model& AddRoad(Object& parent, const Plot& plot) {
  return AddGround(parent, "Road", [=](Mesh& mesh) {
    AppendMarks(mesh, plot, {1.1f, 0.14f}, 2.2f, kPaintHeight);
    AppendPatch(mesh, plot, kRoadHeight, PaletteColor("road"));
  });
}

Model& AddCrossing(Object& parent, const Plot& plot) {
  return AddGround(parent, "Crossing", [=](Mesh& mesh) {
    // The stripes lie at -0.033 and their patch at -0.039: above the road's dashes at -0.045,
    // which they hide, and still below the pavement.
    AppendMarks(mesh, plot, {0.36f, std::min(plot.Size().x, plot.Size().y)}, 0.7f, kPaintHeight + 0.012f);
    AppendPatch(mesh, plot, kPaintHeight + 0.006f, PaletteColor("road"));
  });
}

void AddGreenery(Object& parent, const Plot& plot) {
  Object& greenery = parent.AddChild("Greenery");
  // Seeded from the plot's corner, so moving the plot changes its plants. The draws below share
  // one sequence: adding, removing or reordering one changes the plants that follow.
  RandomStream random(static_cast<int64_t>(plot.min.x * 131 + plot.min.y * 7919));
  // At least one cell each way: a plot of 5 by 1 gets 2 by 1.
  const glm::ivec2 count = glm::max(plot.Size() / kPlantSpacing, 1.f);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      // Keeping to the middle of the cell holds neighbours in a row at least 0.6 of a cell apart.
      // Braces also fix the order of the two draws, which parentheses would not.
      const Vec2 cell{x + random.Range(0.3f, 0.7f), y + random.Range(0.3f, 0.7f)};
      const char* plant = kPlants[random.Range(0, static_cast<int>(kPlants.size()))];
      const Vec3 position = OnMap(plot.min + plot.Size() * cell / Vec2(count), kLawnHeight);
      Object& object = AddScenery(greenery, plant, position, random.Range(140.f, 220.f)).object();
      object.SetLocalScale(random.Range(0.85f, 1.15f));
    }
  }
}

}  // namespace bedside

/*
 * Makes simple painted geometry and hangs models on new child objects. The Append functions each
 * add to a mesh that the caller owns, and tiles are made of patches, so a builder can pile many
 * pieces into one mesh. Models added here are marked static before they are returned.
 */
#include "world/building/scenery.h"

#include "engine/core/object.h"
#include "engine/model/model.h"
#include "engine/model/shapes.h"

namespace bedside {

Model& AddScenery(Object& parent, std::string_view model, Vec3 position, float yaw) {
  Model& added = parent.AddChild(std::string(model), position, yaw).Add<Model>(model);
  added.is_static = true;
  return added;
}

Model& AddBuiltScenery(Object& parent, std::string name, std::function<void(Mesh&)> build) {
  // The mesh is filled inside a callback that owns `build`, so whatever `build` captures must
  // still be alive when the model calls it.
  Model& added = parent.AddChild(name).Add<Model>(MakeModel(name, [build = std::move(build)] {
    Mesh mesh;
    build(mesh);
    mesh.Finish();
    return mesh;
  }));
  added.is_static = true;
  return added;
}

void AppendPatch(Mesh& mesh, const Plot& plot, float height, Color color) {
  Mesh patch;
  for (const Vec2 corner : {plot.min, Vec2(plot.min.x, plot.max.y), plot.max, Vec2(plot.max.x, plot.min.y)}) {
    patch.vertices.push_back({.position = OnMap(corner, height)});
  }
  // The corners run south-west, north-west, north-east, south-east. Both triangles keep that
  // order, which makes their normals point up.
  patch.indices = {0, 1, 2, 0, 2, 3};
  patch.Paint(color);
  mesh.Append(patch);
}

void AppendBlock(Mesh& mesh, Vec3 centre, Vec3 size, float round, Color color) {
  Mesh block = shapes::Box(size, round);
  block.Paint(color);
  mesh.Append(block, Compose(centre, kNoRotation, Vec3(1)));
}

void AppendTiles(Mesh& mesh, const Plot& plot, Vec2 tile, float height, Color color, float contrast) {
  // Rounding fits whole tiles: a side of 5.2 with tiles of 2 gives 3 tiles of about 1.73. The
  // minimum of 1 keeps a very small plot from dividing by zero below.
  const glm::ivec2 count = glm::max(glm::round(plot.Size() / tile), 1.f);
  const auto corner = [&](int x, int y) { return plot.min + plot.Size() * Vec2(x, y) / Vec2(count); };
  const Color darker = Lerp(color, Color{0, 0, 0}, contrast);
  for (int y = 0; y < count.y; ++y) {
    for (int x = 0; x < count.x; ++x) {
      AppendPatch(mesh, {corner(x, y), corner(x + 1, y + 1)}, height, (x + y) % 2 ? darker : color);
    }
  }
}

}  // namespace bedside

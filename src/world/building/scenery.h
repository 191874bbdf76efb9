/// Things that stand still. Positions on the map are (x east, z north) in metres, in the parent's space.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace bedside {

class Model;
class Object;
struct Mesh;

/// A rectangle of the map.
struct Plot {
  Vec2 min{0};  ///< The south-west corner.
  Vec2 max{0};

  Vec2 Size() const { return max - min; }
  Vec2 Centre() const { return (min + max) / 2.f; }
};

inline Vec3 OnMap(Vec2 point, float height = 0) { return {point.x, height, point.y}; }

/// A model from the content on a new object. By default it faces south, towards the camera.
Model& AddScenery(Object& parent, std::string_view model, Vec3 position, float yaw = 180);
/// The same for a mesh that `build` fills, if it is ever drawn.
Model& AddBuiltScenery(Object& parent, std::string name, std::function<void(Mesh&)> build);

/// Adds a level rectangle, which looks up.
void AppendPatch(Mesh& mesh, const Plot& plot, float height, Color color);
/// Adds a box. A `round` of 0 gives sharp edges.
void AppendBlock(Mesh& mesh, Vec3 centre, Vec3 size, float round, Color color);
/// Adds tiles of about `tile` metres that fill the plot exactly, every other one darker by the share `contrast`.
void AppendTiles(Mesh& mesh, const Plot& plot, Vec2 tile, float height, Color color, float contrast);

}  // namespace bedside

/// Draws what a world camera sees: models, their shadows, and the flat effects among them.
#pragma once

#include "render/crowd_batch.h"
#include "render/instance_batch.h"
#include "render/mesh_shaders.h"
#include "render/scenery_batch.h"
#include "render/shadow_map.h"
#include "render/sprite_batch.h"

namespace bedside {

class Camera;
class Model;

class WorldRenderer {
 public:
  explicit WorldRenderer(IconAtlas& atlas) : floor_marks_(atlas), air_marks_(atlas) {}

  /// Clears the bound target and fills it, depth included.
  void Draw(const Camera& camera, FrameStats& stats);

 private:
  void Collect(const Camera& camera);
  void CollectModel(const Model& model, const Frustum& view);
  void DrawShadowMap(MeshPass& lit, FrameStats& stats);

  MeshShaders shaders_;
  ShadowMap shadow_map_;
  SceneryBatch scenery_;
  CrowdBatch crowd_;
  InstanceBatch instances_;  ///< What the crowd leaves: faded showings, and particles.
  SpriteBatch floor_marks_;  ///< Seen through glass.
  SpriteBatch air_marks_;    ///< Drawn over it.
};

}  // namespace bedside

/// Turns sprites, lines, trails, particles and contact shadows into quads.
#pragma once

#include "engine/core/math.h"

namespace bedside {

class Camera;
class FloorLine;
class Frustum;
class InstanceBatch;
class Model;
class ParticleEmitter;
class Sprite;
class SpriteBatch;
class Trail;

/// `carried_to` is where a clip has moved the model's origin, in the model's space.
void AddContactShadow(const Model& model, const Mat4& matrix, Vec3 carried_to, SpriteBatch& batch);
void AddSprite(const Sprite& sprite, const Camera& camera, const Frustum& view, SpriteBatch& batch);
void AddFloorLine(const FloorLine& line, SpriteBatch& batch);
void AddTrail(const Trail& trail, const Camera& camera, SpriteBatch& batch);
void AddParticleQuads(const ParticleEmitter& emitter, const Camera& camera, const Frustum& view, SpriteBatch& batch);
/// For an emitter whose settings name a model.
void AddParticleModels(const ParticleEmitter& emitter, const Frustum& view, InstanceBatch& batch);

}  // namespace bedside

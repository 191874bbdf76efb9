/*
 * Sorts the enabled models, sprites, floor lines, trails and world particles into batches, then
 * draws the batches from solid to see-through. Collecting comes first, because the shadow map and
 * the visible passes draw from the same batches. A model goes to the scenery if it is plain and
 * static, otherwise to the crowd, and to the instances if the crowd refuses it. Only the high
 * quality level has a shadow map, and it is made before the first lit pass. The batches are
 * cleared and filled anew for each draw.
 */
#include "render/world_renderer.h"

#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/floor_line.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/quality.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/trail.h"
#include "engine/model/model.h"
#include "render/flat_effects.h"

namespace bedside {
namespace {

constexpr float kPoseMargin = 0.3f;       // Of a rigged model's size: how far a clip may carry it out of its bounds.
constexpr float kSmallestCaster = 0.75f;  // Metres, corner to corner. Less would be a smudge of a few texels.

/// Takes in the floor that the shadow of something within `bounds` may fall on.
Bounds WithShadow(Bounds bounds) {
  // Follows the sun's ray from the top of the bounds down to height 0. With a sun towards (1, 2,
  // 0) and a top at 3 metres, the shadow's tip lies 1.5 metres along negative x. Only the ratio of
  // the sun's parts matters, not its length. Bounds wholly below the floor stay as they are.
  const Vec3 tip = Flat(kTowardsSun) * (-std::max(bounds.max.y, 0.f) / kTowardsSun.y);
  return {glm::min(bounds.min, bounds.min + tip), glm::max(bounds.max, bounds.max + tip)};
}

// Only solid, unposed models without liquid or blending qualify, and each index of the mesh must
// belong to its opaque part. The determinant keeps out mirrored matrices, which would turn the
// triangles' winding round and so upset face culling.
bool CanBeMerged(const Model& model, const Mat4& matrix) {
  const Mesh& mesh = model.asset()->drawn_mesh();
  return model.is_static && model.tint.a >= 1 && model.blend_weight == 0 && mesh.liquid_top == mesh.liquid_bottom &&
         mesh.opaque_index_count == mesh.indices.size() && glm::determinant(matrix) > 0 && model.Pose().empty();
}

// An absent colour becomes all zeros and a given one gets an alpha of 1, so the alpha tells "none"
// from black.
Vec4 LiquidColor(const std::optional<Color>& color) { return color ? ToVec4(color->WithAlpha(1)) : Vec4(0); }

}  // namespace

void WorldRenderer::CollectModel(const Model& model, const Frustum& view) {
  if (!model.asset() || model.tint.a <= 0) return;
  const Mesh& mesh = model.asset()->drawn_mesh();
  const Mat4 matrix = model.DrawMatrix();
  Bounds bounds = Bounds{mesh.min, mesh.max}.Transformed(matrix);
  const float size = Distance(bounds.min, bounds.max);
  if (size == 0) return;
  const bool casts_shadow = model.casts_shadow && size >= kSmallestCaster;

  if (CanBeMerged(model, matrix)) {
    if (casts_shadow) bounds = WithShadow(bounds);
    // Added whether or not it is in view: the batch gets the view at upload, together with these
    // bounds, which already include the shadow.
    scenery_.Add({model.asset().get(), matrix, Vec3(ToVec4(model.tint)), casts_shadow, bounds});
    if (view.Touches(bounds)) AddContactShadow(model, matrix, Vec3(0), floor_marks_);
    return;
  }
  // A rigged model measuring 2 metres corner to corner gets a margin of 0.6 metres.
  if (model.asset()->bones().size() > 1) bounds = bounds.Grown(Vec3(size * kPoseMargin));
  // What stands just outside the view may still throw its shadow into it: then only the shadow is drawn.
  const bool seen = view.Touches(bounds);
  const bool faded = model.tint.a < 1;
  // A faded model outside the view is dropped even if its shadow would reach in.
  if (!seen && (!casts_shadow || faded || !view.Touches(WithShadow(bounds)))) return;
  const std::span<const Mat4> pose = model.Pose();
  // The fourth column of a matrix is its translation, so the contact shadow follows the first bone
  // when a clip carries the figure across the floor.
  AddContactShadow(model, matrix, pose.empty() ? Vec3(0) : Flat(Vec3(pose[0][3])), floor_marks_);
  const Instance showing{.matrix = matrix,
                         .pose = pose,
                         .tint = ToVec4(model.tint),
                         .blend_weight = model.blend_weight,
                         .liquid_level = model.liquid_level,
                         .liquid_front = LiquidColor(model.liquid_front),
                         .liquid_surface = LiquidColor(model.liquid_surface),
                         .casts_shadow = casts_shadow,
                         .shadow_only = !seen};
  if (!crowd_.Add(model.asset(), showing)) instances_.Add(model.asset(), showing);
}

void WorldRenderer::Collect(const Camera& camera) {
  const Frustum view(camera.ViewProjection());
  scenery_.Clear();
  const Object& eye = camera.object();
  std::optional<Vec3> casting_eye;
  // Draw makes the shadow map under this same condition, so the two tests have to stay alike.
  if (Quality::Level() == Quality::kHigh) casting_eye = ShadowMap::CastingEye(kTowardsSun);
  // The last part tells the two cases apart: 0 marks a direction, the same for every point under
  // an orthographic camera, and 1 marks the eye's position.
  const Vec4 towards_eye = camera.orthographic ? Vec4(-eye.Forward(), 0) : Vec4(eye.Position(), 1);
  instances_.Clear(towards_eye, casting_eye);
  crowd_.Clear(towards_eye, casting_eye, camera.ViewProjection());
  for (const Sprite* sprite : Sprite::Enabled()) {
    AddSprite(*sprite, camera, view, sprite->faces_camera ? air_marks_ : floor_marks_);
  }
  for (const FloorLine* line : FloorLine::Enabled()) AddFloorLine(*line, floor_marks_);
  for (const Model* model : Model::Enabled()) CollectModel(*model, view);
  for (const Trail* trail : Trail::Enabled()) AddTrail(*trail, camera, air_marks_);
  for (const ParticleEmitter* emitter : ParticleEmitter::Enabled()) {
    if (emitter->space != ParticleEmitter::Space::World) continue;
    if (emitter->particles().empty()) continue;
    // An emitter that names a model which is not there falls back to quads.
    if (!emitter->settings.model.empty() && HasModel(emitter->settings.model)) {
      AddParticleModels(*emitter, view, instances_);
    } else {
      AddParticleQuads(*emitter, camera, view, air_marks_);
    }
  }
  // Uploads wait until everything is collected, since the particles above still add to the
  // instances.
  scenery_.Upload(view, SceneryBatch::ViewCone::Of(camera.ViewProjection()), casting_eye, towards_eye);
  instances_.Upload();
  crowd_.Upload();
}

// Takes the lit pass by reference and hands it to the shadow map, so it has to run before that
// pass is used for drawing.
void WorldRenderer::DrawShadowMap(MeshPass& lit, FrameStats& stats) {
  const gl::TargetGuard guard;
  const MeshPass casting = shadow_map_.Begin(lit);
  shaders_.Use(Geometry::Instanced, casting);
  instances_.DrawShadows(stats);
  shaders_.Use(Geometry::Merged, casting);
  crowd_.DrawShadows(stats);
  scenery_.DrawShadows(stats);
  shadow_map_.End(stats);
}

void WorldRenderer::Draw(const Camera& camera, FrameStats& stats) {
  Collect(camera);
  MeshPass lit{.view_projection = camera.ViewProjection(), .towards_camera = -camera.object().Forward()};
  if (Quality::Level() == Quality::kHigh) DrawShadowMap(lit, stats);

  gl::BeginOpaque(camera.background.r, camera.background.g, camera.background.b, 1);
  shaders_.Use(Geometry::Instanced, lit);
  instances_.DrawOpaque(stats);
  shaders_.Use(Geometry::Merged, lit);
  crowd_.DrawOpaque(stats);
  scenery_.DrawOpaque(stats);

  floor_marks_.Flush(lit.view_projection, stats);
  gl::BeginSeeThrough();
  // See-through models show their front faces only; otherwise the far side of a glass would show
  // through the near one.
  glEnable(GL_CULL_FACE);
  shaders_.Use(Geometry::Instanced, lit);
  instances_.DrawSeeThrough(stats);
  shaders_.Use(Geometry::Merged, lit);
  // The scenery has no part in this pass, as CanBeMerged admits only fully opaque meshes.
  crowd_.DrawSeeThrough(stats);
  air_marks_.Flush(lit.view_projection, stats);
}

}  // namespace bedside

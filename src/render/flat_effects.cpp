/*
 * Turns scene objects into quads for a SpriteBatch, and particles that are models into instances
 * for an InstanceBatch. Each function works out a placement (a centre and two axes), finds a
 * picture's place in the batch's atlas and adds quads in a faded colour. A picture that the atlas
 * cannot give is left out. Both kinds of particles take their size, colour and view test from
 * LookOf. Nothing is kept here between calls: movement and fading come from the objects and the
 * clock.
 */
#include "render/flat_effects.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/floor_line.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/trail.h"
#include "engine/model/model.h"
#include "render/icon_atlas.h"
#include "render/instance_batch.h"
#include "render/sprite_batch.h"

namespace bedside {
namespace {

constexpr Vec3 kClearOfFloor{0, 0.018f, 0};  // Above rugs too.

constexpr Color kContactShadow = Color::Hex(0x34478C, 0.4f);
constexpr float kContactSpill = 0.32f;  // Metres by which a contact shadow shows around what stands on it.
constexpr float kContactSoftness = 0.5f;

// A pad's plate is darker than its edge, or a white one would be lost on the pale floors.
constexpr Color kPadShade = Color::Hex(0x1C7FE0);
// This share is for a pure white edge; PadFill scales it down with the edge's whiteness.
constexpr float kPadShadeShare = 0.7f;
constexpr float kPadFill = 0.58f;
constexpr float kDashPitch = 0.36f;
constexpr float kDashShare = 0.62f;
constexpr float kDashWidth = 0.085f;

constexpr float kLineFade = 0.6f;  // Metres over which arrowheads come and go at the ends of a line.
constexpr float kFadeInShare = 0.12f;
constexpr float kFadeOutShare = 0.4f;

Color Faded(Color color, float share) { return color.WithAlpha(color.a * Clamp01(share)); }

// Whiteness is the weakest channel, so a pure red edge (1, 0, 0) keeps its colour in the fill,
// while a white one goes 70% of the way to kPadShade. An edge with alpha 1 gives a fill with alpha
// 0.58.
Color PadFill(Color edge) {
  const float whiteness = std::min({edge.r, edge.g, edge.b});
  return Lerp(edge, kPadShade, kPadShadeShare * whiteness).WithAlpha(edge.a * kPadFill);
}

/// Dashes along the sides of a rounded rectangle, and a bent one in each corner.
void AddDashedEdge(const Placement& plate, Vec2 size, float radius, Color color, SpriteBatch& batch) {
  const Vec4 disc = batch.atlas().Find(Shape::Disc);
  // Takes points in the plate's own plane; At turns the dash's direction into world axes. The
  // added width carries each end half a width past its point. The two points must differ, or there
  // is no direction to normalise.
  const auto dash = [&](Vec2 from, Vec2 to) {
    const Vec2 along = glm::normalize(to - from);
    const Placement placement{plate.At((from + to) / 2.f), plate.At(along) - plate.centre,
                              plate.At({-along.y, along.x}) - plate.centre};
    batch.AddRounded(placement, {glm::distance(from, to) + kDashWidth, kDashWidth}, kDashWidth, disc, color);
  };
  const Vec2 inner = size / 2.f - radius;
  // With a radius of 0.17 or more, the dashes' centre line runs one dash width inside the plate's
  // edge. The lower bound keeps the points of a bend apart when the radius is small.
  const float reach = std::max(radius - kDashWidth, kDashWidth);
  constexpr int kCornerSteps = 3;
  constexpr float kGap = kDashPitch * (1 - kDashShare) + kDashWidth / 2;
  // Goes round by quarter turns: a corner's arc begins towards `out` and ends towards `next`,
  // which then becomes `out`. The corners must stay in this order to match.
  for (Vec2 out(1, 0); const Vec2 corner : {Vec2(1, 1), Vec2(-1, 1), Vec2(-1, -1), Vec2(1, -1)}) {
    const Vec2 next(-out.y, out.x), centre = corner * inner;
    const auto bend = [&](int step) {
      const float angle = kPi / 2 * step / kCornerSteps;
      return centre + (out * std::cos(angle) + next * std::sin(angle)) * reach;
    };
    for (int step = 0; step < kCornerSteps; ++step) dash(bend(step), bend(step + 1));

    // The straight part between two arcs, less one gap, since each dash starts a gap late. With a
    // size.x of 2 and a radius of 0.3 this is 1.4 - 0.179 = 1.221, which rounds to 3 dashes, 0.407
    // from start to start.
    const float side = 2 * std::abs(glm::dot(inner, out)) - kGap;
    const int count = std::round(side / kDashPitch);
    // A count of 1 needs a side of at least 0.18, just over the gap of 0.179, so no dash has zero
    // length. Shorter sides get none.
    for (int i = 0; i < count; ++i) {
      const Vec2 start = centre + next * reach;
      dash(start - out * (kGap + side * i / count), start - out * (side * (i + 1) / count));
    }
    out = next;
  }
}

struct ParticleLook {
  float size;
  Color color;
};

// Empty for a particle that is dead or out of view, which callers skip. `end_size` is a factor on
// the particle's own size, reached at the end of its life.
std::optional<ParticleLook> LookOf(const Particle& particle, const ParticleSettings& settings, const Frustum& view) {
  const float age = Clamp01(1 - particle.lifetime / particle.start_lifetime);
  const float size = particle.size * Lerp(1.f, settings.end_size, age);
  // The box reaches a whole size each way, which covers a quad at any angle: its corners are about
  // 0.71 sizes from its centre.
  if (particle.lifetime <= 0 || !view.Touches({particle.position - size, particle.position + size})) return {};
  // Rises over the first 12% of the life and falls over the last 40%: at age 0.06 and at age 0.8
  // it is 0.5. In between it exceeds 1, and Faded clamps it.
  const float opacity = settings.fade ? std::min(age / kFadeInShare, (1 - age) / kFadeOutShare) : 1;
  return ParticleLook{size, Faded(particle.color, opacity)};
}

}  // namespace

void AddContactShadow(const Model& model, const Mat4& matrix, Vec3 carried_to, SpriteBatch& batch) {
  const float radius = model.ContactShadowRadius();
  if (radius <= 0) return;
  // The radius only caps the footprint, so a bed gets a long shadow and a person a round one.
  const Mesh& mesh = model.asset()->drawn_mesh();
  // Cuts the mesh's extent in x and z to the radius, then adds the spill. A mesh 0.6 by 2 around
  // its origin, with a radius of 0.6, gets a shadow of 1.24 by 1.84.
  const Vec2 low = glm::max(Vec2(mesh.min.x, mesh.min.z), -radius) - kContactSpill;
  const Vec2 high = glm::min(Vec2(mesh.max.x, mesh.max.z), radius) + kContactSpill;
  const Vec2 centre = (low + high) / 2.f;
  const Vec3 foot(matrix * Vec4(carried_to, 1));
  Placement placement{foot + kClearOfFloor, Flat(Vec3(matrix[0])), Flat(Vec3(matrix[2]))};
  // The footprint's middle is measured along the model's axes from its origin, so it goes through
  // At while the placement is still centred on the foot.
  placement.centre = placement.At(centre);
  batch.AddRounded(placement, high - low, kContactSoftness, batch.atlas().Find(Shape::Glow),
                   Faded(kContactShadow, model.tint.a));
}

void AddSprite(const Sprite& sprite, const Camera& camera, const Frustum& view, SpriteBatch& batch) {
  const Object& object = sprite.object();
  const Vec3 scale = object.WorldScale();
  // A sprite that faces the camera takes the camera's right and up; any other lies along its
  // object's right and forward, lifted off the floor. The scale's y therefore counts only for the
  // first kind, and its z only for the second.
  const Placement placement =
      sprite.faces_camera
          ? Placement{object.Position(), camera.object().Right() * scale.x, camera.object().Rotation() * kUp * scale.y}
          : Placement{object.Position() + kClearOfFloor, object.Right() * scale.x, object.Forward() * scale.z};
  const float reach = glm::distance(placement.At(sprite.size / 2.f), placement.centre);
  // Comes before the atlas is asked for an icon, so that a sprite out of view does not cause its
  // model to be rendered.
  if (!view.Touches({placement.centre - reach, placement.centre + reach})) return;

  IconAtlas& atlas = batch.atlas();
  if (sprite.look == Sprite::Look::Shape) {
    const std::optional<Vec4> place = sprite.icon.empty() ? atlas.Find(sprite.shape) : atlas.Find(sprite.icon);
    if (place) batch.AddQuad(placement, sprite.size, *place, sprite.color);
    return;
  }
  const bool is_pad = sprite.look == Sprite::Look::Pad;
  // AddDashedEdge relies on this cap: a larger radius would put the centres of the corners on the
  // wrong sides.
  const float radius = std::min({sprite.corner_radius, sprite.size.x / 2, sprite.size.y / 2});
  batch.AddRounded(placement, sprite.size, radius, atlas.Find(Shape::Disc),
                   is_pad ? PadFill(sprite.color) : sprite.color);
  if (is_pad) AddDashedEdge(placement, sprite.size, radius, sprite.color, batch);
}

void AddFloorLine(const FloorLine& line, SpriteBatch& batch) {
  // A spacing of zero or less would keep the loop over the marks from ending.
  if (line.points.size() < 2 || line.spacing <= 0) return;
  float total = 0;
  for (size_t i = 1; i < line.points.size(); ++i) total += Distance(line.points[i - 1], line.points[i]);

  const Vec4 arrowhead = batch.atlas().Find(Shape::Chevron);
  // The remainder grows with time, so marks move towards the last point. With a spacing of 0.5, a
  // speed of 1 and a time of 1.2, the first is at 0.5 - 0.2 = 0.3.
  float mark = line.spacing - std::fmod(Time::Now() * line.flow_speed, line.spacing);  // Metres from the end.
  float walked = 0;
  for (size_t i = line.points.size() - 1; i > 0; --i) {
    const float length = Distance(line.points[i], line.points[i - 1]);
    const Vec3 ahead = Normalized(line.points[i] - line.points[i - 1]);
    // `mark` carries over from one segment to the next, which keeps the spacing even around bends.
    // It is never behind `walked`, so a segment of no length gets no arrowhead.
    for (; mark < walked + length; mark += line.spacing) {
      const Placement placement{line.points[i] - ahead * (mark - walked) + kClearOfFloor, glm::cross(kUp, ahead),
                                ahead};
      batch.AddQuad(placement, Vec2(line.width), arrowhead,
                    Faded(line.color, std::min(mark, total - mark) / kLineFade));
    }
    walked += length;
  }
}

void AddTrail(const Trail& trail, const Camera& camera, SpriteBatch& batch) {
  const Vec4 disc = batch.atlas().Find(Shape::Disc);
  const float middle = (disc.x + disc.z) / 2;
  const auto& points = trail.points();
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec3 from = points[i - 1].position, to = points[i].position;
    // Square to both the segment and the view, so the ribbon turns its width to the camera.
    const Vec3 side = Normalized(glm::cross(to - from, camera.object().Forward())) * (trail.width / 2);
    const float life_left = 1 - (Time::Now() - points[i].time) / trail.time;
    // Both ends sample the same column through the middle of the disc, so only the ribbon's sides
    // get the disc's edge and the joints are not rounded. With 20% of its time left, a piece has
    // half its alpha.
    batch.AddQuad({from - side, to - side, to + side, from + side}, {middle, disc.y, middle, disc.w},
                  Faded(trail.color, life_left / kFadeOutShare));
  }
}

void AddParticleQuads(const ParticleEmitter& emitter, const Camera& camera, const Frustum& view, SpriteBatch& batch) {
  if (emitter.particles().empty()) return;
  const ParticleSettings& settings = emitter.settings;
  // A model's name wins over an icon's, and the shape serves only when both are empty.
  const std::string& icon = settings.model.empty() ? settings.icon : settings.model;
  const std::optional<Vec4> place = icon.empty() ? batch.atlas().Find(settings.shape) : batch.atlas().Find(icon);
  if (!place) return;
  const Vec3 right = settings.flat ? kRight : camera.object().Right();
  const Vec3 up = settings.flat ? kForward : camera.object().Rotation() * kUp;
  const Vec3 lift = settings.flat ? kClearOfFloor : Vec3(0);
  for (const Particle& particle : emitter.particles()) {
    const auto look = LookOf(particle, settings, view);
    if (!look) continue;
    const float cos = std::cos(glm::radians(particle.angle)), sin = std::sin(glm::radians(particle.angle));
    // The angle turns both axes in their plane: at 90 degrees, right becomes up and up becomes
    // minus right.
    batch.AddQuad({particle.position + lift, right * cos + up * sin, up * cos - right * sin}, Vec2(look->size), *place,
                  look->color);
  }
}

void AddParticleModels(const ParticleEmitter& emitter, const Frustum& view, InstanceBatch& batch) {
  const ModelHandle asset = FindModel(emitter.settings.model);
  for (const Particle& particle : emitter.particles()) {
    const auto look = LookOf(particle, emitter.settings, view);
    if (!look) continue;
    const Quat tumble = Euler(20 * std::sin(glm::radians(particle.angle)), particle.angle, 0);
    // The fade travels in the tint's alpha, so InstanceBatch draws a particle below full alpha
    // among its faded instances, which cast no shadow.
    batch.Add(asset, {.matrix = Compose(particle.position, tumble, Vec3(look->size)), .tint = ToVec4(look->color)});
  }
}

}  // namespace bedside

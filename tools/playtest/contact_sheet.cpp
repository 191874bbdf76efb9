/*
 * Draws each model at each requested time into a square tile and lays the tiles out in a grid. For
 * every tile the studio opens an empty scene, where the model is created and posed, the camera and
 * ground are fitted to it, and the captured picture gets its caption. Posing has to come before
 * framing, because the camera's distance and the ground's height are worked out from the posed
 * vertices.
 */
#include "playtest/contact_sheet.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/graphics/camera.h"
#include "engine/model/model.h"
#include "engine/model/shapes.h"
#include "playtest/studio.h"
#include "render/caption.h"

namespace bedside {
namespace {

constexpr int kSheetWidth = 1700;
constexpr float kFieldOfView = 20;
constexpr float kLastPhase = 0.999f;  // A loop would be back at its start at 1.

// Moves every vertex by its one bone and then by the model's draw matrix, as the rest mesh's
// bounds would not fit a pose. The box starts inside out, so the first point sets both corners.
Bounds PosedBounds(const Model& model) {
  const std::span<const Mat4> pose = model.Pose();
  const Mat4 matrix = model.DrawMatrix();
  Bounds bounds{Vec3(1e6f), Vec3(-1e6f)};
  for (const Vertex& vertex : model.asset()->mesh().vertices) {
    const Mat4 bone = pose.empty() ? Mat4(1) : pose[vertex.bone];
    // A bone whose first axis is zero has its part shrunk away; its vertices would still stretch
    // the box towards the bone's place.
    if (Vec3(bone[0]) == Vec3(0)) continue;
    const Vec3 point(matrix * (bone * Vec4(vertex.position, 1)));
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

void Frame(const Model& model, float pitch) {
  const Bounds bounds = PosedBounds(model);
  const float radius = glm::length(bounds.HalfSize());
  // The distance grows with the model, so large and small ones fill their tiles alike. A radius of
  // 1 gives 0.95 / tan(10°), about 5.4, with the planes at about 1.35 and 16.2.
  const float distance = 0.95f * radius / std::tan(glm::radians(kFieldOfView / 2));
  Object& eye = Object::Create("Camera");
  eye.SetRotation(Euler(pitch, 0, 0));
  // Backing off along its own view keeps the model centred at any pitch, so the rotation must be
  // set first.
  eye.SetPosition(bounds.Centre() - eye.Forward() * distance);
  Camera& camera = eye.Add<Camera>();
  camera.field_of_view = kFieldOfView;
  camera.near_plane = distance / 4;
  camera.far_plane = distance * 3;
  camera.background = PaletteColor("sky");

  Object& ground = Object::Create("Ground");
  // The ground sinks to a model that reaches below 0 but never rises to one that floats: a lowest
  // point of -0.2 puts it at -0.2, one of 0.3 leaves it at 0.
  ground.SetPosition({0, std::min(0.f, bounds.min.y), 0});
  Model& disc = ground.Add<Model>(MakeModel("ground", [radius] {
    Mesh mesh = shapes::Disc(radius * 5);
    mesh.Paint(PaletteColor("sky"));
    mesh.Finish();
    return mesh;
  }));
  disc.casts_shadow = false;
}

Picture Portrait(Studio& studio, const std::string& name, float time, const SheetOptions& options) {
  // The animator is given this graph's address, so it must live until the capture is done.
  AnimatorGraph graph;
  studio.Open([] {});
  Object& object = Object::Create(name);
  object.SetRotation(Yaw(options.yaw));
  const Model& model = object.Add<Model>(name);
  if (!options.clip.empty()) {
    const Clip* clip = FindClip(options.clip);
    graph.states.emplace_back().motions.push_back({0, clip});
    object.Add<Animator>(&graph).Advance(std::min(time, kLastPhase) * clip->length);
  }
  Frame(model, options.pitch);
  Picture picture = studio.Capture();
  const std::string moment = options.clip.empty() ? "" : fmt::format(" @{}", time);
  WriteCaption(picture, fmt::format("{}{}  {}", name, moment, model.asset()->drawn_mesh().TriangleCount()));
  object.Destroy();
  return picture;
}

}  // namespace

Picture MakeContactSheet(Studio& studio, const std::vector<std::string>& models, const SheetOptions& options) {
  studio.Restart().Resize(Vec2(options.tile));
  const std::vector<float> times = options.times.empty() ? std::vector{0.f} : options.times;
  const int count = models.size() * times.size();
  // At least one column, even for no models or a tile wider than the sheet, since the next line
  // divides by it. Ten tiles of 240 give 1700 / 240 = 7 columns and 2 rows.
  const int columns = std::max(1, std::min(count, kSheetWidth / options.tile));
  Picture sheet(columns * options.tile, (count + columns - 1) / columns * options.tile, {255, 255, 255, 255});
  for (int i = 0; i < count; ++i) {
    // All times of a model come before the next model: with three times, tile 4 is the second
    // model at its second time.
    sheet.Overlay(Portrait(studio, models[i / times.size()], times[i % times.size()], options),
                  i % columns * options.tile, i / columns * options.tile);
  }
  return sheet;
}

}  // namespace bedside

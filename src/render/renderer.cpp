/*
 * Draws a whole frame into a multisampled target the size of the screen: the world and its
 * interface if there is a main camera, then the screen's interface and its particles on top.
 * Present copies that target to the window, while Capture and WaitUntilDrawn resolve it into a
 * second, plain target. All three need a Draw before them, as the first target does not exist
 * until then.
 */
#include "render/renderer.h"

#include <optional>

#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "render/flat_effects.h"
#include "render/icon_atlas.h"
#include "render/render_target.h"
#include "render/ui/ui_renderer.h"
#include "render/world_renderer.h"

namespace bedside {
namespace {

constexpr int kSamples = 4;
constexpr Color kBehindScreens = Color::Hex(0x19B5A5);  // In a scene with no world camera.

void DrawUiParticles(SpriteBatch& batch, FrameStats& stats) {
  const Camera& camera = *Camera::Ui();
  const Frustum view(camera.ViewProjection());
  for (const ParticleEmitter* emitter : ParticleEmitter::Enabled()) {
    // Emitters in other spaces are passed over here.
    if (emitter->space == ParticleEmitter::Space::Ui) AddParticleQuads(*emitter, camera, view, batch);
  }
  // Depth left by earlier drawing must not hide these particles, which belong on top.
  glDisable(GL_DEPTH_TEST);
  batch.Flush(camera.ViewProjection(), stats);
}

}  // namespace

// The order of the members matters: `icons` is built first because the others are constructed with
// it, and so it is also destroyed last.
struct Renderer::Parts {
  IconAtlas icons;
  WorldRenderer world{icons};
  UiRenderer ui{icons};
  SpriteBatch ui_particles{icons};
  std::optional<RenderTarget> target;
  std::optional<RenderTarget> resolved;  ///< Stands in for a window's surface.

  const RenderTarget& Resolve() {
    // Follows the target when the screen changes size, since CopyTo needs equal sizes. Before the
    // first Draw, value() throws std::bad_optional_access.
    if (!resolved || !resolved->HasSize(target.value().width(), target->height())) {
      resolved.emplace(target.value().width(), target->height(), 0);
    }
    target->CopyTo(*resolved);
    return *resolved;
  }
};

Renderer::Renderer() : parts_(std::make_unique<Parts>()) {}

// Defined here, where Parts is complete, as unique_ptr needs in order to delete it.
Renderer::~Renderer() = default;

FrameStats Renderer::Draw() {
  const glm::ivec2 size(Screen::Size());
  std::optional<RenderTarget>& target = parts_->target;
  // The old target is kept until the size differs, so a steady screen allocates nothing here.
  if (!target || !target->HasSize(size.x, size.y)) target.emplace(size.x, size.y, kSamples);
  target->Bind();
  parts_->icons.MakeRoom();

  FrameStats stats;
  if (const Camera* camera = Camera::Main()) {
    parts_->world.Draw(*camera, stats);
    parts_->ui.DrawWorld(*camera, stats);
  } else {
    gl::BeginOpaque(kBehindScreens.r, kBehindScreens.g, kBehindScreens.b, 1);
  }
  // Later layers cover earlier ones, so the screen's interface has to follow the world.
  parts_->ui.DrawScreen(stats);
  DrawUiParticles(parts_->ui_particles, stats);
  return stats;
}

void Renderer::Present() { parts_->target.value().CopyTo(0); }

Picture Renderer::Capture() { return parts_->Resolve().Read(); }

void Renderer::WaitUntilDrawn() {
  // The resolve is queued first so that glFinish waits for it along with the drawing.
  parts_->Resolve();
  glFinish();
}

}  // namespace bedside

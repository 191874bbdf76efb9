/// What an emitter's particles look like and how they move: the presets of content/tables/particles.yaml.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/graphics/shape.h"

namespace bedside {

/// A Vec2 is a range, from which each particle draws its own value. Lengths are metres, or the UI camera's units.
struct ParticleSettings {
  Shape shape = Shape::Disc;
  std::string icon;   ///< A model whose icon is shown in place of the shape.
  std::string model;  ///< A model that is shown in place of either, scaled by the size. On the UI it shows as its icon.
  std::vector<Color> colors = std::vector<Color>(1);

  int burst = 0;       ///< Particles at Play.
  float rate = 0;      ///< Particles a second while playing.
  float duration = 0;  ///< Seconds after which the rate stops; 0 goes on until Stop.

  Vec2 lifetime{1};
  Vec2 size{0.2f};
  Vec2 speed{0};
  Vec2 spread{0};    ///< Degrees between the start direction and the emitter's up.
  float radius = 0;  ///< Of the level disc on which they start.
  float gravity = 0;
  float drag = 0;      ///< Share of the speed lost in a second.
  float spin = 0;      ///< The fastest turn, in degrees a second. Particles that spin start at any angle.
  float end_size = 1;  ///< Times the size, at the end of life.
  bool fade = false;   ///< In at birth, out towards the end.
  bool flat = false;   ///< Lie level instead of facing the camera.
};

/// Throws if there is none of that name.
const ParticleSettings& ParticlePreset(std::string_view name);
std::vector<std::string> ParticlePresetNames();

}  // namespace bedside

/*
 * Paints each shape from a signed distance: PaintShape asks DistanceTo about the centre of every
 * pixel and turns the answer into cover. The shapes are built from circles, rounded boxes and
 * tapering strokes, joined by taking the smallest distance.
 */
#include "render/shape_pictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace bedside {
namespace {

constexpr float kReach = 0.92f;  // Of the picture's half width: the rest keeps neighbours in the atlas apart.

float Circle(Vec2 point, Vec2 centre, float radius) { return glm::distance(point, centre) - radius; }

float RoundedBox(Vec2 point, Vec2 half, float round) {
  return glm::length(glm::max(glm::abs(point) - half + round, 0.0f)) - round;
}

/// A stroke from `a` to `b` whose radius goes from `radius_a` to `radius_b`.
float Stroke(Vec2 point, Vec2 a, Vec2 b, float radius_a, float radius_b) {
  // How far along the stroke the nearest point of its axis lies, held between its ends. The ends
  // must differ, or this divides by zero.
  const float along = std::clamp(glm::dot(point - a, b - a) / glm::dot(b - a, b - a), 0.0f, 1.0f);
  return Circle(point, glm::mix(a, b, along), std::lerp(radius_a, radius_b, along));
}

float Star(Vec2 point, int rays, float core_radius, float tip_radius) {
  const float sector = 2 * std::numbers::pi_v<float> / rays;
  // Snaps to the nearest ray, with angles counted from straight up. With five rays 72 degrees
  // apart, a point at 100 degrees is measured against the ray at 72.
  const float angle = std::round(std::atan2(point.x, point.y) / sector) * sector;
  return Stroke(point, Vec2(0), Vec2(std::sin(angle), std::cos(angle)) * (1 - tip_radius), core_radius, tip_radius);
}

/// Negative inside the shape, which spans -1 to 1 with Y up.
float DistanceTo(Shape shape, Vec2 point) {
  // Folding the left half onto the right lets one stroke or circle draw both sides of a
  // symmetrical shape.
  const Vec2 mirrored(std::abs(point.x), point.y);
  switch (shape) {
    case Shape::Disc:
    case Shape::Glow:
      return Circle(point, Vec2(0), 1);
    case Shape::Ring:
      // A band 0.12 to either side of radius 0.88, thus from 0.76 to 1.
      return std::abs(Circle(point, Vec2(0), 0.88f)) - 0.12f;
    case Shape::Square:
      return RoundedBox(point, Vec2(1), 0.3f);
    case Shape::Star:
      return Star(point, 5, 0.46f, 0.09f);
    case Shape::Sparkle:
      return Star(point, 4, 0.26f, 0.02f);
    case Shape::Heart:
      return Stroke(mirrored, {0.45f, 0.35f}, {0, -0.65f}, 0.53f, 0.2f);
    case Shape::Cross:
      return std::min(RoundedBox(point, {1, 0.34f}, 0.16f), RoundedBox(point, {0.34f, 1}, 0.16f));
    case Shape::Drop:
      return Stroke(point, {0, -0.38f}, {0, 0.94f}, 0.6f, 0.05f);
    case Shape::Chevron:
      return Stroke(mirrored, {0, 0.4f}, {0.68f, -0.4f}, 0.3f, 0.3f);
    case Shape::Cloud:
      return std::min({Circle(point, {0, 0.25f}, 0.6f), Circle(mirrored, {0.52f, -0.1f}, 0.47f),
                       Circle(point, {0, -0.3f}, 0.5f)});
  }
  return 1;
}

}  // namespace

Picture PaintShape(Shape shape, int size) {
  Picture picture(size, size);
  // One pixel's width in the shape's units: about 0.034 for a size of 64.
  const float pixel = 2 / (size * kReach);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Rows count downwards while shapes have Y up, so y is flipped.
      const float depth = -DistanceTo(shape, Vec2(x + 0.5f - size / 2.0f, size / 2.0f - y - 0.5f) * pixel);
      // Cover is a half right on the edge and full half a pixel inside it, which smooths the
      // outline. A glow fades all the way from its centre instead.
      const float cover = shape == Shape::Glow ? glm::smoothstep(0.0f, 1.0f, depth) : depth / pixel + 0.5f;
      // The same value in all four channels is white, premultiplied.
      picture.At(x, y).fill(static_cast<uint8_t>(std::clamp(cover, 0.0f, 1.0f) * 255));
    }
  }
  return picture;
}

}  // namespace bedside

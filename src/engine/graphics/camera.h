/// A view of the world or of the UI, and the conversions between its space and the screen. Needs no window.
#pragma once

#include "engine/graphics/bounds.h"
#include "engine/graphics/drawable.h"

namespace bedside {

class Model;

struct Ray {
  Vec3 origin;
  Vec3 direction;  ///< Of length 1.
};

/// Looks along its object's +Z. Screen points are pixels from the bottom left, with the depth in front as z.
class Camera : public Drawable<Camera> {
 public:
  /// The world camera that was enabled last; null when the scene has none.
  static Camera* Main();
  /// Never null. It sees the plane z = 0 with the origin at the centre of the screen, which is 10 units high.
  static Camera* Ui();

  /// Vertical, in degrees, on a 9:16 screen. A taller screen shows more above and below, and as much across.
  float field_of_view = 30;
  bool orthographic = false;
  float half_height = 5;  ///< Of an orthographic view.
  float near_plane = 4;
  float far_plane = 90;
  Color background = Color::Hex(0x8FD672);

  Mat4 View() const;
  Mat4 Projection() const;
  Mat4 ViewProjection() const { return Projection() * View(); }

  Vec3 WorldToScreen(Vec3 point) const;
  Vec3 ScreenToWorld(Vec3 point) const;
  Ray ScreenToRay(Vec2 point) const;
  /// The point of the UI camera's plane that covers a point of this camera's world.
  Vec3 WorldToUi(Vec3 point) const;

  bool Sees(Vec3 centre, float radius = 0) const;
  /// False for a model that is not enabled.
  bool Sees(const Model& model) const;

 private:
  /// Half the width and height of the view at a depth.
  Vec2 HalfSizeAt(float depth) const;
};

/// How steeply the game's camera looks down at the floor, in degrees from level.
inline constexpr float kGamePitch = 50;
/// Puts the game's camera under `rig`: it looks north and down at the rig's position, and shows about 9 m across.
Camera& AddGameCamera(Object& rig);

}  // namespace bedside

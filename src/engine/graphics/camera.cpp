/*
 * Builds the view and projection matrices of a camera and converts points between world, screen
 * and UI. Perspective and orthographic views differ mainly in HalfSizeAt, on which the projection
 * and both point conversions rest, so they agree on what the screen covers. The Sees tests go
 * through a Frustum made anew for each call.
 */
#include "engine/graphics/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/model/model.h"

namespace bedside {
namespace {

constexpr float kReferenceAspect = 9.f / 16;
constexpr float kUiDistance = 10;
constexpr float kGameDistance = 30;
constexpr float kSmallestDepth = 1e-4f;

struct UiCameraHolder {
  Ref<Camera> camera;
};

}  // namespace

Camera* Camera::Main() {
  const auto cameras = Enabled();
  const Camera* ui = PerApp<UiCameraHolder>().camera;
  // Searched from the back, where the camera enabled last stands; the UI camera is enabled too and
  // must be passed over.
  const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [&](Camera* camera) { return camera != ui; });
  return found == cameras.rend() ? nullptr : *found;
}

Camera* Camera::Ui() {
  Ref<Camera>& camera = PerApp<UiCameraHolder>().camera;
  if (!camera) {
    Object& object = Object::Create("UI camera");
    object.KeepAcrossScenes();
    object.SetPosition({0, 0, -kUiDistance});
    camera = &object.Add<Camera>();
    camera->orthographic = true;
    camera->near_plane = 0;
  }
  return camera;
}

Vec2 Camera::HalfSizeAt(float depth) const {
  const float aspect = Screen::Width() / Screen::Height();
  if (orthographic) return Vec2(aspect, 1) * half_height;
  // On a 9:21 screen the last factor is 1.3125: the height grows by that much while the width
  // stays at 9/16 of the reference height. Wider screens get a factor of 1.
  return Vec2(aspect, 1) * depth * std::tan(glm::radians(field_of_view / 2)) * std::max(1.f, kReferenceAspect / aspect);
}

// The object's scale is left out, so it cannot stretch the view.
Mat4 Camera::View() const { return glm::inverse(Compose(object().Position(), object().Rotation(), Vec3(1))); }

Mat4 Camera::Projection() const {
  const Vec2 half = HalfSizeAt(near_plane);
  // Depth runs from -w to w, as Frustum's near plane expects.
  return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane)
                      : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near_plane, far_plane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = glm::conjugate(object().Rotation()) * (point - object().Position());
  // Keeps a point at the camera's own depth from dividing by zero. The depth returned is the real
  // one, negative behind the camera.
  const Vec2 half = HalfSizeAt(std::abs(local.z) < kSmallestDepth ? kSmallestDepth : local.z);
  return {(Vec2(local) / half + 1.f) * 0.5f * Screen::Size(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Vec2 across = (Vec2(point) / Screen::Size() * 2.f - 1.f) * HalfSizeAt(point.z);
  return object().Position() + object().Rotation() * Vec3(across, point.z);
}

Ray Camera::ScreenToRay(Vec2 point) const {
  // At depth 0 a perspective view has no size, so its rays all start at the camera; orthographic
  // rays start side by side.
  const Vec3 origin = ScreenToWorld({point, 0});
  return {origin, glm::normalize(ScreenToWorld({point, far_plane}) - origin)};
}

Vec3 Camera::WorldToUi(Vec3 point) const { return Ui()->ScreenToWorld({Vec2(WorldToScreen(point)), kUiDistance}); }

bool Camera::Sees(Vec3 centre, float radius) const {
  return Frustum(ViewProjection()).Touches({centre - radius, centre + radius});
}

bool Camera::Sees(const Model& model) const {
  if (!model.IsActiveAndEnabled() || !model.asset()) return false;
  const Mesh& mesh = model.asset()->mesh();
  return Frustum(ViewProjection()).Touches(Bounds{mesh.min, mesh.max}.Transformed(model.DrawMatrix()));
}

Camera& AddGameCamera(Object& rig) {
  const Quat pitch = Euler(kGamePitch, 0, 0);
  // Backs off 30 along the line of sight, about 23 up and 19 south.
  Object& object = rig.AddChild("Camera", pitch * kForward * -kGameDistance);
  object.SetLocalRotation(pitch);
  return object.Add<Camera>();
}

}  // namespace bedside

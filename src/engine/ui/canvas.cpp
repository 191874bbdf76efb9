/*
 * Fits screen canvases to the screen and works out where widgets appear. CanvasToClip makes the
 * matrix of a canvas, and PlaceTree carries it down the objects with alpha, interactability and
 * clipping, so a parent is listed before its children. ToClip climbs the other way, from one
 * widget to its canvas. The enabled canvases and the bottom inset are kept once per app, and a
 * change of inset or screen size fits the canvases again.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/core/per_app.h"
#include "engine/graphics/camera.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/touch.h"

namespace bedside::ui {
namespace {

/// The UI camera's world units from the screen's bottom to its top.
constexpr float kScreenHeight = 10;

class Canvases final : public System {
 public:
  int Order() const override { return -1; }  // Before touches are routed.
  void OnFrameBegin() override {
    if (std::exchange(fitted_to_, Screen::Size()) != Screen::Size()) FitAll();
  }
  /// Once the camera has followed, before anything is drawn or touched.
  void OnLateFrame() override { LayOutLabels(); }
  void FitAll() {
    for (Canvas* canvas : enabled) canvas->Fit();
  }

  std::vector<Canvas*> enabled;
  float inset = 0;

 private:
  Vec2 fitted_to_{0};
};

const Camera* Viewer(const Canvas& canvas, const Camera* wanted) {
  return wanted ? wanted : canvas.camera ? canvas.camera.get() : Camera::Main();
}

/// All zeros for a world canvas that no camera looks at. `main`, when given, is the main camera's view taken once.
Mat4 CanvasToClip(const Canvas& canvas, const Camera* wanted, const MainView* main = nullptr) {
  const Object& object = canvas.object();
  if (canvas.space() == Space::Screen) {
    // World y = 5 gives 5 * 2 / 10 = 1, the top edge; x is also scaled by height over width, so
    // that units stay square. Depth is flattened to 0.
    const Vec2 scale = Vec2(Screen::Height() / Screen::Width(), 1) * (2 / kScreenHeight);
    return Compose(Vec3(0), kNoRotation, Vec3(scale, 0)) * object.WorldMatrix();
  }
  // The view taken once serves only canvases that would be seen through the main camera anyway.
  const bool seen_by_main = main && !wanted && !canvas.camera;
  const Camera* camera = seen_by_main ? main->camera : Viewer(canvas, wanted);
  if (!camera) return Mat4(0);
  // Only the direction of its right-hand side counts, so a floor canvas stays flat however its owner is pitched.
  const Quat rotation = canvas.space() == Space::Floor ? LookRotation(-kUp, glm::cross(Flat(object.Right()), kUp))
                                                       : camera->object().Rotation();
  Mat4 nudge(1);
  // Pixels become clip units: 54 of 1080 across is 0.1. Applied last, the shift is multiplied by w
  // and divided by it again, so it is the same at any depth.
  nudge[3] = Vec4(canvas.Nudge() / Screen::Size() * 2.0f, 0, 1);
  const Mat4 view_projection = seen_by_main ? main->view_projection : camera->ViewProjection();
  return nudge * view_projection * Compose(object.Position(), rotation, Vec3(object.WorldScale().x));
}

Mat4 LocalMatrix(const Object& object) {
  return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

/// `placed` holds the object's matrix and what it inherits.
void PlaceTree(const Object& object, PlacedWidget placed, std::vector<PlacedWidget>& out) {
  // A disabled widget is not listed and passes on nothing of its own, but its children are still
  // placed.
  if (Widget* widget = object.Get<Widget>(); widget && widget->IsEnabled()) {
    placed.widget = widget;
    placed.alpha *= widget->out_of_view ? 0.f : widget->alpha;
    placed.interactable &= widget->interactable;
    placed.greyed |= widget->LooksDisabled();
    // Children inherit the squash with the matrix. ToClip leaves it out, so what is measured there
    // does not dip.
    if (const float squash = widget->Squash(); squash != 1) placed.to_clip *= Compose(Vec3(0), kNoRotation, Vec3(squash));
    out.push_back(placed);
    if (widget->clips) {
      // The widget is listed before its window is set, so it clips its children and not itself.
      // Meeting the inherited window, a nested one can only shrink it.
      const Vec4 outer = placed.window.value_or(Vec4(0, 0, Screen::Size()));
      placed.window = Vec4(glm::max(ToPixels(placed.to_clip, -widget->size() / 2.0f), Vec2(outer.x, outer.y)),
                           glm::min(ToPixels(placed.to_clip, widget->size() / 2.0f), Vec2(outer.z, outer.w)));
    }
  }
  // Kept aside, because `placed.to_clip` is overwritten for each child and must not build up from
  // one sibling to the next.
  const Mat4 to_clip = placed.to_clip;
  for (const Object* child : object.Children()) {
    if (!child->IsActive() || child->Get<Canvas>()) continue;
    placed.to_clip = to_clip * LocalMatrix(*child);
    PlaceTree(*child, placed, out);
  }
}

/// With a wide margin, since a world canvas has no size of its own.
bool IsNearView(const Mat4& to_clip) {
  constexpr float kReach = 1.8f;
  // Compared without dividing by w: an origin at x = 1.5w counts as near, one at 2w does not. The
  // all-zero matrix fails on w.
  const Vec4 origin = to_clip[3];
  return origin.w > 0 && std::abs(origin.x) < kReach * origin.w && std::abs(origin.y) < kReach * origin.w;
}

}  // namespace

void Canvas::OnEnable() {
  PerApp<Canvases>().enabled.push_back(this);
  StartRoutingTouches();
  Fit();
}

// Erasing keeps the others in the order they were enabled, which settles who lies on top among
// equals.
void Canvas::OnDisable() { std::erase(PerApp<Canvases>().enabled, this); }

void Canvas::IgnoreInset() {
  ignores_inset_ = true;
  Fit();
}

void Canvas::Fit() {
  if (space_ != Space::Screen) return;
  // On 1080 by 2400 pixels a unit is 2 pixels, so the whole is 540 by 1200 units. An inset of 100
  // leaves a height of 1100, and moving the centre up by 50 units keeps the top edge in place.
  const Vec2 whole = Screen::Size() / PixelsPerUnit();
  const float inset = ignores_inset_ ? 0 : PerApp<Canvases>().inset;
  const float scale = kScreenHeight / whole.y;
  Place(Sized(whole.x, whole.y - inset));
  object().SetLocalScale(scale);
  object().SetPosition({0, scale * inset / 2, 0});
}

Canvas& AddScreen(std::string name, int order, Object* parent) {
  Canvas& canvas = Object::Create(std::move(name), parent).Add<Canvas>(Space::Screen, order);
  canvas.Fit();
  return canvas;
}

Canvas& AddWorldCanvas(Object& parent, Space space) {
  Object& object = parent.AddChild("Canvas");
  object.SetLocalScale(1 / kUnitsPerMetre);
  return object.Add<Canvas>(space);
}

void SetBottomInset(float units) {
  PerApp<Canvases>().inset = units;
  PerApp<Canvases>().FitAll();
}

float BottomInset() { return PerApp<Canvases>().inset; }

const std::vector<Canvas*>& EnabledCanvases() { return PerApp<Canvases>().enabled; }

std::vector<PlacedWidget> PlaceCanvas(const Canvas& canvas) {
  std::vector<PlacedWidget> placed;
  PlaceTree(canvas.object(), {nullptr, CanvasToClip(canvas, nullptr)}, placed);
  return placed;
}

MainView TakeMainView() {
  const Camera* camera = Camera::Main();
  return {camera, camera ? camera->ViewProjection() : Mat4(0)};
}

std::vector<PlacedWidget> PlaceDrawnCanvas(const Canvas& canvas, const MainView& main) {
  std::vector<PlacedWidget> placed;
  PlaceDrawnCanvas(canvas, main, placed);
  return placed;
}

void PlaceDrawnCanvas(const Canvas& canvas, const MainView& main, std::vector<PlacedWidget>& placed) {
  placed.clear();
  const Mat4 to_clip = CanvasToClip(canvas, nullptr, &main);
  if (canvas.space() != Space::Screen && !IsNearView(to_clip)) return;
  PlaceTree(canvas.object(), {nullptr, to_clip}, placed);
}

float PixelsPerUnit() { return std::min(Screen::Width() / kReferenceSize.x, Screen::Height() / kReferenceSize.y); }

std::vector<PlacedWidget> PlaceWidgets(Space space, const Camera* camera) {
  std::vector<std::pair<const Canvas*, Mat4>> roots;
  for (const Canvas* canvas : PerApp<Canvases>().enabled) {
    if (canvas->space() != space || canvas->object().WorldScale().x <= 0) continue;
    if (const Mat4 to_clip = CanvasToClip(*canvas, camera); IsNearView(to_clip)) roots.emplace_back(canvas, to_clip);
  }
  // Lower orders come first, then larger depths, so that nearer canvases are drawn later. Screen
  // canvases all have depth 0, and the stable sort leaves equals as they were enabled.
  std::ranges::stable_sort(roots, {}, [](const auto& root) { return std::pair(root.first->order, -root.second[3].z); });

  std::vector<PlacedWidget> placed;
  for (const auto& [canvas, to_clip] : roots) PlaceTree(canvas->object(), {nullptr, to_clip}, placed);
  return placed;
}

// The canvas's own transform comes from CanvasToClip, so the climb stops before adding it. With no
// canvas above, the result is all zeros, for which FromPixels finds no point.
Mat4 ToClip(const Widget& widget) {
  Mat4 to_canvas(1);
  for (const Object* object = &widget.object(); object; object = object->Parent()) {
    if (const Canvas* canvas = object->Get<Canvas>()) return CanvasToClip(*canvas, nullptr) * to_canvas;
    to_canvas = LocalMatrix(*object) * to_canvas;
  }
  return Mat4(0);
}

Vec2 ToPixels(const Mat4& to_clip, Vec2 point) {
  const Vec4 clip = to_clip * Vec4(point, 0, 1);
  // Clip 0 lands in the middle of the screen; a point not in front of the camera gives (-1, -1),
  // just outside it.
  return clip.w > 0 ? (Vec2(clip) / clip.w + 1.0f) / 2.0f * Screen::Size() : Vec2(-1);
}

std::optional<Vec2> FromPixels(const Mat4& to_clip, Vec2 pixel) {
  constexpr float kCollapsed = 1e-14f;
  // Points of the widget's plane have z = 0 and their depth is not needed, so dropping both leaves
  // a 3 by 3 matrix that can be inverted.
  const auto flatten = [](Vec4 column) { return Vec3(column.x, column.y, column.w); };
  const glm::mat3 plane_to_screen(flatten(to_clip[0]), flatten(to_clip[1]), flatten(to_clip[3]));
  if (std::abs(glm::determinant(plane_to_screen)) < kCollapsed) return std::nullopt;
  const Vec3 point = glm::inverse(plane_to_screen) * Vec3(pixel / Screen::Size() * 2.0f - 1.0f, 1);
  // The inverse gives (x, y, 1) / w, so `point.z` is 1 / w: positive only in front of the camera,
  // and dividing by it restores x and y.
  if (point.z <= 0) return std::nullopt;
  return Vec2(point) / point.z;
}

}  // namespace bedside::ui

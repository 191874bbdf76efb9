/// The root of a tree of widgets, on the screen or in the world, and the geometry that drawing and touching share.
#pragma once

#include <optional>
#include <vector>

#include "engine/ui/widget.h"

namespace bedside {
class Camera;
}

namespace bedside::ui {

/// A screen canvas is at least this many units wide and high, and exactly so in one of the two.
inline constexpr Vec2 kReferenceSize{540, 960};
/// At the game camera's distance, a unit of a world canvas then looks about as large as one of a screen.
inline constexpr float kUnitsPerMetre = 50;

/// In the order they are drawn.
enum class Space {
  Floor,      ///< Lies flat, read from the south unless its object is turned; whatever stands on it hides it.
  Billboard,  ///< Faces the camera whatever its object's rotation, over everything in the world.
  Screen,
};

/// Its object's scale is the canvas's to set: animate a child or a parent.
class Canvas final : public Widget {
 public:
  explicit Canvas(Space space, int order = 0) : order(order), space_(space) {}

  int order;  ///< Higher ones lie on top. Among equals, the nearer or the later enabled one does.
  /// What a world canvas is seen and touched through, if not the main camera.
  Ref<Camera> camera;

  Space space() const { return space_; }
  /// Lets a screen canvas reach down over the bottom inset.
  void IgnoreInset();

  void OnEnable() override;
  void OnDisable() override;

  /// Follows the screen's size and the inset.
  void Fit();

  /// A billboard that must stay where it is, over what it is about, and that others make way for. A floor canvas
  /// always does.
  bool pinned = false;
  /// How far the label layout has moved a billboard across the screen, in pixels.
  Vec2 Nudge() const { return nudge_; }
  void SetNudge(Vec2 pixels) { nudge_ = pixels; }

 private:
  Space space_;
  Vec2 nudge_{0};
  bool ignores_inset_ = false;
};

/// A canvas that covers the screen. `parent` must be neither turned nor scaled.
Canvas& AddScreen(std::string name, int order = 0, Object* parent = nullptr);
/// A canvas of no size on a new child of `parent`; its widgets are placed about the parent's origin.
Canvas& AddWorldCanvas(Object& parent, Space space = Space::Billboard);

/// Keeps screen canvases this many units clear of the bottom edge, for the ad banner.
void SetBottomInset(float units);
float BottomInset();
/// In the order they were enabled.
const std::vector<Canvas*>& EnabledCanvases();
float PixelsPerUnit();

/// A widget as it appears now.
struct PlacedWidget {
  Widget* widget;
  Mat4 to_clip;  ///< From its own units, about its centre.
  float alpha = 1;
  bool interactable = true;
  bool greyed = false;
  std::optional<Vec4> window = {};  ///< What clips it, in pixels: left, bottom, right, top.
};

/// The active widgets of one canvas, as the main camera sees them.
std::vector<PlacedWidget> PlaceCanvas(const Canvas& canvas);

/// The main camera and its view, taken once for many canvases in one moment.
struct MainView {
  const Camera* camera;
  Mat4 view_projection;
};
MainView TakeMainView();
/// As PlaceCanvas, but nothing for a world canvas that is too far out of view to be drawn: the floor's others cost
/// nothing to those who only want what shows.
std::vector<PlacedWidget> PlaceDrawnCanvas(const Canvas& canvas, const MainView& main);
/// The same into `placed`, emptied first, so that a layout over the floor's many canvases reuses one buffer.
void PlaceDrawnCanvas(const Canvas& canvas, const MainView& main, std::vector<PlacedWidget>& placed);
/// Every active widget of that space, back to front. World canvases are seen through `camera`, if one is given.
std::vector<PlacedWidget> PlaceWidgets(Space space, const Camera* camera = nullptr);

Mat4 ToClip(const Widget& widget);
Vec2 ToPixels(const Mat4& to_clip, Vec2 point);
/// The point of a widget's plane under a pixel; none if the widget has shrunk to nothing or is behind the camera.
std::optional<Vec2> FromPixels(const Mat4& to_clip, Vec2 pixel);

}  // namespace bedside::ui

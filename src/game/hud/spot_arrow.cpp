#include "game/hud/spot_arrow.h"

#include "engine/core/input.h"
#include "engine/core/per_app.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/widget.h"

namespace bedside {
namespace {

// Shares of the screen that an indicator stays within; the bottom is left to the ad banner.
constexpr Vec2 kLowest{0.03f, 0.135f};
constexpr float kHighestX = 0.97f;
// The settings button, the level, the star bar and the cash counter cover the top of the screen, in the HUD's units.
// What lies under them is out of view, and an indicator stays a little below them.
constexpr float kTopBand = 100, kBelowTheBand = 30;
constexpr float kFadeInRate = 10;

/// Whether what the player reads of it shows; none while it has no sign that is up.
std::optional<bool> SignShows(const ArrowUIHelper& area) {
  const ui::Widget* sign = area.m_Sign;
  if (!sign || !sign->IsActiveAndEnabled()) return std::nullopt;
  const std::optional<ui::PixelBox> box = ui::ShownBoxOf(*sign);
  return box && ui::ShowsOnScreen(*box);
}

/// Whether the spot of an area that has no sign shows: on the screen, above the banner and not under the HUD. A box's
/// arrow under the star bar or a side button is as good as off the screen.
bool SpotShows(Vec3 onScreen) {
  if (onScreen.z < 0) return false;
  const Vec2 at(onScreen);
  return ui::ShowsOnScreen(ui::PixelBox{at - 1.f, at + 1.f});
}

/// The nearest move along the screen's edge, or failing that in from it, that takes an indicator out from under the HUD
/// and keeps it on the screen; none if there is none. Out from under a side button the shortest way is often off the
/// screen, and in from the edge it would lie over the play.
std::optional<Vec2> ClearOnTheScreen(const ui::PixelBox& box, Vec2 inward, Vec2 along,
                                     const std::vector<ui::PixelBox>& alsoClearOf = {}) {
  constexpr int kMostSteps = 24;
  const float step = std::max(box.Size().x, box.Size().y) / 2;
  // A turned arrow may stick out a little past the edge where it stands.
  const Vec2 screen = Screen::Size();
  const Vec2 in = glm::max(-box.low, Vec2(0)) + glm::min(screen - box.high, Vec2(0));
  for (const std::initializer_list<Vec2> ways : {std::initializer_list<Vec2>{along, -along}, {inward}}) {
    for (int n = 1; n <= kMostSteps; ++n) {
      for (const Vec2 way : ways) {
        const Vec2 move = in + way * (step * static_cast<float>(n));
        const ui::PixelBox moved = box.Moved(move);
        if (ui::ShowsOnScreen(moved) &&
            std::ranges::none_of(alsoClearOf, [&](const ui::PixelBox& other) { return moved.Overlaps(other); })) {
          return move;
        }
      }
    }
  }
  return std::nullopt;
}

/// `ground`, what it keeps off on the floor, is worked out by the first indicator that needs it, once for all of them.
void Point(ui::Widget& indicator, Vec3 onScreen, std::optional<bool> signShows,
           std::optional<std::vector<ui::PixelBox>>& ground) {
  const Vec2 screen = Screen::Size();
  const float top = 1 - kTopBand * ui::PixelsPerUnit() / screen.y;  // The share of the height that is in view.
  const Vec2 viewport = Vec2(onScreen) / screen * (onScreen.z < 0 ? -1.f : 1.f);
  const Vec2 fromCentre = (viewport - Vec2(0.5f, top / 2)) / Vec2(0.5f, top / 2);
  const float reach = std::max(std::abs(fromCentre.x), std::abs(fromCentre.y));  // 1 at the edge.
  // A sign cut by an edge or under the HUD is out of view wherever the centre is; it is pointed at from the edge
  // beyond it.
  const bool spotShows = signShows || SpotShows(onScreen);
  const bool inView = signShows ? *signShows : reach <= 1 && spotShows;
  indicator.alpha = signShows || !spotShows ? (inView ? 0.f : 1.f) : Clamp01((reach - 1) * kFadeInRate);
  if (inView) return;

  const Vec2 highest{kHighestX, 1 - (kTopBand + kBelowTheBand) * ui::PixelsPerUnit() / screen.y};
  const Vec2 edge = glm::clamp((fromCentre / std::max(reach, 1e-3f) + 1.f) * Vec2(0.5f, top / 2), kLowest, highest);
  indicator.SetActive(true);
  const auto place = [&](Vec2 pixel) {
    indicator.object().SetPosition(Vec3(Vec2(Camera::Ui()->ScreenToWorld(Vec3(pixel, 0))), 0));
  };
  place(edge * screen);
  indicator.object().SetRotation(Euler(0, 0, glm::degrees(std::atan2(fromCentre.y, fromCentre.x)) - 90));
  // Never under a button, the star bar or the counters: the shortest way out from under them that stays on the screen.
  // Nor over a plate or pad on the floor, which it would hide from the player: it makes way along the edge.
  Vec2 clear(0);
  const bool side = std::abs(fromCentre.x) >= std::abs(fromCentre.y);
  const Vec2 inward = side ? Vec2(fromCentre.x > 0 ? -1 : 1, 0) : Vec2(0, fromCentre.y > 0 ? -1 : 1);
  const Vec2 along = side ? Vec2(0, 1) : Vec2(1, 0);
  for (const Object* part : indicator.object().Children()) {
    const ui::Widget* arrow = part->Get<ui::Widget>();
    const std::optional<ui::PixelBox> box = arrow ? ui::ShownBoxOf(*arrow) : std::nullopt;
    if (!box) continue;
    clear = ui::ClearOfHud(*box);
    if (clear != Vec2(0) && !box->Moved(clear).Inside(ui::PixelBox{Vec2(0), screen})) {
      clear = ClearOnTheScreen(*box, inward, along).value_or(clear);
    }
    if (!ground) {
      // With room to spare, as the floor moves under the camera while the doctor walks.
      ground = ui::GroundKeptClear();
      for (ui::PixelBox& each : *ground) each = each.Grown(ui::kLabelGap / 2 * ui::PixelsPerUnit());
    }
    const ui::PixelBox at = box->Moved(clear);
    if (std::ranges::any_of(*ground, [&](const ui::PixelBox& other) { return at.Overlaps(other); })) {
      clear = ClearOnTheScreen(*box, inward, along, *ground).value_or(clear);
    }
  }
  if (clear != Vec2(0)) place(edge * screen + clear);
}

/// Points the indicators once the doctor's camera has followed him and leant for the frame, and before the labels are
/// laid out around them: placed before the camera moves, an indicator that makes way for a plate makes way for where
/// the plate was, and comes to lie over it.
class IndicatorPlacing final : public System {
 public:
  int Order() const override { return -2; }  // Before the labels are laid out.
  void OnLateFrame() override {
    for (SpotArrow* layer : std::vector(layers)) layer->PointAll();
  }

  std::vector<SpotArrow*> layers;
};

}  // namespace

void SpotArrow::OnEnable() {
  Listen(ArrowUIHelper::m_OnAreaEnabled, &SpotArrow::AddSpotArrow);
  Listen(ArrowUIHelper::m_OnAreaDisabled, &SpotArrow::RemoveSpotArrow);
  PerApp<IndicatorPlacing>().layers.push_back(this);
}

void SpotArrow::OnDisable() { std::erase(PerApp<IndicatorPlacing>().layers, this); }

void SpotArrow::AddSpotArrow(ArrowUIHelper& area) {
  if (std::ranges::find(m_ArrowUiList, &area) == m_ArrowUiList.end()) m_ArrowUiList.push_back(&area);
}

void SpotArrow::RemoveSpotArrow(ArrowUIHelper& area) {
  std::erase(m_ArrowUiList, &area);
  if (area.m_UiArrow) area.m_UiArrow->SetActive(false);
}

void SpotArrow::PointAll() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  std::optional<std::vector<ui::PixelBox>> ground;
  for (ArrowUIHelper* area : m_ArrowUiList) {
    // Made only now, as most areas hide themselves before the floor is first drawn.
    if (!area->m_UiArrow) {
      const bool tutorial = area->ReturnArrowUiType() == ArrowUIHelper::ArrowUIType::Tutorial;
      area->m_UiArrow = &(tutorial ? m_TutorialArrowPrefeb : m_PurchareArrowPrefeb)(object());
      area->m_UiArrow->SetActive(false);
    }
    if (area->m_Sign) area->m_Sign->pointed_at_by = area->m_UiArrow;
    Point(*area->m_UiArrow, camera->WorldToScreen(area->object().Position()), SignShows(*area), ground);
  }
}

}  // namespace bedside

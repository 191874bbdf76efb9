#include "game/guidance/spot_arrow.h"

#include <limits>

#include "engine/core/input.h"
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

/// Whether all that marks it shows.
bool InTheClear(const Camera& camera, const ArrowUIHelper& area) {
  const Vec3 at = area.object().Position();
  ui::PixelBox box{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(0, 1, 0)}) {
    const Vec3 point = at + Vec3(area.m_Reach.x * corner.x, area.m_Height * corner.y, area.m_Reach.y * corner.z);
    const Vec3 pixel = camera.WorldToScreen(point);
    if (pixel.z < 0) return false;
    box.low = glm::min(box.low, Vec2(pixel));
    box.high = glm::max(box.high, Vec2(pixel));
  }
  return ui::ShowsInTheClear(box);
}

void Point(ui::Widget& indicator, Vec3 onScreen, bool inTheClear) {
  const Vec2 screen = Screen::Size();
  const float top = 1 - kTopBand * ui::PixelsPerUnit() / screen.y;  // The share of the height that is in view.
  const Vec2 viewport = Vec2(onScreen) / screen * (onScreen.z < 0 ? -1.f : 1.f);
  const Vec2 fromCentre = (viewport - Vec2(0.5f, top / 2)) / Vec2(0.5f, top / 2);
  const float reach = std::max(std::abs(fromCentre.x), std::abs(fromCentre.y));  // 1 at the edge.
  // Seen only in part, under the HUD or cut by an edge, it is pointed at from the edge beyond it.
  indicator.alpha = inTheClear ? Clamp01((reach - 1) * kFadeInRate) : 1;
  if (reach <= 1 && inTheClear) return;

  const Vec2 highest{kHighestX, 1 - (kTopBand + kBelowTheBand) * ui::PixelsPerUnit() / screen.y};
  const Vec2 edge = glm::clamp((fromCentre / std::max(reach, 1e-3f) + 1.f) * Vec2(0.5f, top / 2), kLowest, highest);
  indicator.SetActive(true);
  indicator.object().SetPosition(Vec3(Vec2(Camera::Ui()->ScreenToWorld(Vec3(edge * screen, 0))), 0));
  indicator.object().SetRotation(Euler(0, 0, glm::degrees(std::atan2(fromCentre.y, fromCentre.x)) - 90));
}

}  // namespace

void SpotArrow::OnEnable() {
  Listen(ArrowUIHelper::m_OnAreaEnabled, &SpotArrow::AddSpotArrow);
  Listen(ArrowUIHelper::m_OnAreaDisabled, &SpotArrow::RemoveSpotArrow);
}

void SpotArrow::AddSpotArrow(ArrowUIHelper& area) {
  if (std::ranges::find(m_ArrowUiList, &area) == m_ArrowUiList.end()) m_ArrowUiList.push_back(&area);
}

void SpotArrow::RemoveSpotArrow(ArrowUIHelper& area) {
  std::erase(m_ArrowUiList, &area);
  if (area.m_UiArrow) area.m_UiArrow->SetActive(false);
}

void SpotArrow::OnLateFrame() {
  const Camera* camera = Camera::Main();
  if (!camera) return;
  for (ArrowUIHelper* area : m_ArrowUiList) {
    // Made only now, as most areas hide themselves before the floor is first drawn.
    if (!area->m_UiArrow) {
      const bool tutorial = area->ReturnArrowUiType() == ArrowUIHelper::ArrowUIType::Tutorial;
      area->m_UiArrow = &(tutorial ? m_TutorialArrowPrefeb : m_PurchareArrowPrefeb)(object());
      area->m_UiArrow->SetActive(false);
    }
    Point(*area->m_UiArrow, camera->WorldToScreen(area->object().Position()), InTheClear(*camera, *area));
  }
}

}  // namespace bedside

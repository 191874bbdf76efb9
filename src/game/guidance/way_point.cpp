/*
 * Keeps a screen image over each way point's place in the world. ArrowHelper holds the points and
 * updates them every late frame; enabling or disabling a point shows or hides its image with it.
 */
#include "game/guidance/way_point.h"

#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace bedside {
namespace {

constexpr float kFarewellSeconds = 1;

}  // namespace

void WayPoint::OnEnable() { m_Image->SetActive(true); }

void WayPoint::OnDisable() {
  if (m_Image->IsAlive()) m_Image->SetActive(false);
}

void WayPoint::UpdateWayPointPosition() {
  if (!Camera::Main()) return;
  // Half the image's size in pixels, so that it stops with its edge, not its centre, at the
  // border. An image 100 pixels wide on a 1920 pixel screen keeps its centre between 50 and 1870.
  const Vec2 margin = m_Image->size() * ui::PixelsPerUnit() / 2.f;
  const Vec2 pixel = glm::clamp(Vec2(Camera::Main()->WorldToScreen(object().Position())), margin, Screen::Size() - margin);
  m_Image->object().SetPosition(Vec3(Vec2(Camera::Ui()->ScreenToWorld(Vec3(pixel, 0))), 0));
}

void WayPoint::ChangeImage() {
  m_Image->sprite = m_Sprite;
  After(kFarewellSeconds, [this] { DiActivate(); });
}

void WayPoint::Activate() {
  if (!m_InStartDontActivate) object().SetActive(true);
}

void WayPoint::DiActivate() {
  if (!m_GameIntroduction) object().SetActive(false);
}

WayPoint& ArrowHelper::AddSpotArrow(Object& area) {
  const Wiring wiring;
  return *m_Waipoints.emplace_back(&m_WayPoint(area));
}

void ArrowHelper::RemoveSpotArrow(const Object& area) {
  std::erase_if(m_Waipoints, [&](WayPoint* point) {
    // References whose point is gone are erased along with the area's own.
    if (point && point->object().Parent() != &area) return false;
    if (point) point->object().SetActive(false);
    return true;
  });
}

void ArrowHelper::OnLateFrame() {
  for (WayPoint* point : m_Waipoints) {
    if (point) point->UpdateWayPointPosition();
  }
}

}  // namespace bedside

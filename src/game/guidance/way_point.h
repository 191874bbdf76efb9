/// Screen images that cover a place in the world, and stop at the screen's edge when it is out of view.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/sprite.h"

namespace bedside {

namespace ui {
class Image;
}

class WayPoint : public Component {
 public:
  ui::Image* m_Image = nullptr;
  ui::Sprite m_Sprite;
  bool m_InStartDontActivate = false;
  bool m_GameIntroduction = false;  ///< It stays shown.

  void UpdateWayPointPosition();
  /// Shows `m_Sprite` for a second, and then hides.
  void ChangeImage();
  void Activate();
  void DiActivate();

  void OnEnable() override;
  void OnDisable() override;
};

class ArrowHelper : public Component {
 public:
  /// Makes a way point on a new child of the area.
  std::function<WayPoint&(Object& area)> m_WayPoint;

  WayPoint& AddSpotArrow(Object& area);
  void RemoveSpotArrow(const Object& area);

  void OnLateFrame() override;

 private:
  std::vector<Ref<WayPoint>> m_Waipoints;
};

}  // namespace bedside

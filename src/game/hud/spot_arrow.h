/// Indicators at the screen's edge that point to marked areas which are out of view.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace bedside {

namespace ui {
class Widget;
}

/// Marks its object for as long as that is active.
class ArrowUIHelper : public Component {
 public:
  enum class ArrowUIType { Purchare, Tutorial };

  static inline Event<ArrowUIHelper&> m_OnAreaEnabled;
  static inline Event<ArrowUIHelper&> m_OnAreaDisabled;

  explicit ArrowUIHelper(ArrowUIType type = ArrowUIType::Purchare) : m_ArrowUIType(type) {}

  Ref<ui::Widget> m_UiArrow;
  /// What the player reads of the area, such as its price: while that is cut by the screen's edges or lies under the
  /// HUD, the area counts as out of view. Without one, the area is out of view once its centre is.
  Ref<ui::Widget> m_Sign;

  ArrowUIType ReturnArrowUiType() const { return m_ArrowUIType; }

  void OnEnable() override { m_OnAreaEnabled(*this); }
  void OnDisable() override { m_OnAreaDisabled(*this); }

 private:
  ArrowUIType m_ArrowUIType;
};

/// On a screen canvas.
class SpotArrow : public Component {
 public:
  /// Makes an indicator that points up.
  using Template = std::function<ui::Widget&(Object& parent)>;

  Template m_PurchareArrowPrefeb, m_TutorialArrowPrefeb;

  void AddSpotArrow(ArrowUIHelper& area);
  void RemoveSpotArrow(ArrowUIHelper& area);

  void OnEnable() override;
  void OnDisable() override;
  /// Points each indicator at its area, from where the camera shows the floor this frame.
  void PointAll();

 private:
  std::vector<ArrowUIHelper*> m_ArrowUiList;
};

}  // namespace bedside

/// A floating label in the world: a bubble, a timer, a price. Its owner takes it from the LabelManager and keeps it.
#pragma once

#include "engine/core/object.h"
#include "game/hud/label_kind.h"

namespace bedside {

class Camera;
namespace ui {
class Canvas;
}

/// The parts that its owner drives (UIBarTimer, LabelText, MedicineMakingLabel) are on the same object.
class Label : public Component {
 public:
  LabelEnum m_LabelEnum{};
  ui::Canvas* m_Canvas = nullptr;

  /// Pops it in at the anchor, unless it is shown already.
  void LabelActivation(const Object& anchor);
  /// Pops it out, if LabelActivation showed it.
  void DisableLabel();
  bool IsShown() const { return m_Activated; }

  /// Takes it from the pool.
  void IsUsing();
  /// Gives it back.
  void NotUsing();
  bool IsUsingLabel() const { return m_IsUsing; }
  LabelEnum ReturnLabelEnum() const { return m_LabelEnum; }
  void AddCamera(Camera* camera);

  void OnDisable() override;

 private:
  bool m_IsUsing = false;
  bool m_Activated = false;
};

}  // namespace bedside

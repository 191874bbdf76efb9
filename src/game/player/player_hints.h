/// The bubble over the doctor that says why nothing happens.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace bedside {

class MedicineHolder;
namespace ui {
class Text;
}

/// On the bubble's object, which is inactive while no hint shows. A hint that comes while one shows is ignored.
class PlayerHints : public Component {
 public:
  ui::Text* m_Text = nullptr;
  /// What he carries, which the bubble rises over: "NO SPACE" comes just when the player needs to see his stack.
  const MedicineHolder* m_Stack = nullptr;

  void LabelActivation(const std::string& text);
  /// The same, and it hides by itself.
  void LabelActivationWithDisapear(const std::string& text);
  void DisableLabel();
  bool IsShown() const { return m_Activated; }

  void OnCreate() override;
  void OnLateFrame() override;

 private:
  bool m_Activated = false;
  Tween disappearance_;
  float height_ = 0;  ///< Metres over the doctor, where it shows over an empty stack.
};

}  // namespace bedside

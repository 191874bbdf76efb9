/// The button that shows a lost player what to unlock next.
#pragma once

#include "engine/core/object.h"

namespace bedside {

/// Pops the button in once the game manager says that it is time.
class HelpButtonHolder : public Component {
 public:
  Object* m_HelpButton = nullptr;

  void ShowHelpButton();
  void OnEnable() override;
};

class HelpButton : public Component {
 public:
  /// Flies the camera to the next thing to unlock, and back.
  void ActivateHelpButton();
  /// The same for any place. Nothing happens while a flight is under way.
  void Show(const Object& place);

 private:
  bool m_HelpButtonActivated = false;
};

}  // namespace bedside

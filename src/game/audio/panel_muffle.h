/// Muffles the hospital's sounds for as long as any panel covers it.
#pragma once

#include "engine/core/component.h"
#include "game/audio/sounds.h"

namespace bedside {

/// Goes on the object that is active while a panel is open.
class PanelMuffle : public Component {
 public:
  void OnEnable() override {
    if (++*openPanels == 1) The::Sounds->UiOpen();
  }
  void OnDisable() override {
    if (--*openPanels == 0) The::Sounds->UiClose();
  }

 private:
  static inline AppStatic<int> openPanels;
};

}  // namespace bedside

/// The HUD's side buttons: a picture with a word or a countdown under it.
#pragma once

#include "engine/ui/theme.h"

namespace bedside {

class UITextTimer;

struct SideButton {
  ui::Button* button;  ///< Inactive.
  UITextTimer* timer;  ///< Replaces the caption once it is started.
};

SideButton AddSideButton(ui::Layout& column, std::string name, ui::Sprite picture, Color color, std::string caption);

/// A small round mark on a button's upper right corner that pulses; inactive.
Object& AddAttentionMark(ui::Parent button, std::string text);

/// A capsule with a clock and a countdown; the timer is on the capsule's object.
UITextTimer& AddCountdownChip(ui::Parent parent, const ui::Placement& placement, Color color);

}  // namespace bedside

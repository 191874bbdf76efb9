/// How every full-screen panel opens and closes.
#pragma once

#include <functional>

#include "engine/core/per_app.h"
#include "engine/core/routine.h"
#include "engine/ui/theme.h"
#include "game/hud/held_doctor.h"

namespace bedside {

/// A member of the panel's component, which the screen sets from its ui::AddModal. It starts closed.
class ModalPanel {
 public:
  /// Finds the doctor, if there is one; his prefab hands it over.
  static inline AppStatic<std::function<const IHeldDoctor*()>> m_FindDoctor;

  ModalPanel() = default;
  ModalPanel(ui::Widget& root, ui::Widget& background, ui::Widget& card);
  ModalPanel(const ui::Modal& modal) : ModalPanel(*modal.root, *modal.dimmer, *modal.card) {}

  /// Takes the joystick away, fades the background in and springs the card open.
  void Open() const;
  /// Hides it at once, and gives the joystick back unless something else still has it.
  void Close() const;
  bool IsOpen() const { return root_->object().IsActiveSelf(); }

 private:
  ui::Widget* root_ = nullptr;
  ui::Widget* background_ = nullptr;
  ui::Widget* card_ = nullptr;
};

/// No panel, ad, loading screen or scene of the intro is up: a panel may open by itself.
bool IsScreenFree();
/// Begun on a floor's first frame, it ends once the floor has restored itself and the screen is free.
Routine ScreenFreeAfterStart();

}  // namespace bedside

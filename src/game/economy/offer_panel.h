/// What every offer has: a panel that shows a bundle and grants it when accepted, and a side button that opens it.
#pragma once

#include "game/hud/modal_panel.h"

namespace bedside {

class UITextTimer;

/// Its object is the button, inactive at load. It hides itself when its countdown ends.
class OfferButton : public Component {
 public:
  UITextTimer* timer = nullptr;

  bool IsShown() const { return shown_; }
  /// With no countdown.
  void Show();
  void ShowFor(int seconds);
  void Hide();

 private:
  bool shown_ = false;
};

class OfferPanel : public Component {
 public:
  struct Contents {
    int money = 0, tickets = 0, gems = 0;
  };

  ModalPanel panel;
  Object* acceptButton = nullptr;
  // Null for what the offer does not hold.
  ui::Text* m_MoneyCountText = nullptr;
  ui::Text* m_TicketCountText = nullptr;
  ui::Text* m_GemCountText = nullptr;

  /// Prices the offer; what the panel then shows is what accepting pays.
  void ActivatePanel();
  /// For an offer that opens by itself: it waits its turn.
  void ActivatePanelWhenFree(float realSecondsAtLeast = 0) {
    waiting_ = StartRoutine(OpenWhenFree(realSecondsAtLeast));
  }
  void DiActivatePanel() { panel.Close(); }
  void Accept();

 protected:
  virtual Contents Price() const { return {}; }
  /// The contents have been granted.
  virtual void OnTaken() = 0;

  /// That many cash bags, rounded.
  static int Bags(int count);

 private:
  Routine OpenWhenFree(float delay);

  Contents shown_;
  RoutineHandle waiting_;
};

}  // namespace bedside

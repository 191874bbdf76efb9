/// Icons that burst from a place in the world and fly into a bar of the HUD.
#pragma once

#include "game/currency/ticket_flight.h"

namespace bedside {

class IconFlight : public Component {
 public:
  Object* m_MovePosition = nullptr;  ///< Where they land; its parent pulses.
  MoneyUIPooler* pool = nullptr;

 protected:
  struct Style {
    float startScale = 1;
    bool tumbles = false;  ///< Starts at any angle, and rights itself on the way.
  };

  /// `landed` is raised for each icon.
  IconFlight(Style style, const Event<>& landed) : style_(style), landed_(landed) {}

  /// Five icons, close behind each other.
  void Burst(const Object& place);
  void Launch(const Object& place, float delay);

 private:
  Style style_;
  const Event<>& landed_;
};

}  // namespace bedside

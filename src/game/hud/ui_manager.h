/// The HUD's three counters, and the hint that shows a new player the joystick.
#pragma once

#include "engine/core/object.h"
#include "game/foundation/floor_contracts.h"

namespace bedside {

namespace ui {
class Text;
}

class Tutorials : public Component {
 public:
  Object* m_Tutorial = nullptr;

  void EnablePillowControlTutorial() { m_Tutorial->SetActive(true); }
  void DisablePillowControlTutorial() { m_Tutorial->SetActive(false); }
};

class UIManager : public Component, public ITutorialHint {
 public:
  Tutorials* m_Tutorials = nullptr;
  ui::Text* m_MoneyText = nullptr;
  ui::Text* m_TicketText = nullptr;
  ui::Text* m_GemText = nullptr;
  Object* m_TicketHolder = nullptr;
  Object* m_GemHolder = nullptr;

  void MoneyTextUpdate(int count);
  // These two counters show only while there is something to count.
  void TicketTextUpdate(int count);
  void GemTextUpdate(int count);

  void EnableTutorialMeniu() override { m_Tutorials->EnablePillowControlTutorial(); }
  void DisableTutorialMeniu() override { m_Tutorials->DisablePillowControlTutorial(); }
  Tutorials* ReturnTutorials() const { return m_Tutorials; }
};

}  // namespace bedside

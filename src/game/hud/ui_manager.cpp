/*
 * Writes the counts into their texts; money also plays its sound at each update, even when the
 * number is the same.
 */
#include "game/hud/ui_manager.h"

#include "engine/ui/text.h"
#include "game/audio/sounds.h"

namespace bedside {

void UIManager::MoneyTextUpdate(int count) {
  m_MoneyText->text = std::to_string(count);
  The::Sounds->moneyCount.Play();
}

void UIManager::TicketTextUpdate(int count) {
  m_TicketText->text = std::to_string(count);
  m_TicketHolder->SetActive(count != 0);
}

void UIManager::GemTextUpdate(int count) {
  // At 0 the text keeps its last number, as the holder is hidden anyway.
  if (count != 0) m_GemText->text = std::to_string(count);
  m_GemHolder->SetActive(count != 0);
}

}  // namespace bedside

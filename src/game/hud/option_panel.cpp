/*
 * Each button flips a setting, saves it and calls the matching Restore method, which copies the
 * setting to its toggle and, for sound and music, to the mixer. The setting in GameManager
 * decides; the toggles just show it.
 */
#include "game/hud/option_panel.h"

#include "game/audio/sounds.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/haptic_feedback.h"

namespace bedside {
namespace {

void Flip(bool& setting) {
  setting = !setting;
  GameManager::m_SaveSettings();
}

}  // namespace

void OptionPanel::ActivatePanel() {
  m_OptionPanel.Open();
  m_VersionLabel->text = GameManager::GetVersionString();
}

void OptionPanel::SoundButton() {
  Flip(GameManager::m_IsSoundOn);
  RestoreSoundBool();
}

void OptionPanel::MusicButton() {
  Flip(GameManager::m_IsMusicOn);
  RestoreMusicBool();
}

void OptionPanel::HapticButton() {
  Flip(GameManager::m_IsHapticOn);
  RestoreHapticBool();
  HapticFeedback::RefreshHapticSettings();
  HapticFeedback::Emit();  // Felt only when they were just switched on.
}

void OptionPanel::RestoreSoundBool() {
  // Set without notifying, so that showing the setting doesn't count as another press and flip it
  // back.
  m_SoundButton->SetOnWithoutNotify(GameManager::m_IsSoundOn);
  The::Sounds->SoundStateRefresh(GameManager::m_IsSoundOn);
}

void OptionPanel::RestoreMusicBool() {
  m_MusicButton->SetOnWithoutNotify(GameManager::m_IsMusicOn);
  The::Sounds->MusicStateRefresh(GameManager::m_IsMusicOn);
}

void OptionPanel::RestoreHapticBool() { m_HapticButton->SetOnWithoutNotify(GameManager::m_IsHapticOn); }

}  // namespace bedside

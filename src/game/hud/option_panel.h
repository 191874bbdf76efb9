/// The settings: sound, music and haptics.
#pragma once

#include "game/foundation/floor_contracts.h"
#include "game/hud/modal_panel.h"

namespace bedside {

class OptionPanel : public Component, public ISettingsToggles {
 public:
  ModalPanel m_OptionPanel;
  ui::Toggle* m_SoundButton = nullptr;
  ui::Toggle* m_MusicButton = nullptr;
  ui::Toggle* m_HapticButton = nullptr;
  ui::Text* m_VersionLabel = nullptr;

  void ActivatePanel();
  void DiActivatePanel() { m_OptionPanel.Close(); }

  // Each flips its setting.
  void SoundButton();
  void MusicButton();
  void HapticButton();

  // Each brings its toggle, and the mixer, in line with the setting.
  void RestoreSoundBool() override;
  void RestoreMusicBool() override;
  void RestoreHapticBool() override;
};

}  // namespace bedside

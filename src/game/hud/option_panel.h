/// The settings: sound, music and haptics.
#pragma once

#include "game/hud/modal_panel.h"

namespace bedside {

class OptionPanel : public Component {
 public:
  /// A setting has changed and should be saved.
  static inline Event<> OnSave;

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
  void RestoreSoundBool();
  void RestoreMusicBool();
  void RestoreHapticBool();
};

}  // namespace bedside

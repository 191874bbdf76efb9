/*
 * Builds the settings modal with three rows, each a symbol, a name and a toggle wired to one of
 * the panel's methods. The panel keeps pointers to the toggles and to a version label that starts
 * empty.
 */
#include "world/screens/settings_screen.h"

#include "game/hud/option_panel.h"

namespace bedside {

OptionPanel& AddSettingsScreen() {
  ui::Canvas& screen = ui::AddScreen("Settings", ui::order::kPanel);
  const ui::Modal modal = ui::AddModal(screen, "SETTINGS", {420, 400});
  OptionPanel& panel = screen.object().Add<OptionPanel>();
  panel.m_OptionPanel = modal;
  modal.close->on_click.Add([&panel] { panel.DiActivatePanel(); });

  float top = 70;
  const auto addSetting = [&](const char* name, const char* symbol, void (OptionPanel::*flip)()) {
    // The exchange returns the old top and moves it on, so the rows start at 70, 158 and 246, with
    // gaps of 12. A fourth would end at 410, past the card's 400.
    ui::Image& row = ui::AddPlate(modal.card, ui::AcrossTop(std::exchange(top, top + 88), 76, 26));
    ui::AddIcon(row, ui::Left({16, 0}, {44, 44}), ui::Sprite::Symbol(symbol), ui::kTeal);
    ui::AddText(row, ui::Fill(74, 0, 120, 0), name, ui::kHeading.Left());
    ui::Toggle& toggle = ui::AddToggle(row, name, ui::Right({16, 0}, ui::kToggleSize), true);
    // The method pointer is captured by value because it is a parameter of this call. The toggle's
    // new state is not passed on.
    toggle.on_changed.Add([&panel, flip](bool) { (panel.*flip)(); });
    return &toggle;
  };
  panel.m_SoundButton = addSetting("Sound", "volume_up", &OptionPanel::SoundButton);
  panel.m_MusicButton = addSetting("Music", "music_note", &OptionPanel::MusicButton);
  panel.m_HapticButton = addSetting("Vibration", "vibration", &OptionPanel::HapticButton);
  panel.m_VersionLabel = &ui::AddText(modal.card, ui::AcrossBottom(28, 30, 26), "", ui::kCaption);
  return panel;
}

}  // namespace bedside

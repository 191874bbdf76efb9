/// The settings panel's layout.
#pragma once

namespace bedside {

class OptionPanel;

OptionPanel& AddSettingsScreen();

}  // namespace bedside

/// The loading screen's layout.
#pragma once

#include <string>

namespace bedside {

class SceneLoader;

SceneLoader& AddLoadingScreen();

/// In place of every scene, a page that says why the game cannot start, until the window is closed. It draws no model,
/// since what failed may be the content.
void OpenStartFailureScreen(const std::string& message);

}  // namespace bedside

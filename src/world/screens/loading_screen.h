/// The loading screen's layout.
#pragma once

namespace bedside {

class SceneLoader;

SceneLoader& AddLoadingScreen();

}  // namespace bedside

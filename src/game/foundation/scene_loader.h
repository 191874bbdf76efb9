/// The loading screen, which outlives every scene. It holds a floor back until the kit has started.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/per_app.h"
#include "game/saving/loading_scene.h"

namespace bedside {

struct SceneLoad;
namespace ui {
class Image;
class Widget;
}  // namespace ui

/// "1_Floor" for 1.
std::string FloorSceneName(int floor);
/// Whether the game writes preferences under such a key: a plain name, or a floor's name and an object's path on it.
bool IsKeyTheGameWrites(std::string_view key);

class SceneLoader : public Component {
 public:
  static constexpr const char* LAST_SCENE_KEY = "Last Scene Played";
  static constexpr const char* DEFAULT_SCENE = "1_Floor";
  static constexpr const char* kFirstScene = kLoadingScene;
  static inline Ref<SceneLoader> Instance;

  ui::Image* fillImage = nullptr;
  ui::Widget* bgCanvasGroup = nullptr;
  ui::Widget* m_Fatty = nullptr;  ///< Rides on the bar's front edge.
  Event<const std::string&> OnStartLoad;

  void LoadGameScene() { LoadScene(GetLastLoadedScene()); }
  /// Always a floor that exists.
  static std::string GetLastLoadedScene();
  void LoadScene(const std::string& name);
  /// Fades the screen in first.
  void LoadSceneWithAnim(const std::string& name);

  void OnCreate() override;
  void OnEnable() override { ShowProgress(0); }
  void OnFrame() override;

 private:
  void ShowProgress(float share);
  void FinishLoad(const std::string& name);

  std::shared_ptr<SceneLoad> sceneLoading;
  bool loading = false;
  float progressScene = 0;
  float remoteLoadTime = 0;
};

/// Starts the first load.
class LoadingController : public Component {
 public:
  void OnFirstFrame() override { SceneLoader::Instance->LoadGameScene(); }
};

}  // namespace bedside

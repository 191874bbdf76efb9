/*
 * Loads scenes behind a persistent loading screen and remembers the last one for the next start.
 * LoadScene begins an asynchronous load with activation held back; OnFrame then moves the bar and
 * releases the scene once both the load and the kit are ready. The load's completed event leads to
 * FinishLoad, which stores the name and fades the screen out.
 */
#include "game/foundation/scene_loader.h"

#include <charconv>

#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/ui/image.h"
#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/game_quality.h"
#include "kit/partner/playvorn.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

constexpr float EXPECTED_LOAD_TIME = 5;
constexpr float FADE_DURATION = 0.5f;
constexpr float kFadeOutDelay = 1;
constexpr float kLoadedAbove = 0.89f;
/// The bar ignores reports within this range.
constexpr Vec2 kStillRange{0.72f, 0.73f};

}  // namespace

std::string FloorSceneName(int floor) { return std::to_string(floor) + "_Floor"; }

// "3_Floor/Beds/Bed1" passes; "03_Floor/Bed", "_Floor/Bed" and "3_Floor//Bed" fail. A key without
// a slash needs only the checks on its characters.
bool IsKeyTheGameWrites(std::string_view key) {
  constexpr std::string_view kNeverInAKey = "\"\\{}[]";
  if (key.empty() || key.front() == ' ' || key.back() == ' ') return false;
  for (const char letter : key) {
    const auto byte = static_cast<unsigned char>(letter);
    if (byte < 0x20 || byte == 0x7f || kNeverInAKey.find(letter) != std::string_view::npos) return false;
  }
  const size_t slash = key.find('/');
  if (slash == std::string_view::npos) return true;
  const std::string_view floor = key.substr(0, slash), name = key.substr(slash + 1);
  constexpr std::string_view kFloorSuffix = "_Floor";
  const std::string_view number = floor.substr(0, floor.size() - std::min(floor.size(), kFloorSuffix.size()));
  return floor.ends_with(kFloorSuffix) && !number.empty() && number.front() != '0' &&
         number.find_first_not_of("0123456789") == std::string_view::npos && !name.empty() && !name.starts_with('/') &&
         !name.ends_with('/') && name.find("//") == std::string_view::npos;
}

void SceneLoader::OnCreate() {
  // A second loader removes itself, so Instance stays the first.
  if (Instance) return object().Destroy();
  Instance = this;
  object().KeepAcrossScenes();
  object().SetActive(false);
}

std::string SceneLoader::GetLastLoadedScene() {
  const std::string stored = Preferences::GetString(LAST_SCENE_KEY);
  // Only a floor is a place to come back to.
  int floor = 0;
  // Text that does not parse leaves 0. Building the name again from the number rejects near misses
  // such as "01_Floor" or "1_Floor2".
  std::from_chars(stored.data(), stored.data() + stored.size(), floor);
  return floor >= 1 && stored == FloorSceneName(floor) && App().scenes.Has(stored) ? stored : DEFAULT_SCENE;
}

void SceneLoader::LoadScene(const std::string& name) {
  OnStartLoad(name);
  object().SetActive(true);
  ShowProgress(0);
  // This also ends a fade-out left from the previous load, whose end would hide the screen during
  // this one.
  tween::KillAll();

  sceneLoading = App().scenes.LoadAsync(name);
  sceneLoading->allow_activation = false;
  sceneLoading->completed.Add([this, name] { FinishLoad(name); });
  progressScene = 0;
  loading = true;
}

void SceneLoader::LoadSceneWithAnim(const std::string& name) {
  object().SetActive(true);
  ShowProgress(0);
  tween::Kill(*bgCanvasGroup);
  tween::Fade(*bgCanvasGroup, 1, FADE_DURATION).OnComplete([this, name] { LoadScene(name); });
}

void SceneLoader::OnFrame() {
  if (!loading) return;
  const bool remoteDone = Tavrix::Initialized();
  const float progress = sceneLoading->progress;
  if (progress < kStillRange[0] || progress > kStillRange[1]) progressScene = progress;
  remoteLoadTime += Time::UnscaledDelta();
  // Until the kit has started, the bar averages the scene's progress and a five-second estimate:
  // 0.6 loaded after 2.5 seconds gives (0.6 + 0.5) / 2 = 0.55.
  ShowProgress(remoteDone ? progressScene : (progressScene + Clamp01(remoteLoadTime / EXPECTED_LOAD_TIME)) / 2);

  if (!remoteDone || progressScene <= kLoadedAbove) return;
  GameQuality::SetupQualitySettings();
  sceneLoading->allow_activation = true;
  // FinishLoad takes over from here; the work per frame stops, so activation is granted once for a
  // load.
  loading = false;
}

void SceneLoader::ShowProgress(float share) {
  fillImage->fill = Clamp01(share);
  // Measured from the bar's centre: a bar 400 wide, filled to 0.75, puts the rider at 100, and an
  // empty one at -200.
  const float x = fillImage->size().x * (fillImage->fill - 0.5f);
  m_Fatty->object().SetLocalPosition({x, m_Fatty->object().LocalPosition().y, 0});
}

void SceneLoader::FinishLoad(const std::string& name) {
  ShowProgress(1);
  Preferences::SetString(LAST_SCENE_KEY, name);
  // Only now is it known whether an offer has switched the ads off.
  if (const GameManager* game = GameManager::Existing(); !game || !game->AreAdsOff()) Playvorn::ShowBanner();
  tween::Kill(*bgCanvasGroup);
  tween::Fade(*bgCanvasGroup, 0, FADE_DURATION).SetDelay(kFadeOutDelay).OnComplete([this] {
    object().SetActive(false);
  });
}

}  // namespace bedside

/// The bridge to the partner studio's platform: progress events, server time, texts and a few ad shortcuts.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace bedside {

class LogInbox;
enum class PlayvornLanguages;

/// Events that are sent before the state is `Initialized` are dropped.
class Playvorn final : public Component {
 public:
  enum class State { Initial, Initializing, Initialized };

  /// Called by the kit's start-up.
  static void Init();
  static State CurrentState();

  /// Ads are off for this user.
  static bool noAds();
  static bool debugDevice();
  static bool isLocalConfig();
  /// The configuration's version once one is in, else the application's.
  static const std::string& appVersion();

  /// With the level and stage that were last started.
  static void SendEvent(const std::string& eventName, const std::string& context);
  static void SendEvent(const std::string& eventName, int level, int stage, const std::string& context);
  static void SendFPSEvent(const std::string& eventName, int level, int stage, const std::string& fps);

  static void LevelStart(int level);
  static void LevelComplete(int level, const std::string& context = "");
  static void LevelFail(int level, const std::string& context = "");
  static void StageStart(int level, int stage);
  static void StageComplete(int level, int stage, const std::string& context = "");
  static void StageFail(int level, int stage, const std::string& context = "");
  static void SoftIncome(int amount, int total, const std::string& place);
  static void SoftOutcome(int amount, int total, const std::string& place);
  static void HardIncome(int amount, int total, const std::string& place);
  static void HardOutcome(int amount, int total, const std::string& place);

  // These two wait for the state `Initialized`.
  static void SendAttribution(std::string source, std::string campaign, std::string creative, std::string trackerToken,
                              std::string externalDeviceId, std::string adgroup);
  static void SendConversionData(std::map<std::string, std::string> conversionDataDictionary,
                                 std::string conversionData);
  static void SetUserSource(const std::string& userSource);

  /// An interstitial is loaded and may be shown now.
  static bool InterstitialAvailable(const std::string& adPlacement = "");
  static void ShowBanner();
  /// Only once the kit is initialised.
  static void ShowRatePopup();

  /// Unix seconds, or -1. Blocks for up to three seconds, so keep the answer.
  static int64_t GetServerTime();
  /// `values` replace "{1}" to "{5}".
  static std::string GetLocalizedText(const std::string& key,
                                      const std::vector<std::optional<std::string>>& values = {});
  static void OverrideLanguage(PlayvornLanguages language);

  static void LoadSettings();
  static void SaveSettings();
  static void SaveFirstRemoteConfigLoaded();

  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine InitRoutine();
  Routine PingRoutine();
  void ReportEngineException(const std::string& condition, const std::string& stack_trace);

  int framesCountFPS = 0;
  /// Unix seconds at which the player last left; 0 when they never have.
  int64_t timePause = 0;
  std::shared_ptr<LogInbox> exceptions_;
  std::optional<double> last_exception_time_;
};

}  // namespace bedside

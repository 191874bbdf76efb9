/// The game as a desktop program: picks the platform, starts the first scene, and runs frames until it is told to quit.
#include <chrono>
#include <iostream>
#include <random>
#include <thread>

#include "engine/core/application.h"
#include "engine/core/content_path.h"
#include "engine/core/log.h"
#include "engine/data/content.h"
#include "engine/io/preferences.h"
#include "game/foundation/game_config.h"
#include "game/foundation/scene_loader.h"
#include "platform/curl_http_client.h"
#include "platform/hardware.h"
#include "platform/openal_output.h"
#include "platform/sqlite_preference_store.h"
#include "platform/window.h"
#include "render/renderer.h"
#include "render/screenshot.h"
#include "standins/stand_ins.h"
#include "world/screens/loading_screen.h"
#include "world/start_game.h"

namespace bedside {
namespace {

using Duration = std::chrono::duration<double>;

constexpr Duration kPausedFrame{0.1};

std::filesystem::path DataDirFrom(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return UserDataDir();
  if (arguments.size() == 2 && arguments[0] == "--data-dir" && !arguments[1].empty()) return arguments[1];
  throw std::runtime_error("Usage: bedside [--data-dir DIR]");
}

/// Unlike the steady clock, this one counts on while the device sleeps.
Duration TimeSinceBoot() {
  timespec now;
  clock_gettime(CLOCK_BOOTTIME, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

void ProvidePlatform(const std::filesystem::path& data_dir) {
  ProvideService<PreferenceStore>(std::make_unique<SqlitePreferenceStore>(data_dir, IsKeyTheGameWrites));
  ProvideService<HttpClient>(std::make_unique<CurlHttpClient>());
  ProvideService<DeviceHardware>(std::make_unique<DeviceHardware>(DescribeHardware()));
  if (auto speaker = OpenAlOutput::Open()) ProvideService<AudioOutput>(std::move(speaker));
}

void RunFrames(Application& app, Window& window, Renderer& renderer) {
  Duration last = TimeSinceBoot();
  while (true) {
    const Duration start = TimeSinceBoot();
    // Time away passes before the resume hooks run, so that they can measure it.
    if (app.IsPaused()) app.Step((start - std::exchange(last, start)).count());
    window.PumpEvents(app);
    if (!app.IsQuitting() && !app.IsPaused()) app.Step((start - std::exchange(last, start)).count());
    if (app.IsQuitting()) return;
    if (!app.IsPaused()) {
      renderer.Draw();
      renderer.Present();
      window.Swap();
    }
    const Duration frame = app.IsPaused() ? kPausedFrame : Duration(1.0 / std::max(app.target_frame_rate, 1));
    std::this_thread::sleep_for(start + frame - TimeSinceBoot());
  }
}

/// 0, or 1 after a failure that the player has been told of.
int Play(const std::vector<std::string>& arguments) {
  const std::filesystem::path data_dir = DataDirFrom(arguments);
  ContentDir();  // Says so at once when the content is missing.
  const Subscription log = Log::Subscribe([](const LogEntry& entry) {
    if (entry.type != LogType::Info) std::cerr << entry.message << '\n';
  });

  Window window("Bedside");
  Renderer renderer;
  Application app({.data_dir = data_dir,
                   .seed = std::random_device()(),
                   .device_clock = Duration(std::chrono::system_clock::now().time_since_epoch()).count(),
                   .screen_size = window.Size()});
  ProvidePlatform(data_dir);
  InstallStandIns(app);
  try {
    StartGame(app);
    SimpleScreenshot screenshot(renderer);
    const Subscription keys = window.key_down.Subscribe([&](int key, bool left_shift) {
      if (Config().ActivateDebug != 0) screenshot.OnKeyDown(key, left_shift);
    });
    RunFrames(app, window, renderer);
  } catch (const ContentError& error) {
    // Said on the terminal and in the window, which stays until it is closed.
    std::cerr << error.what() << '\n';
    OpenStartFailureScreen(error.what());
    RunFrames(app, window, renderer);
    return 1;
  }
  // The quit hook wrote last: what it could not keep would be lost without a word.
  if (!Preferences::IsWriting()) {
    throw std::runtime_error("Bedside quit without saving its last changes. " + Preferences::Problem());
  }
  return 0;
}

}  // namespace
}  // namespace bedside

int main(int argc, char** argv) {
  try {
    return bedside::Play({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}

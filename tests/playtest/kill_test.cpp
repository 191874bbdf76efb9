/// The shipped program, in a window of its own, played by touch and killed without warning.
#include <fmt/format.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <sstream>
#include <thread>

#include "engine/core/input.h"
#include "engine/data/json.h"
#include "engine/ui/widget.h"
#include "game/foundation/scene_loader.h"
#include "playthrough_fixture.h"
#include "support/x_server.h"

namespace bedside {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

/// What the save on the disk holds, read by another process while the game may be running.
struct OnDisk {
  std::map<std::string, int64_t> paid;  ///< Into each money zone.
  std::set<std::string> bought;
  int64_t cash = 0;

  /// Nothing if the save cannot be read just now: the game may be holding it to recover its log.
  static std::optional<OnDisk> TryRead(const fs::path& folder) {
    OnDisk disk;
    sqlite3* connection = nullptr;
    const std::string file = (folder / "preferences.db").string();
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* rows = nullptr;
    int code = sqlite3_prepare_v2(connection, "SELECT key, value FROM preferences", -1, &rows, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(rows)) == SQLITE_ROW) {
      code = SQLITE_OK;
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
      const std::optional<Json> record = Json::TryParse(text ? text : "");
      if (!record || !record->IsObject()) continue;
      const auto number = [](const Json& value) { return value.IsText() ? std::atoll(value.AsText().c_str()) : 0; };
      if ((*record)["PurchareArea"]["IsPurchare"] == Json("True")) disk.bought.insert(key);
      if (const int64_t paid = number((*record)["PurchareArea"]["MoneyPaid"])) disk.paid[key] = paid;
      disk.cash += number((*record)["SaveProgression"]["MoneyCount"]);
    }
    sqlite3_finalize(rows);
    sqlite3_close(connection);
    if (code == SQLITE_DONE) return disk;
    return std::nullopt;
  }

  static OnDisk Read(const fs::path& folder) {
    std::optional<OnDisk> disk = TryRead(folder);
    if (!disk) ADD_FAILURE() << "the save cannot be read";
    return disk.value_or(OnDisk());
  }

  int64_t Money() const {
    int64_t money = cash;
    for (const auto& [key, amount] : paid) money += amount;
    return money;
  }

  /// Says what of `before` this has lost.
  std::string Lost(const OnDisk& before) const {
    std::string lost;
    for (const std::string& key : before.bought) {
      if (!bought.contains(key)) lost += key + " is no longer bought. ";
    }
    for (const auto& [key, amount] : before.paid) {
      if (paid.contains(key) ? paid.at(key) < amount : true) lost += fmt::format("{} had {} paid in. ", key, amount);
    }
    // Cash only leaves the wallet for a zone.
    if (Money() < before.Money()) lost += fmt::format("Cash and payments fell from {} to {}.", before.Money(), Money());
    return lost;
  }
};

using Clock = std::chrono::steady_clock;

/// A finger's doings as xdotool commands, each at its moment after the gesture begins, one frame to a step.
class Gesture {
 public:
  struct Step {
    std::chrono::duration<double> at;
    std::string commands;
  };

  explicit Gesture(double fps) : frame_(1 / fps) {}

  void Frame(bool held, Vec2 pixel, Vec2 screen) {
    std::string commands;
    const Vec2 from_top_left{pixel.x, screen.y - pixel.y};
    if (held && (!held_ || from_top_left != at_)) {
      commands += fmt::format("mousemove --window WINDOW {:.0f} {:.0f}\n", from_top_left.x, from_top_left.y);
      at_ = from_top_left;
    }
    if (held != held_) {
      commands += held ? "mousedown 1\n" : "mouseup 1\n";
      held_ = held;
    }
    if (!commands.empty()) steps_.push_back({now_, std::move(commands)});
    now_ += frame_;
  }

  std::vector<Step> Steps() const {
    std::vector<Step> steps = steps_;
    steps.push_back({now_, "mouseup 1\n"});
    return steps;
  }

 private:
  std::chrono::duration<double> frame_, now_{0};
  bool held_ = false;
  Vec2 at_{-1};
  std::vector<Step> steps_;
};

/// Plays a gesture into a window through one xdotool that carries out each command as it comes. Each step is due at
/// its moment after `start`: one that a busy machine holds up does not hold up the rest, as a script of pauses would.
class Finger {
 public:
  Finger(const std::vector<Gesture::Step>& steps, const std::string& window, Clock::time_point start)
      : xdotool_(popen("exec xdotool - > /dev/null 2>&1", "w")) {
    // Should xdotool end first, a write fails rather than ending the test.
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &broken_pipe_);
    player_ = std::thread([=, this] { Play(steps, window, start); });
  }
  Finger(const Finger&) = delete;

  /// Stops at once, whatever is left to do.
  ~Finger() {
    {
      const std::lock_guard lock(mutex_);
      lifted_ = true;
    }
    woken_.notify_all();
    player_.join();
    if (xdotool_) pclose(xdotool_);
    sigaction(SIGPIPE, &broken_pipe_, nullptr);
  }

 private:
  void Play(std::vector<Gesture::Step> steps, const std::string& window, Clock::time_point start) {
    if (!xdotool_) {
      ADD_FAILURE() << "xdotool does not start";
      return;
    }
    for (Gesture::Step& step : steps) {
      for (size_t at; (at = step.commands.find("WINDOW")) != std::string::npos;) step.commands.replace(at, 6, window);
      std::unique_lock lock(mutex_);
      if (woken_.wait_until(lock, start + std::chrono::duration_cast<Clock::duration>(step.at),
                            [&] { return lifted_; })) {
        return;
      }
      lock.unlock();
      if (std::fputs(step.commands.c_str(), xdotool_) < 0 || std::fflush(xdotool_) != 0) return;
    }
  }

  FILE* xdotool_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool lifted_ = false;
  struct sigaction broken_pipe_ = {};
  std::thread player_;
};

pid_t Launch(const std::vector<std::string>& command) {
  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    execv(arguments[0], arguments.data());
    _exit(127);
  }
  return child;
}

/// Tells when the game writes its save: a kill then comes while the write may be under way.
class SaveWatch {
 public:
  explicit SaveWatch(const fs::path& folder) : descriptor_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    inotify_add_watch(descriptor_, folder.c_str(), IN_MODIFY);
  }
  SaveWatch(const SaveWatch&) = delete;
  ~SaveWatch() { close(descriptor_); }

  /// Forgets the writes so far.
  void Clear() { WasWritten(); }

  /// True as soon as the save is written to, false if it is not before `deadline`.
  bool AwaitAWrite(std::chrono::steady_clock::time_point deadline) {
    for (auto now = std::chrono::steady_clock::now(); now < deadline; now = std::chrono::steady_clock::now()) {
      pollfd watched{.fd = descriptor_, .events = POLLIN, .revents = 0};
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
      if (poll(&watched, 1, static_cast<int>(left) + 1) > 0 && WasWritten()) return true;
    }
    return false;
  }

 private:
  /// Whether one of the events waiting was a write to the save, rather than to the game's other files.
  bool WasWritten() {
    bool written = false;
    alignas(inotify_event) char events[4096];
    for (ssize_t length; (length = read(descriptor_, events, sizeof events)) > 0;) {
      for (ssize_t at = 0; at < length;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        written |= event->len > 0 && std::string_view(event->name).starts_with("preferences.db");
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return written;
  }

  int descriptor_;
};

struct KillTest : PlaythroughTest {
  static constexpr double kFps = 30;

  /// What the plain bot would do with the first `seconds` of a start from the save as it is, as a player's touches.
  /// The bot plays a copy, headless, on a screen the size of the window. The gesture begins as the loading screen
  /// begins to fade out, a moment that the real program shows too.
  std::vector<Gesture::Step> Rehearse(double seconds, Vec2 screen) {
    const TemporaryFolder copy;
    for (const fs::directory_entry& file : fs::directory_iterator(folder.path())) {
      fs::copy(file.path(), copy.path() / file.path().filename());
    }
    Gesture gesture(kFps);
    Playthrough run({.data_dir = copy.path(), .minutes = 10, .seed = ++rehearsals, .fps = kFps, .screen_size = screen});
    bool begun = false;
    for (int frame = 0; frame < seconds * kFps && run.Step();) {
      const SceneLoader* loader = SceneLoader::Instance.get();
      begun |= run.IsOnAFloor() && (!loader || !loader->object().IsActive() || loader->bgCanvasGroup->alpha < 1);
      if (!begun) continue;
      gesture.Frame(Input::IsHeld(), Input::Position(), screen);
      ++frame;
    }
    run.Finish();
    return gesture.Steps();
  }

  /// The game's window, once it shows. Only a line of digits is a window: a search that meets a window as it comes or
  /// goes may end with an X error instead, and is tried again.
  std::string Window() const {
    for (int tries = 0; tries < 10; ++tries) {
      std::istringstream lines(Shell("xdotool search --sync --onlyvisible --name '^Bedside$'").output);
      for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && std::ranges::all_of(line, [](char c) { return std::isdigit(c) != 0; })) return line;
      }
    }
    return "";
  }

  Vec2 WindowSize(const std::string& window) const {
    const std::string size = Shell("xdotool getwindowgeometry --shell " + window).output;
    const auto number = [&](const char* name) { return std::stof(size.substr(size.find(name) + std::strlen(name))); };
    return {number("WIDTH="), number("HEIGHT=")};
  }

  /// A pixel of the window, as a screenshot shows it.
  std::string Pixel(const std::string& window) const {
    return Shell(fmt::format("import -window {} -crop 1x1+24+200 txt:- | tail -1", window)).output;
  }

  /// When the loading screen began to fade out, the first change of the pixel since it showed; nothing if that is not
  /// by `deadline`. The moment is when the look that saw the change began: it may be off by one look either way.
  std::optional<Clock::time_point> AwaitTheFloor(const std::string& window, Clock::time_point deadline) const {
    std::string loading;
    for (; Clock::now() < deadline; std::this_thread::sleep_for(10ms)) {
      const auto looked = Clock::now();
      const std::string pixel = Pixel(window);
      if (pixel.find("#000000") != std::string::npos || pixel.find('#') == std::string::npos) continue;
      if (loading.empty()) loading = pixel;
      if (pixel != loading) return looked;
    }
    return std::nullopt;
  }

  fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "bedside";
  uint64_t rehearsals = 0;
  pid_t game = 0;
};

/// Each life of the game is cut short at a random moment, loading included: first frozen, so that what it had saved can
/// be read, then killed. Nothing of that may be missing when it is dead, nor at the next kill.
TEST_F(KillTest, TheGameKilledAtRandomMomentsLosesNoPurchaseAndNoSavedCash) {
  constexpr int kKills = 10;
  constexpr float kLongestLife = 30;
  Play({.floor = 1, .level = 1, .fps = kFps});
  const XServer server;
  RandomStream random(static_cast<uint64_t>(testing::UnitTest::GetInstance()->random_seed()) + 1);
  const OnDisk at_first = OnDisk::Read(folder.path());
  OnDisk at_last_kill = at_first;
  Vec2 screen{0};
  SaveWatch watch(folder.path());
  for (int kill_number = 1; kill_number <= kKills; ++kill_number) {
    SCOPED_TRACE(fmt::format("kill {}", kill_number));
    const double life = random.Range(0.0f, kLongestLife);
    // The first start only tells the window's size.
    const std::vector<Gesture::Step> touches =
        screen.x > 0 ? Rehearse(life + 10, screen) : std::vector<Gesture::Step>();
    const auto born = Clock::now();
    const auto death = born + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(life));
    game = Launch({program.string(), "--data-dir", folder.path().string()});
    const std::string window = Window();
    ASSERT_FALSE(window.empty());
    screen = WindowSize(window);
    std::optional<Finger> finger;
    if (const std::optional<Clock::time_point> fading = AwaitTheFloor(window, death); fading && !touches.empty()) {
      finger.emplace(touches, window, *fading);
    }
    // Every other kill waits for the next write after its moment, and comes at once.
    watch.Clear();
    std::this_thread::sleep_until(death);
    if (kill_number % 2 == 0) watch.AwaitAWrite(death + 10s);
    kill(game, SIGSTOP);
    std::optional<OnDisk> frozen = OnDisk::TryRead(folder.path());
    for (int tries = 1; !frozen && tries < 100; ++tries) {
      kill(game, SIGCONT);
      std::this_thread::sleep_for(10ms);
      kill(game, SIGSTOP);
      frozen = OnDisk::TryRead(folder.path());
    }
    kill(game, SIGKILL);
    int status = 0;
    waitpid(game, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended by itself";
    finger.reset();
    ASSERT_TRUE(frozen) << "the save cannot be read";
    const OnDisk& saved = *frozen;
    Shell("xdotool mouseup 1");
    EXPECT_EQ(saved.Lost(at_last_kill), "") << "after a restart";
    EXPECT_EQ(OnDisk::Read(folder.path()).Lost(saved), "") << "after the kill";
    at_last_kill = saved;
  }
  RecordProperty("purchases", static_cast<int>(at_last_kill.bought.size() - at_first.bought.size()));
  RecordProperty("money", static_cast<int>(at_last_kill.Money() - at_first.Money()));
  EXPECT_GT(at_last_kill.bought.size(), at_first.bought.size()) << "the touches bought nothing";
  // Nothing was bought twice or for less than its price.
  ExpectExactPayments(Play({.floor = 1, .level = 2, .fps = kFps}).purchases);
}

}  // namespace
}  // namespace bedside

/// The real window and the real program, on an X server of their own and under a real pointer.
#include "platform/window.h"

#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/core/content_path.h"
#include "engine/core/input.h"
#include "engine/ui/theme.h"
#include "render/gl.h"
#include "render/renderer.h"
#include "support/test_app.h"
#include "support/x_server.h"

namespace bedside {
namespace {

using ::testing::HasSubstr;

/// Closing the window unloads the graphics driver, and what its globals held would then look leaked.
void KeepLibrariesLoaded() {
  std::vector<std::string> libraries;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &libraries);
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

class WindowTest : public AppTest {
 protected:
  WindowTest() { KeepLibrariesLoaded(); }

  /// Runs xdotool with WINDOW standing for ours, and then frames until the condition holds.
  bool Xdotool(const std::string& commands, const std::function<bool()>& condition) {
    EXPECT_EQ(Shell("WINDOW=$(xdotool search --sync --name '^Under test$') && xdotool " + commands).status, 0);
    return PumpUntil(condition);
  }

  bool PumpUntil(const std::function<bool()>& condition) {
    for (int frame = 0; frame < 500; ++frame) {
      window.PumpEvents(App());
      if (!App().IsQuitting()) Step();
      if (condition()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }

  XServer server;
  Window window{"Under test"};
};

TEST_F(WindowTest, TheMouseIsAThumbAndTheWindowsLifeReachesTheGame) {
  Renderer renderer;
  const ui::Joystick& joystick = ui::AddJoystick();
  int clicks = 0;
  ui::AddButton(ui::AddScreen("HUD", ui::order::kHud), "Go", ui::TopLeft({0, 0}, {200, 100}), "GO", ui::kCoral)
      .on_click.Add([&] { ++clicks; });

  EXPECT_TRUE(Xdotool("mousemove --window $WINDOW 270 700 mousedown 1 mousemove --window $WINDOW 400 570",
                      [&] { return joystick.Horizontal() > 0.6f && joystick.Vertical() > 0.6f; }));
  EXPECT_TRUE(Xdotool("mouseup 1", [&] { return joystick.Direction() == Vec2(0); }));
  EXPECT_TRUE(Xdotool("windowsize $WINDOW 360 800", [] { return Screen::Size() == Vec2(360, 800); }));
  EXPECT_TRUE(Xdotool("mousemove --window $WINDOW 60 30 click 1", [&] { return clicks == 1; }));

  renderer.Draw();
  renderer.Present();
  Picture::Pixel face;
  glReadPixels(20, 800 - 30, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &face);
  window.Swap();
  EXPECT_GT(face[0], face[1] + 80) << "the coral button is not on the window's surface";

  EXPECT_TRUE(Xdotool("windowunmap $WINDOW", [] { return App().IsPaused(); }));
  EXPECT_TRUE(Xdotool("windowmap $WINDOW", [] { return !App().IsPaused(); }));
  raise(SIGTERM);
  EXPECT_TRUE(PumpUntil([] { return App().IsQuitting(); }));
}

TEST(ProgramTest, BadSurroundingsEndItWithOneSentence) {
  const std::string program = (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bedside").string();
  const TemporaryFolder folder;
  const std::string dir = folder.path().string();
  const XServer server;
  const std::pair<std::string, const char*> cases[] = {
      {fmt::format("env -u DISPLAY XDG_RUNTIME_DIR={1} '{0}' --data-dir {1}", program, dir), "no display"},
      {fmt::format("SDL_VIDEODRIVER=dummy '{}' --data-dir {}", program, dir), "OpenGL ES 3.0"},
      {fmt::format("cp '{0}' {1} && {1}/bedside --data-dir {1}", program, dir), "\"content\" folder"},
      {fmt::format("'{}' --data-dir", program), "Usage"},
  };
  for (const auto& [command, words] : cases) {
    const ShellOutcome outcome = Shell(command);
    EXPECT_EQ(outcome.status, 1) << command;
    EXPECT_THAT(outcome.output, HasSubstr(words));
    EXPECT_EQ(std::ranges::count(outcome.output, '\n'), 1) << outcome.output;
  }
}

/// Runs the real program on a copy of the content, lets `then` act on it once its window is up (`$game` is its
/// process), asks it to quit as the system does, and answers what it wrote and its exit status.
ShellOutcome RunTheProgram(const std::string& prepare, const std::string& then) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "bedside";
  const TemporaryFolder folder;
  const XServer server;
  // A disk that refuses writes raises no signal here, as a full one does not. What the graphics driver holds at the
  // program's end is not these tests' concern, and the sanitizers cannot name its unloaded code.
  return Shell(fmt::format(
      "trap '' XFSZ; export ASAN_OPTIONS=detect_leaks=0; cd {1} && cp '{0}' . && cp -r '{2}' content && {3} && "
      "{{ ./bedside --data-dir data & game=$!; }} && "
      "xdotool search --sync --name '^Bedside$' > /dev/null && sleep 1 && {4} && kill -TERM $game; "
      "wait $game",
      program.string(), folder.path().string(), ContentDir().string(), prepare, then));
}

TEST(ProgramTest, ABrokenContentFileIsNamedOnTheTerminalAndInTheWindowUntilItIsClosed) {
  const ShellOutcome outcome = RunTheProgram(": > content/tables/first_aid.yaml", "kill -0 $game && echo still up");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, HasSubstr("content/tables/first_aid.yaml:1: the file is empty\nstill up"));
}

TEST(ProgramTest, ALastWriteThatFailsAtQuitIsAnErrorExit) {
  EXPECT_EQ(RunTheProgram("true", "true").status, 0);
  // Once the floor is up and its clock has been asked, quitting has something to write.
  const ShellOutcome outcome = RunTheProgram("true", "sleep 4 && prlimit --pid $game --fsize=0:unlimited");
  EXPECT_EQ(outcome.status, 1);
  EXPECT_THAT(outcome.output, HasSubstr("Bedside quit without saving its last changes. The saved game"));
}

}  // namespace
}  // namespace bedside

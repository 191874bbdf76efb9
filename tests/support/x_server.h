/// For tests of the real program: an X server of its own, and a shell to run xdotool and the like in.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bedside {

struct ShellOutcome {
  int status;
  std::string output;
};

/// Runs a command to its end; the output holds what it wrote to both streams.
inline ShellOutcome Shell(const std::string& command) {
  FILE* pipe = popen(("(" + command + ") 2>&1").c_str(), "r");
  std::string output;
  for (int c; (c = fgetc(pipe)) != EOF;) output += static_cast<char>(c);
  const int status = pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

/// Takes any free display number, and points DISPLAY at it.
class XServer {
 public:
  XServer() {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("No pipe for Xvfb");
    if ((pid_ = fork()) == 0) {
      execlp("Xvfb", "Xvfb", "-displayfd", std::to_string(ends[1]).c_str(), "-screen", "0", "800x1100x24", "-noreset",
             nullptr);
      _exit(1);
    }
    close(ends[1]);
    std::string display = ":";
    for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
    close(ends[0]);
    setenv("DISPLAY", display.c_str(), 1);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
  }
  XServer(const XServer&) = delete;
  ~XServer() {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_;
};

}  // namespace bedside

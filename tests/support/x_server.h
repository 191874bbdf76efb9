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

/// Takes a free display number of its own, and points DISPLAY at it. Each try names its number: servers left to choose
/// one for themselves can pick the same at once, and then the first to end takes the other's clients with it.
class XServer {
 public:
  XServer() {
    for (int attempt = 0; attempt < 50; ++attempt) {
      const int number = 100 + (getpid() * 7 + attempt * 131) % 900;
      int ends[2];
      if (pipe(ends) != 0) throw std::runtime_error("No pipe for Xvfb");
      if ((pid_ = fork()) == 0) {
        close(ends[0]);
        execlp("Xvfb", "Xvfb", (":" + std::to_string(number)).c_str(), "-displayfd", std::to_string(ends[1]).c_str(),
               "-screen", "0", "800x1100x24", "-noreset", "-nolisten", "tcp", nullptr);
        _exit(1);
      }
      close(ends[1]);
      std::string display = ":";
      for (char digit; read(ends[0], &digit, 1) == 1 && digit != '\n';) display += digit;
      close(ends[0]);
      if (display == ":" + std::to_string(number)) {
        setenv("DISPLAY", display.c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
        return;
      }
      // Taken: the server has ended, or ends now.
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    throw std::runtime_error("No free display for Xvfb");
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

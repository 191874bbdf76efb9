/// `playtest play`: the bot plays on from a save.
#include <fmt/format.h>

#include "engine/io/files.h"
#include "playtest/bot/playthrough.h"
#include "playtest/command.h"
#include "render/offscreen_context.h"
#include "render/renderer.h"

namespace bedside {
namespace {

// Options are declared into the Play command's fields, checked and copied into the settings of a
// Playthrough, which is then stepped until it stops. The run reports named moments through a
// callback, which prints them and lets an Album photograph them. ReadStyle accepts three exact
// names and throws for anything else. The report goes to standard output and the remarks to
// standard error, so the output can be parsed as JSON.
PlayStyle ReadStyle(const std::string& name) {
  if (name == "plain") return PlayStyle::Plain;
  if (name == "eager") return PlayStyle::Eager;
  if (name == "random") return PlayStyle::Random;
  throw std::runtime_error("The style is plain, eager or random.");
}

bool IsAHostSet() {
  // A variable that is set but empty counts as not set.
  return std::ranges::any_of(std::array{"BEDSIDE_CONFIG_HOST", "BEDSIDE_INFO_HOST", "BEDSIDE_FUNCTIONS_HOST"},
                             [](const char* name) { return std::getenv(name) && *std::getenv(name); });
}

/// Numbered screenshots in one folder.
class Album {
 public:
  explicit Album(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::filesystem::create_directories(folder_);
  }

  void Shoot(std::string name) {
    // The name becomes part of a file name, so anything but letters and digits turns into an
    // underscore: a first shot named "Bed 2" is saved as 001_Bed_2.png. The unsigned parameter
    // keeps isalnum from receiving a negative value.
    std::ranges::replace_if(
        name, [](unsigned char letter) { return !std::isalnum(letter); }, '_');
    renderer_.Draw();
    renderer_.Capture().SavePng(folder_ / fmt::format("{:03}_{}.png", ++count_, name));
  }

 private:
  std::filesystem::path folder_;
  // The context is declared before the renderer, so it is created first and destroyed last.
  OffscreenContext context_;
  Renderer renderer_;
  int count_ = 0;
};

struct Play : Command {
  PlayOptions play;
  std::string data_dir, style = "plain", config_file, shots;
  int seed = 1, height = 960;
  bool verbose = false;

  void Declare(Options& options) override {
    options.Require("--data-dir", data_dir, "The save to play on from; an empty folder is a fresh install");
    options.Add("--floor", play.floor, "Play until this floor (by default the last that can be played in turn)");
    options.Add("--level", play.level, "and this level are finished, and its key room is open");
    options.Add("--start-floor", play.start_floor, "On a fresh install, open this floor first, as a developer would");
    options.Add("--minutes", play.minutes, "Or play for exactly this many game minutes");
    options.Add("--seed", seed, "Of everything random");
    options.Add("--fps", play.fps, "Frames in a game second");
    options.Add("--style", style, "plain declines every ad and offer, eager takes them all, random taps blindly");
    options.Add("--config", config_file, "A configuration document to install as the cached one");
    options.Add("--restart-every", play.restart_every, "Drop the game and start it again, on average this often");
    options.Add("--shots", shots, "A folder for a screenshot after each unlock and of each panel");
    options.Add("--height", height, "Of the screen, which is 540 wide");
    options.Add("--verbose", verbose, "Print each unlock and panel, and the state of the floor at the end");
  }

  int Run() override {
    // Written as a negation so that a value that is not a number is refused too.
    if (!(play.fps >= 1)) throw std::runtime_error("--fps must be 1 or more.");
    play.data_dir = data_dir;
    play.seed = seed;
    play.style = ReadStyle(style);
    play.screen_size.y = static_cast<float>(height);
    if (!config_file.empty()) {
      const std::optional<std::string> document = ReadFile(config_file);
      if (!document) throw std::runtime_error("Cannot read " + config_file + ".");
      play.config = *document;
    }

    // The album stays empty without --shots, and then no offscreen context or renderer is created.
    // It is declared before the run, whose callback refers to it, and so outlives it.
    std::optional<Album> album;
    if (!shots.empty()) album.emplace(shots);
    Playthrough run(play);
    run.moment.Add([&](const std::string& name) {
      if (verbose) fmt::print(stderr, "{:7.1f}  {}\n", run.GameSeconds(), name);
      if (album) album->Shoot(name);
    });
    while (run.Step()) continue;
    if (album) album->Shoot("end");

    // The floor is described before Finish closes the run, though the text is printed only for a
    // stall or with --verbose.
    const std::string state = run.Describe();
    const PlayReport report = run.Finish();
    if (!report.finished) fmt::print(stderr, "Stalled: ten game minutes have passed without an unlock.\n");
    if (!report.finished || verbose) fmt::print(stderr, "{}", state);
    fmt::print("{}\n", ToJsonText(report));
    // Errors fail a finished run only while no host is set: three errors give 1 without a host and
    // 0 with one. A stalled run gives 1 either way.
    return report.finished && (report.errors == 0 || IsAHostSet()) ? 0 : 1;
  }
};

const RegisterCommand<Play> kPlay("play", "Lets the bot play on from a save");

}  // namespace
}  // namespace bedside

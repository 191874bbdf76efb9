/*
 * Keeps a table of named page functions and runs them as a command. Pages enter themselves through
 * the `GalleryPage` constructor before the command runs; the command then checks the names asked
 * for, restarts the studio before each page and calls its function. The last function prepares
 * saved progress and configuration for pages that need a returning player.
 */
#include "playtest/gallery/gallery.h"

#include <map>

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "playtest/bot/launch.h"
#include "playtest/command.h"

namespace bedside {
namespace {

// Made on first use, because pages in different source files are constructed in no fixed order.
// The map also makes pages run in order of name.
std::map<std::string, std::function<void(Studio&)>>& Pages() {
  static std::map<std::string, std::function<void(Studio&)>> pages;
  return pages;
}

struct Gallery : Command {
  std::string folder;
  std::vector<std::string> only;
  int height = 960;

  void Declare(Options& options) override {
    options.Require("folder", folder, "Where the PNGs go");
    options.Add("pages", only, "The pages to draw; all of them if none is named");
    options.Add("--height", height, "Of the pictures, which are 540 wide");
  }

  int Run() override {
    // Names are checked before the studio exists, so a misspelt one stops the command before
    // anything is drawn.
    for (const std::string& name : only) {
      if (!Pages().contains(name)) throw std::runtime_error("The gallery has no page \"" + name + "\".");
    }
    if (height < 540) throw std::runtime_error("--height must be 540 or more.");
    Studio studio(folder, height);
    for (const auto& [name, shoot] : Pages()) {
      if (!only.empty() && std::ranges::count(only, name) == 0) continue;
      studio.Restart();
      Guarded(name.c_str(), [&] { shoot(studio); });
    }
    // The comparison becomes the exit code: 0 without errors, 1 with any number of them.
    return studio.errors() > 0;
  }
};

const RegisterCommand<Gallery> kGallery("gallery", "Draws sheets of all models, and the staged scenes and screens");

}  // namespace

GalleryPage::GalleryPage(std::string name, std::function<void(Studio&)> shoot) {
  // A second page of the same name would replace the first without notice.
  Pages()[std::move(name)] = std::move(shoot);
}

void LaunchReturning(int unlocked, const std::string& config_fields) {
  // Must come before the launch, which reads it. The number is written as a quoted string, like
  // the other value.
  Preferences::SetString("GameManager", R"({"GameManager":{"IsFirstPlay":"False","HowMuchObjectUnlocked":")" +
                                            std::to_string(unlocked) + R"("}})");
  LaunchGame(R"({"version":"gallery","game_config":{)" + config_fields + "}}");
}

}  // namespace bedside

/// `playtest preview`: a quick look at some models while they are being written.
#include <fnmatch.h>

#include "engine/model/model_asset.h"
#include "playtest/command.h"
#include "playtest/contact_sheet.h"
#include "playtest/studio.h"

namespace bedside {
namespace {

// An exact model name wins and comes back alone. Otherwise the names that ModelNames gives for the
// pattern come first, followed by those that match it as a glob. The flags are 0, so `*` also
// matches slashes. The result is never empty, since finding nothing throws.
std::vector<std::string> ModelsMatching(const std::string& pattern) {
  if (HasModel(pattern)) return {pattern};
  std::vector<std::string> names = ModelNames(pattern);
  for (const std::string& name : ModelNames()) {
    if (fnmatch(pattern.c_str(), name.c_str(), 0) == 0) names.push_back(name);
  }
  if (names.empty()) throw std::runtime_error("No model, and no file under content/models, matches " + pattern + ".");
  return names;
}

struct Preview : Command {
  std::string file;
  std::vector<std::string> patterns;
  SheetOptions sheet;

  void Declare(Options& options) override {
    options.Require("file", file, "The PNG to write");
    options.Require("models", patterns, "Names, patterns such as 'item_*', or files and folders under content/models");
    options.Add("--clip", sheet.clip, "A clip to pose them with");
    options.Add("--time", sheet.times, "Shares of the clip's length, 0 to 1; each gets a tile");
    options.Add("--yaw", sheet.yaw, "How they are turned; 180 faces the camera");
    options.Add("--pitch", sheet.pitch, "How steeply the camera looks down; the game's has 50");
    options.Add("--size", sheet.tile, "Of a tile, in pixels");
  }

  int Run() override {
    if (sheet.tile < 1) throw std::runtime_error("--size must be at least 1.");
    std::vector<std::string> models;
    // Order follows the arguments, and a model matched by two patterns is listed twice. A pattern
    // without a match throws here, before a studio is started or a PNG written.
    for (const std::string& pattern : patterns) std::ranges::copy(ModelsMatching(pattern), std::back_inserter(models));
    Studio studio("");
    MakeContactSheet(studio, models, sheet).SavePng(file);
    // Becomes 1 if an error was logged while the studio was up, though the PNG has been saved by
    // then.
    return studio.errors() > 0;
  }
};

const RegisterCommand<Preview> kPreview("preview", "Draws the named models side by side");

}  // namespace
}  // namespace bedside

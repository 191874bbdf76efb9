/// `playtest check`: tests every floor against the content rules.
#include <iostream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/data/content_files.h"
#include "platform/temporary_folder.h"
#include "playtest/command.h"
#include "standins/stand_ins.h"
#include "world/content_schema.h"
#include "world/floor/catalog.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

/// A floor with nothing but the machine, and the other of its pair.
std::string MachineFloor(const std::string& prefab, const std::string& pair) {
  std::string text = "floor: 1\nrooms:\n  - {id: room, area: [-8, -8, 8, 8], tiles: mint}\nfixtures:\n";
  text += "  - {id: doctor, prefab: doctor, at: [0, -4]}\n";
  text += "  - {id: machine, prefab: " + prefab + ", at: [0, 2]" + (pair.empty() ? "" : ", pair: other") + "}\n";
  if (!pair.empty()) text += "  - {id: other, prefab: " + pair + ", at: [0, 6], pair: machine}\n";
  return text;
}

// Breaches from all sources gather in one list that is printed only at the end, so a floor with
// faults does not keep the next one from being checked.
struct Check : Command {
  std::vector<std::string> files;

  void Declare(Options& options) override { options.Add("files", files, "Floor files; by default the game's own"); }

  int Run() override {
    // The default list goes into `files` itself, so the loop and the count in the summary treat it
    // like names given by hand.
    if (files.empty()) std::ranges::copy(FloorFiles(), std::back_inserter(files));
    const TemporaryFolder data;
    std::vector<std::string> breaches = ContentFileBreaches();
    std::ranges::move(ContentValueBreaches(), std::back_inserter(breaches));
    for (const std::string& file : files) {
      // Declared before the application and so destroyed after it: errors logged while it starts,
      // loads the floor or shuts down all count against this file. Each pass has its own
      // subscription, which keeps one floor's errors from being put down to another.
      const Subscription errors = Log::Subscribe([&](const LogEntry& entry) {
        if (entry.IsError()) breaches.push_back(file + ": " + entry.message + " " + entry.trace);
      });
      Application app({.data_dir = data.path()});
      InstallStandIns(app);
      std::ranges::move(CheckFloor(ContentNode::Load(file)), std::back_inserter(breaches));
    }
    // Also those that no floor places yet.
    for (const auto& [prefab, pair] : TheCatalog().machines) {
      // Each machine gets a fresh application and a small floor made up for it. With a pair, the
      // two fixtures name each other, the machine at [0, 2] and its other at [0, 6]; with an empty
      // pair, both the key and the second fixture are left out.
      Application app({.data_dir = data.path()});
      InstallStandIns(app);
      std::ranges::move(CheckFloor(ContentNode::Parse(MachineFloor(prefab, pair), prefab)),
                        std::back_inserter(breaches));
    }
    for (const std::string& breach : breaches) std::cout << breach << '\n';
    std::cout << files.size() << " floor(s) and " << TheCatalog().machines.size() << " machine(s) checked, "
              << breaches.size() << " breach(es)\n";
    // This is the exit status: a single breach is enough for 1.
    return breaches.empty() ? 0 : 1;
  }
};

const RegisterCommand<Check> kCheck("check", "Tests the floors against the content rules");

}  // namespace
}  // namespace bedside

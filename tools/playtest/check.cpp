/// `playtest check`: tests every floor against the content rules.
#include <iostream>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/data/content_files.h"
#include "platform/temporary_folder.h"
#include "playtest/command.h"
#include "standins/stand_ins.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

struct Check : Command {
  std::vector<std::string> files;

  void Declare(Options& options) override { options.Add("files", files, "Floor files; by default the game's own"); }

  int Run() override {
    if (files.empty()) std::ranges::copy(FloorFiles(), std::back_inserter(files));
    const TemporaryFolder data;
    std::vector<std::string> breaches = ContentFileBreaches();
    for (const std::string& file : files) {
      const Subscription errors = Log::Subscribe([&](const LogEntry& entry) {
        if (entry.IsError()) breaches.push_back(file + ": " + entry.message + " " + entry.trace);
      });
      Application app({.data_dir = data.path()});
      InstallStandIns(app);
      std::ranges::move(CheckFloor(ContentNode::Load(file)), std::back_inserter(breaches));
    }
    for (const std::string& breach : breaches) std::cout << breach << '\n';
    std::cout << files.size() << " floor(s) checked, " << breaches.size() << " breach(es)\n";
    return breaches.empty() ? 0 : 1;
  }
};

const RegisterCommand<Check> kCheck("check", "Tests the floors against the content rules");

}  // namespace
}  // namespace bedside

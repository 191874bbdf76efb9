#include <map>

#include "engine/core/application.h"
#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/tasks/task.h"
#include "playthrough_fixture.h"

namespace bedside {
namespace {

// The second seed is one where hiring the staff used to outrun the tasks that ask for work by hand.
struct TaskListTest : PlaythroughTest, ::testing::WithParamInterface<uint64_t> {};

TEST_P(TaskListTest, EveryTaskIsCompletedExactlyOnceThroughRestartsLongPlaythrough) {
  Playthrough run({.data_dir = folder.path(),
                   .seed = GetParam(),
                   .fps = 30,
                   .style = PlayStyle::Eager,
                   .config = ReadFile(ContentPath("resources/example_config.json")).value(),
                   .restart_every = 20});
  // By floor and task, as each floor has its own list.
  std::map<std::string, int> completions;
  std::vector<std::pair<Ref<Task>, std::string>> tasks;
  std::vector<bool> was_open;
  while (run.Step()) {
    if (!run.IsOnAFloor()) continue;
    if (tasks.empty() || !tasks.front().first) {
      tasks.clear();
      for (Task* task : FindAll<Task>(Search::IncludeInactive)) {
        tasks.emplace_back(task, App().scenes.CurrentName() + " task " + std::to_string(tasks.size() + 1));
        completions.try_emplace(tasks.back().second, 0);
      }
      was_open.assign(tasks.size(), false);
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
      const Task& task = *tasks[i].first;
      completions[tasks[i].second] += was_open[i] && task.IsUnlcokedArea();
      was_open[i] = task.object().IsActive() && !task.IsUnlcokedArea();
    }
  }
  const PlayReport report = run.Finish();
  EXPECT_TRUE(report.finished);
  EXPECT_EQ(report.errors, 0);
  ASSERT_FALSE(completions.empty());
  for (const auto& [task, count] : completions) EXPECT_EQ(count, 1) << task;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TaskListTest, ::testing::Values(1, 3));

}  // namespace
}  // namespace bedside

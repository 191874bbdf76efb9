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
  std::vector<Ref<Task>> tasks;
  std::vector<int> completions;
  std::vector<bool> was_open;
  while (run.Step()) {
    if (!run.IsOnAFloor()) continue;
    if (tasks.empty() || !tasks.front()) {
      const std::vector<Task*> found = FindAll<Task>(Search::IncludeInactive);
      tasks.assign(found.begin(), found.end());
      completions.resize(tasks.size());
      was_open.assign(tasks.size(), false);
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
      completions[i] += was_open[i] && tasks[i]->IsUnlcokedArea();
      was_open[i] = tasks[i]->object().IsActive() && !tasks[i]->IsUnlcokedArea();
    }
  }
  const PlayReport report = run.Finish();
  EXPECT_TRUE(report.finished);
  EXPECT_EQ(report.errors, 0);
  ASSERT_FALSE(completions.empty());
  EXPECT_EQ(completions, std::vector<int>(completions.size(), 1));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TaskListTest, ::testing::Values(1, 3));

}  // namespace
}  // namespace bedside

#include <map>

#include "engine/core/application.h"
#include "engine/core/content_path.h"
#include "engine/io/files.h"
#include "game/saving/saveable_entity.h"
#include "game/tasks/task.h"
#include "playthrough_fixture.h"

namespace bedside {
namespace {

// The second seed is one where hiring the staff used to outrun the tasks that ask for work by hand; on the third the
// list used to wait for ever on a task of heals by hand, as the bot came to each patient after the nurse.
struct TaskListTest : PlaythroughTest, ::testing::WithParamInterface<uint64_t> {};

TEST_P(TaskListTest, EveryTaskIsCompletedExactlyOnceThroughRestartsLongPlaythrough) {
  Playthrough run({.data_dir = folder.path(),
                   .seed = GetParam(),
                   .fps = 30,
                   .style = PlayStyle::Eager,
                   .config = ReadFile(ContentPath("resources/example_config.json")).value(),
                   .restart_every = 20});
  // By the name that each task is saved under, which names its floor too, as each floor has its own list.
  struct Seen {
    int completions = 0;
    bool shown = false;
    int progress = 0, target = 0;  ///< When last seen.
  };
  std::map<std::string, Seen> seen;
  std::vector<std::pair<Ref<Task>, Seen*>> tasks;
  std::vector<bool> was_open;
  while (run.Step()) {
    if (!run.IsOnAFloor()) continue;
    if (tasks.empty() || !tasks.front().first) {
      tasks.clear();
      for (Task* task : FindAll<Task>(Search::IncludeInactive)) {
        tasks.emplace_back(task, &seen[task->object().Get<SaveableEntity>()->GetUniqueIdentifier()]);
      }
      was_open.assign(tasks.size(), false);
    }
    for (size_t i = 0; i < tasks.size(); ++i) {
      const Task& task = *tasks[i].first;
      Seen& record = *tasks[i].second;
      record.completions += was_open[i] && task.IsUnlcokedArea();
      was_open[i] = task.object().IsActive() && !task.IsUnlcokedArea();
      record.shown |= was_open[i];
      record.progress = task.Progress();
      record.target = task.m_MaxPlayerInteractionSum;
    }
  }
  const PlayReport report = run.Finish();
  EXPECT_TRUE(report.finished);
  EXPECT_EQ(report.errors, 0);
  ASSERT_FALSE(seen.empty());
  // A list that waits on one task shows none of those after it.
  for (const auto& [task, record] : seen) {
    EXPECT_EQ(record.completions, 1) << task << (record.shown ? ", shown" : ", never shown") << ", at "
                                     << record.progress << "/" << record.target;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, TaskListTest, ::testing::Values(1, 3, 6));

}  // namespace
}  // namespace bedside

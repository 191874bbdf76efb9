/*
 * Chooses the next task shortly after the start and again whenever a finished label has gone.
 * EnableTask searches the list from the top, so a task that was waiting gets its turn later, and
 * hands its find to a routine that holds it back until enough objects are unlocked.
 */
#include "game/tasks/task_manager.h"

#include "game/foundation/game_config.h"
#include "game/foundation/game_manager.h"
#include "game/progression/progression_table.h"
#include "game/tasks/task.h"

namespace bedside {
namespace {

constexpr float kFirstTaskDelay = 0.2f;
constexpr int kTasksFromUnlock = 5;

// An item with nothing to unlock counts as done, so it cannot hold a task back.
bool IsDone(const UnlockableItem* item) { return !item->Unlock() || item->Unlock()->IsUnlcokedArea(); }

Routine RevealOnceMovedIn(IUnlock& task) {
  while (GameManager::Instance()->m_HowMuchObjectUnlocked < kTasksFromUnlock) co_await NextFrame();
  task.ActivatePurchare(0, false);
}

}  // namespace

void TaskManager::OnCreate() {
  SingletonBase::OnCreate();
  if (Config().ActivateTaskManager == 0) object().SetActive(false);
}

void TaskManager::OnEnable() { Listen(Task::m_ActivateTaskManager, &TaskManager::EnableTask); }

void TaskManager::OnFirstFrame() {
  After(kFirstTaskDelay, [this] { EnableTask(); });
}

void TaskManager::EnableTask() {
  const std::vector<ProgressionTask>& tasks = m_TaskProgression.m_Task;
  for (int index = 0; index < std::ssize(tasks); ++index) {
    IUnlock& task = *tasks[index].m_UnlockTask->Unlock();
    // Must come before the question below, or a task finished in an earlier session would look
    // open.
    task.ActivateRestoreData();
    if (task.IsUnlcokedArea() || !std::ranges::all_of(tasks[index].m_NeedToBeUnlocked, IsDone)) continue;
    lastTaskIndex = index;
    StartRoutine(RevealOnceMovedIn(task));
    return;
  }
}

}  // namespace bedside

/// Walks a floor's list of tasks, and shows one at a time.
#pragma once

#include <vector>

#include "engine/core/singleton.h"

namespace bedside {

class UnlockableItem;

struct ProgressionTask {
  UnlockableItem* m_UnlockTask = nullptr;
  std::vector<UnlockableItem*> m_NeedToBeUnlocked;
};

struct TaskProgression {
  std::vector<ProgressionTask> m_Task;
};

class TaskManager : public SingletonBase<TaskManager> {
 public:
  TaskProgression m_TaskProgression;

  /// Reveals the first task that is neither done nor waiting for something.
  void EnableTask();
  bool IsTaskUnlockedIndex(int taskIndex) const { return taskIndex - 1 < lastTaskIndex; }
  int ReturnLastTaskIndex() const { return lastTaskIndex; }

  void OnCreate() override;
  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  int lastTaskIndex = 0;
};

}  // namespace bedside

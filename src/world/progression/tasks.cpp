/*
 * Turns each line of a floor's `tasks` into a HUD label with a filled-in Task and, save for one
 * case that the config rules out, queues it in the TaskManager's progression. BuildTasks takes the
 * lines in order and carries the level reached so far from one to the next, so their order in the
 * file matters. ReadGoal picks a reader by the verb in the line, and that reader sets the task's
 * type and its target, m_MaxPlayerInteractionSum. BuildTasks checks both only afterwards. Content
 * that breaks a rule is reported against the node it stands in.
 */
#include "world/progression/tasks.h"

#include "engine/model/model.h"
#include "game/foundation/game_config.h"
#include "game/progression/local_upgrades.h"
#include "game/tasks/task.h"
#include "game/tasks/task_manager.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/progression/entry.h"
#include "world/screens/hud.h"
#include "world/screens/task_label.h"

namespace bedside {
namespace {

using enum Task::TaskTypes;

const std::vector<std::string_view> kCommonKeys = {"id", "text", "picture", "reward", "after"};

// Takes the target from the number of entries: three ids give 3 and UnlockMultipleItems, one id
// gives 1 and UnlockOneItem. An empty list would give 0, which BuildTasks rejects.
void ReadUnlocking(Floor& floor, const ContentNode& line, Task& task) {
  line.CheckKeys({"unlock"}, kCommonKeys);
  for (const ContentNode& id : OneOrMany(line["unlock"])) {
    const Entry& entry = floor.The<FloorTable>().Named(id);
    // Nothing else tells the task that it is done.
    if (!entry.IsZone() && !entry.IsKeyRoom()) id.Fail("a task can count only zones and key rooms");
    task.m_UnlockableItem.push_back(entry.object->Get<UnlockableItem>());
  }
  task.m_MaxPlayerInteractionSum = static_cast<int>(task.m_UnlockableItem.size());
  task.m_TaskType = task.m_MaxPlayerInteractionSum == 1 ? UnlockOneItem : UnlockMultipleItems;
}

// Serves three verbs: `verb` is both the key that is allowed and the key that is read, and `type`
// decides which list the kinds go into. The target comes from `count` alone, however many kinds
// are listed.
void ReadDeeds(Floor& floor, const ContentNode& line, Task& task, std::string_view verb, Task::TaskTypes type) {
  line.CheckKeys({verb, "count", "show"}, kCommonKeys);
  task.m_TaskType = type;
  task.m_MaxPlayerInteractionSum = line["count"].As<int>();
  task.m_CameraMovingPosition = &ReadObject(floor, line["show"]);
  for (const ContentNode& kind : OneOrMany(line[verb])) {
    if (type == PlayerHealPatient) {
      task.m_PatientTreatmentType.push_back(kind.AsEnum<PatientTreatmentType>(
          {{"Bed", PatientTreatmentType::Bed}, {"Chair", PatientTreatmentType::Chair}}));
    } else {
      task.m_MedicineType.push_back(ReadMedicineType(kind));
    }
  }
}

void ReadUpgrading(Floor& floor, const ContentNode& line, Task& task) {
  line.CheckKeys({"upgrade", "worker", "count"}, kCommonKeys);
  auto& station = floor.Link<LocalUpgradesManager>(line["upgrade"]);
  task.m_LocalUpgradeManager = &station;
  task.m_CameraMovingPosition = &station.object();
  task.m_TaskType = line.Has("worker") ? UpgradeWorker : UpgradeAllWorkers;
  if (line.Has("worker")) task.m_WorkerType = UpgradesDatabase::ReadScope(line["worker"]);

  // Adds up the top levels of the upgrades that count towards the task, and this sum is both the
  // default target and its ceiling. Two matching upgrades of 3 and 5 levels make 8: without
  // `count` the target is 8, and a `count` of 9 fails.
  int levelsOnSale = 0;
  for (const LocalUpgradesManager::WorkerData& worker : station.m_WorkerUpgradeData) {
    for (const UpgradesDatabase::UpgradeData& upgrade : worker.upgradesDatabase.upgradesDatabase) {
      if (!line.Has("worker") || upgrade.upgradeScopeType == task.m_WorkerType) levelsOnSale += upgrade.maxLevel;
    }
  }
  task.m_MaxPlayerInteractionSum = line["count"].Or(levelsOnSale);
  if (task.m_MaxPlayerInteractionSum > levelsOnSale) line.Fail("the station does not sell that many levels");
  if (task.m_TaskType == UpgradeAllWorkers) task.m_NeedUpgradeWorkersCount = task.m_MaxPlayerInteractionSum;
}

// The first verb found decides, and the reader it leads to passes CheckKeys no verb but its own.
void ReadGoal(Floor& floor, const ContentNode& line, Task& task) {
  if (line.Has("unlock")) return ReadUnlocking(floor, line, task);
  if (line.Has("give")) return ReadDeeds(floor, line, task, "give", PlayerGiveMedicine);
  if (line.Has("stock")) return ReadDeeds(floor, line, task, "stock", PlayerPutMedicineInStack);
  if (line.Has("heal")) return ReadDeeds(floor, line, task, "heal", PlayerHealPatient);
  if (line.Has("upgrade")) return ReadUpgrading(floor, line, task);
  line.Fail("a task needs one of unlock, give, stock, heal and upgrade");
}

/// The level, from 1, that the player has reached for certain once the task is done.
int LevelShownBy(Floor& floor, const ContentNode& line) {
  int level = 1;
  for (const ContentNode& id : OneOrMany(line["unlock"])) {
    // An entry of level 2 makes this 3, and of several entries the highest counts. Starting from 1
    // means that a line that yields no ids leaves the caller's maximum as it was.
    level = std::max(level, floor.The<FloorTable>().Named(id).level + 1);
  }
  return level;
}

void BuildTasks(Floor& floor) {
  TaskManager& manager = floor.AddManager<TaskManager>();
  int levelReached = 1;
  for (const ContentNode& line : floor.File()["tasks"].Items()) {
    const std::string picture = line["picture"].As<std::string>();
    if (!HasModel(picture)) line["picture"].Fail("there is no model \"" + picture + "\"");
    Task& task = AddTaskLabel(floor.The<Hud>(), line["text"].As<std::string>(), ui::Sprite::Model(picture));
    // The saved name comes from the id and not from the position, so adding or moving lines does
    // not change it.
    floor.MakeSaved(task.object(), "task " + line["id"].As<std::string>());
    task.m_RewardCount = line["reward"].As<int>();
    ReadGoal(floor, line, task);
    if (task.m_MaxPlayerInteractionSum < 1 || task.m_RewardCount < 1) line.Fail("a task needs a goal and a reward");
    // It narrows the list of every station, so one of an earlier level could never be finished.
    floor.Require(task.m_TaskType != UpgradeWorker || task.m_LocalUpgradeManager->m_Level <= levelReached, line,
                  "a task for one kind of worker must follow one that unlocks something of its station's level");
    // Raised only after the check above, so a task is measured by the lines before it. Once a
    // level 1 entry has been a goal this is 2, and a worker task may then use a station of level 2
    // but not of level 3.
    levelReached = std::max(levelReached, LevelShownBy(floor, line));

    ProgressionTask listed{&task.object().Add<UnlockableItem>(), {}};
    for (const ContentNode& id : OneOrMany(line["after"])) {
      listed.m_NeedToBeUnlocked.push_back(floor.The<FloorTable>().Named(id).object->Get<UnlockableItem>());
    }
    // Only ReadUpgrading sets the station, so this leaves out upgrade tasks alone. Their label is
    // already built and their line already checked by now; they are just not queued.
    if (task.m_LocalUpgradeManager && Config().SeparateWorkersAndPlayerUpgrades == 0) continue;
    manager.m_TaskProgression.m_Task.push_back(std::move(listed));
  }
}

}  // namespace

// Hands the building to Floor::Last instead of doing it here, because the lines refer to entries,
// stations and objects that must be there to be found.
void RegisterTasks(Catalog& catalog) {
  catalog.sections.push_back({"tasks", [](Floor& floor) { floor.Last([&floor] { BuildTasks(floor); }); }});
}

}  // namespace bedside

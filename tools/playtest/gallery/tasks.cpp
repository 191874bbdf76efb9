/// Every task's label, and the developer's card, among all the side buttons and at both ends of the screen shapes.
#include "engine/ui/button.h"
#include "game/debug/progress_tools.h"
#include "game/foundation/game_manager.h"
#include "game/hud/ad_warning.h"
#include "game/player/give_items.h"
#include "game/tasks/task.h"
#include "playtest/gallery/gallery.h"

namespace bedside {
namespace {

// Two gallery pages start the game through Launch, stage a moment and shoot it. Launch joins its
// own settings, which end in a comma, to the page's, so a page passes bare key and value pairs
// with no leading comma. Press finds buttons by object name and clicks them. Both helpers let game
// time run before they return, so a shot can follow at once.
void Launch(Studio& studio, const std::string& config) {
  LaunchReturning(40, R"("StarterPackFirstShow":0,"ActivateTaskManager":1,)" + config);
  studio.Run(5);
}

void Press(Studio& studio, const std::string& name) {
  // A name that matches nothing clicks nothing and raises no error, and buttons that share the
  // name are clicked in turn.
  for (ui::Button* button : FindAll<ui::Button>()) {
    if (button->object().name == name) button->Click();
  }
  studio.Run(1);
}

const GalleryPage kTasks("tasks", [](Studio& studio) {
  Launch(studio, R"("SeparateWorkersAndPlayerUpgrades":1)");
  GiveMedicineToPacientAtBad::m_CheckTaskGiveMedicineToPatient(MedicineType::Pill);
  studio.Run(1);
  studio.Shoot("task");
  GameManager::Instance()->m_AdWarning->ActivateAdWarning();
  studio.Run(0.5f);
  studio.Shoot("task_and_ad_warning");
  GameManager::Instance()->m_AdWarning->DisableAdWarning();
  GiveMedicineToPacientAtBad::m_CheckTaskGiveMedicineToPatient(MedicineType::Pill);
  studio.Run(0.8f);
  studio.Shoot("task_done");
  studio.Run(4);

  constexpr int kColumns = 4, kWidth = 220, kHeight = 104, kLeft = 164, kTop = 75;
  const std::vector<Task*> tasks = FindAll<Task>(Search::IncludeInactive);
  // The division rounds up to whole rows: ten tasks give (10 + 3) / 4 = 3 rows.
  Picture sheet(kColumns * kWidth, (static_cast<int>(tasks.size()) + kColumns - 1) / kColumns * kHeight);
  // The first task gets no cell, so task i takes cell i - 1: task 6 lands in column 1 of row 1, at
  // pixel (220, 104).
  for (int i = 1; i < std::ssize(tasks); ++i) {
    tasks[i]->LabelActivation();
    studio.Run(1.5f);
    const Picture screen = studio.Capture();
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        sheet.At((i - 1) % kColumns * kWidth + x, (i - 1) / kColumns * kHeight + y) = screen.At(kLeft + x, kTop + y);
      }
    }
    // The cells are cut from the same part of the screen, so this label has to go before the next
    // one is shown.
    tasks[i]->object().SetActive(false);
  }
  studio.Save(sheet, "task_labels");
});

const GalleryPage kDeveloper("developer", [](Studio& studio) {
  Launch(studio, R"("ActivateDebug":1,"ActivateAllOffers":1,"ActivateUIRewardButton":1)");
  Press(studio, "Developer");
  // A task's label springing up over the open card.
  const std::vector<Task*> tasks = FindAll<Task>(Search::IncludeInactive);
  // With the other tasks switched off, the last one's label is the one that can appear over the
  // card.
  for (Task* task : tasks) task->object().SetActive(false);
  tasks.back()->LabelActivation();
  studio.Run(0.45f);
  studio.Shoot("developer_task_entrance");
  Press(studio, "Finish level");
  Press(studio, "Palette");
  studio.Shoot("developer_switches");
  App().Resize({540, 1260});
  Press(studio, "Progress list");
  studio.Shoot("developer_list_tall");
});

}  // namespace
}  // namespace bedside

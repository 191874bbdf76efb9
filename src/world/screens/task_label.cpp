/*
 * Builds a task's card on the HUD and hands the task the widgets that show its progress, reward
 * and completion. The whole card is one button that moves the camera to the task. It starts
 * inactive, before the task is added to it.
 */
#include "world/screens/task_label.h"

#include "engine/ui/button_scale_anim.h"
#include "game/tasks/task.h"
#include "world/screens/celebration.h"
#include "world/screens/hud.h"

namespace bedside {

Task& AddTaskLabel(Hud& hud, std::string title, ui::Sprite picture) {
  ui::Button& label = ui::AddPressable(ui::Add(hud.canvas, "Task holder", Hud::kTask), "Task", ui::Fill());
  label.SetActive(false);
  label.keeps_labels_out = true;
  Task& task = label.object().Add<Task>();
  label.on_click.Add([&task] { task.CameraMove(); });
  task.m_UiButtonScale = label.object().Get<ui::UIButtonScaleAnim>();

  ui::Image& card = ui::AddCard(label, ui::Fill());
  // Touches must pass through the card to the pressable label beneath it.
  card.blocks_touches = false;
  card.shape.radius = 18;
  ui::Image& well = ui::AddPlate(card, ui::TopLeft({9, 9}, {46, 46}), ui::kSky, 12);
  ui::AddIcon(well, ui::Fill(2), std::move(picture));
  ui::AddText(card, ui::Fill(62, 8, 10, 41), std::move(title), ui::kBody.Sized(17).Left());

  const ui::Bar bar = ui::AddBar(card, ui::BottomLeft({9, 15}, {104, 22}), ui::kTeal);
  bar.text->style = ui::kSmallLabel.Sized(16).style;
  task.m_Slider = bar.fill;
  task.m_Text = bar.text;

  ui::Widget& reward = ui::Add(card, "Reward", ui::BottomRight({8, 12}, {76, 28}));
  ui::AddIcon(reward, ui::Left({0, 0}, {28, 28}), ui::kCashIcon);
  task.m_RewardText = &ui::AddText(reward, ui::Fill(29, 0, 0, 0), "", ui::kHeading.Sized(18).Left());
  task.m_RewardLabel = &reward.object();

  // This plate covers the whole well, so showing it hides the task's picture behind the check
  // mark.
  ui::Image& done = ui::AddPlate(well, ui::Fill(), ui::kCash, 12);
  done.SetActive(false);
  task.m_CheckMarkBackground = &done.object();
  task.m_CheckMark = &ui::AddIcon(done, ui::Fill(2), ui::Sprite::Symbol("check")).object();
  // The burst belongs to the well and not to the plate above, so it does not depend on that plate
  // being active.
  task.m_CompletedTaskParticals = &AddBurst(well, "sparkle");
  return task;
}

}  // namespace bedside

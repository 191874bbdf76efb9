/*
 * Drives one task from the label's entrance to its payment. LabelActivation switches the object
 * on, which makes OnEnable subscribe to the events of the task's kind; their handlers either add
 * deeds or recount the present state. All of them end in SetProgress, which shows the count,
 * checks for completion and saves. Completion pays at once, while the label leaves on its own
 * timeline and at the end raises m_ActivateTaskManager, so that the next task can be chosen.
 */
#include "game/tasks/task.h"

#include <fmt/format.h>

#include "engine/graphics/particle_emitter.h"
#include "engine/ui/button_scale_anim.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/sounds.h"
#include "game/economy/grant.h"
#include "game/emergency/stretcher_triggers.h"
#include "game/foundation/game_manager.h"
#include "game/guidance/help_button.h"
#include "game/machines/ingredient_drop.h"
#include "game/player/give_items.h"
#include "game/player/pick_up.h"
#include "game/progression/local_upgrades.h"
#include "game/progression/progression_table.h"
#include "game/progression/unlock_trigger.h"

namespace bedside {
namespace {

// The entrance: it springs up large, lower on the screen, and then rises to its place.
constexpr float kEntranceDrop = 2, kEntranceScale = 1.2f;
constexpr float kSpringSeconds = 0.5f, kRiseDelay = 0.2f, kRiseSeconds = 0.5f;
constexpr float kFillSeconds = 0.25f;
constexpr float kRewardPopSeconds = 0.35f;
constexpr float kCheckDelay = 0.5f, kCheckSeconds = 0.25f, kLeaveDelay = 0.75f, kLeaveSeconds = 0.3f;

}  // namespace

void Task::OnEnable() {
  switch (m_TaskType) {
    case TaskTypes::UnlockOneItem:
    case TaskTypes::UnlockMultipleItems:
      // The items restore their saved state first, because progress is counted from what they
      // report.
      for (const UnlockableItem* item : m_UnlockableItem) item->Unlock()->ActivateRestoreData();
      Listen(UnclokArea::m_CheckTaskUnlockObject, &Task::UpdateUnlockableItemIndex);
      return Listen(DropIgridiantsIntoMachine::m_CheckMedicineMakingTask, &Task::UpdateUnlockableItemIndex);
    case TaskTypes::PlayerGiveMedicine:
      Listen(GiveMedicineToPacientAtBad::m_CheckTaskGiveMedicineToPatient, &Task::UpdateUseMedicine);
      Listen(TreatDiagnozeZonePatient::m_CheckTaskHealPatient, &Task::UpdateUseMedicine);
      return Listen(ToilerPaperDrop::m_CheckTaskHealPatient, &Task::UpdateUseMedicine);
    case TaskTypes::PlayerPutMedicineInStack:
      return Listen(MedicinePickUp::m_CheckDropIntoTableTask, &Task::UpdatePlayerPutMedicineInStackItemIndex);
    case TaskTypes::PlayerHealPatient:
      return Listen(GiveMedicineToPacientAtBad::m_CheckTaskHealPatient, &Task::UpdateHealPatient);
    case TaskTypes::UpgradeAllWorkers: return Listen(m_LocalUpgradeManager->m_Task, &Task::UpdateUpgradeMaxWorkerTask);
    case TaskTypes::UpgradeWorker:
      // Stays set until CheckIsTaskCompleted clears it.
      GameManager::Instance()->m_UpgradeTask = true;
      GameManager::m_DrawPurcharePath();
      m_LocalUpgradeManager->SetTaskWorkerType(m_WorkerType);
      return Listen(m_LocalUpgradeManager->m_Task, &Task::UpdateUpgradeWorkerTask);
  }
}

void Task::OnDisable() {
  if (m_TaskType == TaskTypes::UpgradeWorker && !App().IsTearingDown()) GameManager::m_DrawPurcharePath();
}

void Task::RestoreState(const SaveState& state) {
  // What has been paid for stays done, whatever has become of the record.
  if (m_IsCompleted) return;
  state.Read("IsCompleted", m_IsCompleted);
  state.Read("index", m_Index);
}

// Counts afresh instead of adding one for each event, so a repeated event changes nothing and
// items unlocked before the task's turn are included.
void Task::UpdateUnlockableItemIndex() {
  const auto isDone = [](const UnlockableItem* item) { return item->Unlock()->IsUnlcokedArea(); };
  SetProgress(static_cast<int>(std::ranges::count_if(m_UnlockableItem, isDone)));
}

void Task::UpdateUpgradeMaxWorkerTask() {
  // Shifts the level count so that the needed level lands on the target: with a target of 3 and 10
  // levels needed, 8 levels show as 1 and 10 as 3.
  SetProgress(m_MaxPlayerInteractionSum + m_LocalUpgradeManager->ReturnLevelCount() - m_NeedUpgradeWorkersCount);
}

void Task::UpdateUpgradeWorkerTask() {
  // Levels up to the threshold count as none: with a threshold of 2, level 1 gives 0 and level 5
  // gives 3.
  SetProgress(std::max(0, m_LocalUpgradeManager->CheckIsTaskCompleted(m_WorkerType) - m_NeedUpgradeWorkersCount));
}

// Unlocks and upgrades can be read from the present state, but deeds leave nothing to count, so
// their saved number is submitted again. That can finish the task: a saved 4 against a target that
// is now 3 is cut to 3 and pays.
void Task::Recount() {
  if (IsAboutUnlocking()) return UpdateUnlockableItemIndex();
  if (m_TaskType == TaskTypes::UpgradeAllWorkers) return UpdateUpgradeMaxWorkerTask();
  if (m_TaskType == TaskTypes::UpgradeWorker) return UpdateUpgradeWorkerTask();
  SetProgress(m_Index);  // An update may have lowered the target.
}

void Task::Count(std::ptrdiff_t deeds) {
  // A kind that the task lists twice earns two for one deed, and one that it does not list changes
  // and saves nothing. The clamp keeps a restored number outside the range from skewing the sum.
  if (deeds > 0) SetProgress(std::clamp(m_Index, 0, m_MaxPlayerInteractionSum) + static_cast<int>(deeds));
}

void Task::SetProgress(int index) {
  // Events can still arrive while the label is leaving; this keeps them from paying again.
  if (m_IsCompleted) return;
  m_Index = std::min(index, m_MaxPlayerInteractionSum);
  ShowProgress();
  CheckIsTaskCompleted();
  // Comes after the completion check, so that the record already holds m_IsCompleted.
  SaveOne(*this);
}

void Task::ShowProgress() {
  m_Text->text = fmt::format("{}/{}", m_Index, m_MaxPlayerInteractionSum);
  const float share = static_cast<float>(m_Index) / static_cast<float>(m_MaxPlayerInteractionSum);
  // Otherwise an older tween could go on pulling the bar towards an outdated share.
  tween::Kill(*m_Slider);
  tween::To(*m_Slider, m_Slider->fill, Clamp01(share), kFillSeconds).SetEase(Ease::OutSine);
}

void Task::CheckIsTaskCompleted() {
  if (m_Index < m_MaxPlayerInteractionSum) return;
  // Set before the reward, so that any progress reported in the course of paying ends at the guard
  // in SetProgress.
  m_IsCompleted = true;
  if (m_LocalUpgradeManager) {
    GameManager::Instance()->m_UpgradeTask = false;
    GameManager::m_DrawPurcharePath();
  }
  DisableLabel();
  GiveReward();
}

/// In the frame of the completion, so that a game that is killed has saved both or neither.
void Task::GiveReward() {
  GrantCash(m_RewardCount, {.fromWidget = m_RewardLabel});
  tween::PopIn(*m_RewardLabel, kRewardPopSeconds);
}

void Task::LabelActivation() {
  if (m_IsCompleted || std::exchange(m_Activated, true)) return;
  Object& label = object();
  // The button's own scaling would compete with the entrance for the same scale.
  m_UiButtonScale->m_DisableUiButtonScaleAnim = true;
  m_RewardText->text = fmt::format("+{}", m_RewardCount);
  ShowProgress();
  // Zero before the object goes on, so that the label is not seen at full size first.
  label.SetLocalScale(0);
  label.SetActive(true);
  The::Sounds->labelShow.Play();

  // The label rests at its holder's centre, so that a resize during the entrance cannot strand it.
  label.SetPosition(label.Position() - kUp * kEntranceDrop);
  entrance_ = tween::Sequence()
                  .SetOwner(*this)
                  .Append(tween::Scale(label, kEntranceScale, kSpringSeconds).SetEase(Ease::OutBack))
                  .AppendInterval(kRiseDelay)
                  .Append(tween::LocalMove(label, Vec3(0), kRiseSeconds).SetEase(Ease::OutSine))
                  .Join(tween::Scale(label, 1, kRiseSeconds).SetEase(Ease::OutSine))
                  .AppendCallback([this] {
                    m_UiButtonScale->m_DisableUiButtonScaleAnim = false;
                    // Waits for the end of the entrance, 0.5 + 0.2 + 0.5 = 1.2 seconds, so a task
                    // that was fulfilled beforehand is still shown before it completes.
                    Recount();
                  });
}

void Task::DisableLabel() {
  if (!std::exchange(m_Activated, false)) return;
  m_UiButtonScale->m_DisableUiButtonScaleAnim = true;
  // It may have been done while the label was still on its way.
  entrance_.Kill();
  // Brings the label to rest from wherever the entrance left it. This takes 0.25 seconds, and the
  // check mark comes only after 0.5.
  tween::LocalMove(object(), Vec3(0), kFillSeconds);
  tween::Scale(object(), 1, kFillSeconds);
  The::Sounds->labelHide.Play();

  After(kCheckDelay, [this] {
    m_CheckMarkBackground->SetActive(true);
    m_CompletedTaskParticals->Play();
    tween::PopIn(*m_CheckMark, kCheckSeconds);
    // Starts 0.25 + 0.75 = 1 second after the check mark begins to pop in, so the label is gone
    // 0.5 + 1 + 0.3 = 1.8 seconds after completion.
    tween::Scale(object(), 0, kLeaveSeconds)
        .SetDelay(kCheckSeconds + kLeaveDelay)
        .SetEase(Ease::InBack)
        .OnComplete([this] {
          // This task already reports itself as done, so the manager's search passes over it.
          m_ActivateTaskManager();
          object().SetActive(false);
        });
  });
}

void Task::CameraMove() {
  HelpButton& help = *Find<HelpButton>();
  IsAboutUnlocking() ? help.ActivateHelpButton() : help.Show(*m_CameraMovingPosition);
}

}  // namespace bedside

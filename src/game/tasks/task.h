/// A small goal on the HUD: it counts one kind of the player's own actions, and pays when the count is full.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/foundation/unlock_contracts.h"
#include "game/foundation/upgrades_database.h"
#include "game/rooms/treatment_contract.h"
#include "game/saving/saveable.h"

namespace bedside {

class LocalUpgradesManager;
class ParticleEmitter;
class UnlockableItem;
namespace ui {
class Image;
class Text;
class UIButtonScaleAnim;
}  // namespace ui

/// Its object is the label. That is inactive until the task's turn, so deeds count only while the task is up.
class Task : public Component, public IUnlock, public ISaveable {
 public:
  enum class TaskTypes {
    UnlockOneItem,
    UnlockMultipleItems,
    PlayerGiveMedicine,
    PlayerPutMedicineInStack,
    PlayerHealPatient,
    UpgradeAllWorkers,
    UpgradeWorker,
  };

  /// A finished task's label has gone.
  static inline Event<> m_ActivateTaskManager;

  TaskTypes m_TaskType{};
  int m_MaxPlayerInteractionSum = 1;  ///< The target; positive.
  int m_RewardCount = 0;
  Object* m_CameraMovingPosition = nullptr;  ///< Where a tap on the label looks, unless the task is to unlock.

  // What counts; each kind reads its own.
  std::vector<UnlockableItem*> m_UnlockableItem;
  std::vector<MedicineType> m_MedicineType;
  std::vector<PatientTreatmentType> m_PatientTreatmentType;
  LocalUpgradesManager* m_LocalUpgradeManager = nullptr;
  UpgradesDatabase::UpgradeScopeType m_WorkerType{};
  /// For all workers, the station's level count that completes the task; for one kind, the levels that do not count.
  int m_NeedUpgradeWorkersCount = 0;

  ui::UIButtonScaleAnim* m_UiButtonScale = nullptr;
  ui::Text* m_Text = nullptr;
  ui::Image* m_Slider = nullptr;
  ui::Text* m_RewardText = nullptr;
  Object* m_RewardLabel = nullptr;  ///< The coins start here.
  Object* m_CheckMark = nullptr;
  Object* m_CheckMarkBackground = nullptr;
  ParticleEmitter* m_CompletedTaskParticals = nullptr;

  void LabelActivation();
  /// The tap on the label: shows where the task is done.
  void CameraMove();
  int Progress() const { return m_Index; }

  bool IsUnlcokedArea() const override { return m_IsCompleted; }
  void UnlockObject() override {}
  void DebugUnlockObject() override {}
  /// Always, so that a floor's table never offers it.
  bool IsPurchareObjectActive() const override { return true; }
  void ActivatePurchare(int, bool) override { LabelActivation(); }
  void ActivateRestoreData() override { LoadOne(*this); }
  int ReturnMoney() const override { return 0; }
  float ReturnActivationDelayTime() const override { return 0; }

  SaveState CaptureState() const override { return {{"IsCompleted", m_IsCompleted}, {"index", m_Index}}; }
  void RestoreState(const SaveState& state) override;

  void OnEnable() override;
  void OnDisable() override;

 private:
  bool IsAboutUnlocking() const { return m_TaskType <= TaskTypes::UnlockMultipleItems; }

  void UpdateUnlockableItemIndex();
  void UpdateUseMedicine(MedicineType type) { Count(std::ranges::count(m_MedicineType, type)); }
  void UpdatePlayerPutMedicineInStackItemIndex(MedicineType type) { UpdateUseMedicine(type); }
  void UpdateHealPatient(PatientTreatmentType type) { Count(std::ranges::count(m_PatientTreatmentType, type)); }
  void UpdateUpgradeMaxWorkerTask();
  void UpdateUpgradeWorkerTask();
  /// Catches up with what was bought before the task's turn.
  void Recount();
  void Count(std::ptrdiff_t deeds);
  void SetProgress(int index);
  void ShowProgress();

  void CheckIsTaskCompleted();
  void GiveReward();
  void DisableLabel();

  int m_Index = 0;
  bool m_IsCompleted = false;
  bool m_Activated = false;
  Tween entrance_;
};

}  // namespace bedside

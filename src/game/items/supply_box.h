/// A box of items that is gone for good once it has been emptied.
#pragma once

#include "engine/core/object.h"
#include "game/saving/saveable.h"

namespace bedside {

class MedicineStackHolder;

class CheckToDestroyObject : public Component, public ISaveable {
 public:
  MedicineStackHolder* m_MedicineStackHolder = nullptr;  ///< What is in it; starts full.
  bool m_Save = true;                                    ///< Whether a part-emptied box stays so.

  /// Drops the box in, unless it has been shown or emptied before.
  void ActivateObject();
  void DestroyObject();
  void DestroyObjectWihoutDelay();
  bool IsEmptied() const { return m_IsUnlocked; }

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnEnable() override;
  void OnFirstFrame() override;
  void OnApplicationPause(bool) override { SaveCount(); }
  void OnApplicationQuit() override { SaveCount(); }

 private:
  void RemoveUsedItems();
  Routine WatchContents();
  void SaveCount();
  void MarkEmptied();
  void Vanish();

  bool m_IsUnlocked = false;
  int m_HowMuchUsedMedicine = 0;
  bool m_IsActivate = false;
  bool caughtUp_ = false;  ///< The items that were taken in earlier runs are out of it again.
};

}  // namespace bedside

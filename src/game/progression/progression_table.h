/// A floor's table: its levels, and what each offers in which order.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/foundation/unlock_contracts.h"

namespace bedside {

class AreaLock;

enum class ProgressionTags {
  PurchareObject,
  AdditionalUnlockObjects,
  UnlockWithKeyObjects,
  Tutorial,
  RewardBag,
  MedicineIntriduce,
  MedicineAddToList,
};

/// Marks an object of the table; its IUnlock is on the same object.
class UnlockableItem : public Component {
 public:
  bool m_GiveStars = false;
  bool m_DebugCountIncrease = true;  ///< Doing it raises the unlock counter.

  bool OrGiveStarts() const { return m_GiveStars; }
  bool DebugIncreaseObjectCount() const { return m_DebugCountIncrease; }
  IUnlock* Unlock() const { return object().Get<IUnlock>(); }
};

struct ProgressLabel {
  ProgressionTags m_ProgressionTag{};
  UnlockableItem* m_UnlockPurchareArea = nullptr;
  int m_Cost = 0;
  int progressId = 0;  ///< Floor x 1000 + position in the floor's table, from 1.
  std::vector<UnlockableItem*> m_NeedToBeUnlocked;

  IUnlock& Unlock() const { return *m_UnlockPurchareArea->Unlock(); }
};

/// What opens when a level is finished, and the sign that says so until then.
struct AreaUnlockList {
  UnlockableItem* m_AreaUnlock = nullptr;
  AreaLock* m_AreaLock = nullptr;
};

struct ProgressionLevels {
  std::vector<ProgressLabel> m_ProgressionLabel;
  std::vector<AreaUnlockList> m_AreaUnlockList;
  bool m_LastLevel = false;
};

/// What the guide line or the help button points at; both null for nothing.
struct ProgressionObject {
  IUnlock* m_IUnlock = nullptr;
  Object* m_UnlockTransform = nullptr;

  bool IsOpen() const { return m_IUnlock && !m_IUnlock->IsUnlcokedArea(); }
};

}  // namespace bedside

/// What tells the player that a room is locked, and which level opens it.
#pragma once

#include "engine/core/object.h"
#include "game/hud/label_kind.h"
#include "game/player/nearby_contracts.h"
#include "game/saving/saveable.h"

namespace bedside {

class Label;
class PadsClear;
namespace ui {
class Text;
}

/// The sign on the floor of the next level's room. It is saved with the key room on its object.
class AreaLock : public Component, public ISaveable {
 public:
  LabelEnum m_LabenEnum = LabelKind("AreaLockLabel");
  Object* m_LabelPosition = nullptr;
  Event<> m_DisableLevelNeedShow;  ///< The lock has opened.

  void ActivateLock(float level);
  /// A lock that was never shown stays closed.
  void UnlockLock();
  bool IsUnlcokedLock() const { return m_IsUnlocked; }
  bool IsLockActivated() const { return m_Label != nullptr; }

  SaveState CaptureState() const override { return {{"IsUnlocked", m_IsUnlocked}}; }
  void RestoreState(const SaveState& state) override { state.Read("IsUnlocked", m_IsUnlocked); }

 private:
  bool m_IsUnlocked = false;
  Label* m_Label = nullptr;
};

/// The bubble over a locked door. While it shows, it keeps off the pads, boxes and piles round the door, which the
/// player may need whether or not anything points at them, as it keeps off the prices there.
class LockPopUp : public Component {
 public:
  ui::Text* m_LevelText = nullptr;
  ui::Text* m_LabelText = nullptr;

  void ActivatePopUP(const Object& position, float level);
  void DisablePopUP();

 private:
  /// Looks once, as it pops in, for what lies round the door.
  void KeepOffWhatIsAround(Vec3 door);

  PadsClear* m_KeptClear = nullptr;
};

/// The ground before a locked door, on which the doctor is shown that bubble.
class ActivateLockUP : public Component, public INearbyLabel {
 public:
  LabelEnum m_LabenEnum = LabelKind("ShowNeededLevelLabel");
  int m_Level = 0;
  Object* m_PositionLabel = nullptr;

  void ActivateLabel() override;
  void DisableLabel() override;

 private:
  LockPopUp* m_LockPopUp = nullptr;
};

}  // namespace bedside

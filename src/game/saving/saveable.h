/// What a component needs in order to persist. Its object carries a SaveableEntity; its class name is part of the
/// record.
#pragma once

#include "game/saving/save_state.h"

namespace bedside {

class Component;

class ISaveable {
 public:
  virtual ~ISaveable() = default;

  virtual SaveState CaptureState() const = 0;
  /// May come before the component is created, and more than once.
  virtual void RestoreState(const SaveState& state) = 0;
};

/// Saves the record of the component's object, through the SavingWrapper. Call it right after each change.
void SaveOne(const Component& component);
/// Restores that record, if there is one: for objects that were inactive when the floor opened.
void LoadOne(const Component& component);

}  // namespace bedside

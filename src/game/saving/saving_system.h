/// Moves save records between entities and the preference store.
#pragma once

#include "engine/core/component.h"

namespace bedside {

class SaveableEntity;

class SavingSystem : public Component {
 public:
  void CaptureState(const SaveableEntity& entity) const;
  /// A record that does not parse is logged and skipped.
  static void RestoreOneState(const SaveableEntity& entity);

  // For every entity on an active object.
  static void RestoreState();
  void CaptureAllStates() const;
  void Load() const { RestoreState(); }
  void SaveAllCaptureStates() const { CaptureAllStates(); }

  /// Goes back to the application's first scene. Start it on something that outlives the floor.
  static Routine ReloadScene();
};

}  // namespace bedside

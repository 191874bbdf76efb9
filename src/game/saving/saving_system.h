/// Moves save records between entities and the preference store.
#pragma once

#include "engine/core/component.h"
#include "game/saving/save_state.h"

namespace bedside {

class SaveableEntity;

class SavingSystem : public Component {
 public:
  void CaptureState(const SaveableEntity& entity) const;
  /// A record that does not parse is logged and skipped.
  static void RestoreOneState(const SaveableEntity& entity);
  /// What the record saved as `identifier` holds for one of its components, without restoring it; empty when the
  /// record is missing or spoilt.
  static SaveState ReadState(const std::string& identifier, const std::string& component);

  // For every entity on an active object.
  static void RestoreState();
  void CaptureAllStates() const;
  void Load() const { RestoreState(); }
  void SaveAllCaptureStates() const { CaptureAllStates(); }

  /// Goes back to the application's first scene. Start it on something that outlives the floor.
  static Routine ReloadScene();
};

}  // namespace bedside

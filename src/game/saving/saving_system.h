/// Moves save records between entities and the preference store.
#pragma once

#include "engine/core/component.h"

namespace bedside {

class SaveableEntity;

class SavingSystem : public Component {
 public:
  void CaptureState(const SaveableEntity& entity) const;
  /// A record that does not parse is logged and skipped.
  void RestoreOneState(const SaveableEntity& entity) const;

  // For every entity on an active object.
  void RestoreState() const;
  void CaptureAllStates() const;
  void Load() const { RestoreState(); }
  void SaveAllCaptureStates() const { CaptureAllStates(); }
};

}  // namespace bedside

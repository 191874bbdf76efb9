/// The scene's pool of world labels.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/singleton.h"
#include "game/hud/label.h"

namespace bedside {

class LabelManager : public SingletonBase<LabelManager> {
 public:
  struct Template {
    LabelEnum kind;
    /// Gives a bare label its canvas, its widgets and the components that drive them.
    std::function<void(Label&)> build;
  };

  std::vector<Template> m_PrefebLabels;
  Camera* m_Camera = nullptr;  ///< Null for the main camera.
  Object* m_LabelHolder = nullptr;

  /// A free label of that kind or else a new one, in use and active. Null for a kind that has no template.
  Label* ReturnLabel(LabelEnum kind);
  /// Always a new one.
  Label* ReturnLabelNotFromList(LabelEnum kind);
  /// A new label that the pool does not know.
  Label* SpawnLabel(LabelEnum kind);
  void ResetLabels();

 private:
  std::vector<Ref<Label>> m_SpawnedLabelList;
};

/// A label from the pool for its owner to keep, hidden until it is wanted.
Label& TakeHiddenLabel(LabelEnum kind);

}  // namespace bedside

/// On a newborn item: shows the baby in the skin tone of its mother.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/foundation/skin_type.h"

namespace bedside {

class Model;

class ChildMedicineSkinChange : public Component {
 public:
  /// Looks for `<model>_<skin>`, and keeps the model's own look for a skin that has none.
  explicit ChildMedicineSkinChange(Model& look);

  void ChangeMeshSkin(SkinType skin);
  /// Whether the item of that model has looks for its skins.
  static bool HasSkins(const std::string& model);
  /// The look of that model in that skin, or the model's own where it has none.
  static std::string ModelInSkin(const std::string& model, SkinType skin);

 private:
  Model& look_;
  std::string model_;
};

}  // namespace bedside

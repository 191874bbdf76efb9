/*
 * Finds a skin's model by adding a suffix to the base name, and falls back to the base name where
 * no such model exists.
 */
#include "game/items/child_skin.h"

#include "engine/model/model.h"

namespace bedside {
namespace {

// Indexed by the value of SkinType, so the order must match that enum.
constexpr const char* kSkinNames[] = {"", "_asian", "_black"};

}  // namespace

// The base name is kept from the start, so that later changes of skin never add a suffix to a
// suffix.
ChildMedicineSkinChange::ChildMedicineSkinChange(Model& look) : look_(look), model_(look.asset()->name()) {}

bool ChildMedicineSkinChange::HasSkins(const std::string& model) { return HasModel(model + kSkinNames[1]); }

std::string ChildMedicineSkinChange::ModelInSkin(const std::string& model, SkinType skin) {
  std::string name = model + kSkinNames[static_cast<int>(skin)];
  return HasModel(name) ? name : model;
}

void ChildMedicineSkinChange::ChangeMeshSkin(SkinType skin) { look_.SetModel(ModelInSkin(model_, skin)); }

}  // namespace bedside

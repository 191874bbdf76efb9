#include "game/items/child_skin.h"

#include "engine/model/model.h"

namespace bedside {
namespace {

constexpr const char* kSkinNames[] = {"", "_asian", "_black"};

}  // namespace

ChildMedicineSkinChange::ChildMedicineSkinChange(Model& look) : look_(look), model_(look.asset()->name()) {}

bool ChildMedicineSkinChange::HasSkins(const std::string& model) { return HasModel(model + kSkinNames[1]); }

void ChildMedicineSkinChange::ChangeMeshSkin(SkinType skin) {
  const std::string name = model_ + kSkinNames[static_cast<int>(skin)];
  look_.SetModel(HasModel(name) ? name : model_);
}

}  // namespace bedside

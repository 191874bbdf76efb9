/*
 * Turns an object's saveable components into one JSON record keyed by class name, and deals such a
 * record back out to them by the same names.
 */
#include "game/saving/saveable_entity.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/saving/saveable.h"

namespace bedside {

Json SaveableEntity::CaptureState() const {
  Json record = Json::MakeObject();
  for (const ISaveable* saveable : object().GetAll<ISaveable>()) {
    const SaveState state = saveable->CaptureState();
    record.Set(TypeName(typeid(*saveable)), Json::MakeObject({state.Entries().begin(), state.Entries().end()}));
  }
  return record;
}

void SaveableEntity::RestoreState(const Json& record) const {
  // The whole record is read into here first, so a wrong shape throws before a component has been
  // touched.
  std::map<std::string, SaveState> states;
  for (const auto& [type, members] : record.Members()) {
    SaveState& state = states[type];
    for (const auto& [key, value] : members.Members()) {
      // Values of other kinds are dropped, so their keys read as missing.
      if (value.IsText() || value.IsNumber()) state.Set(key, value.AsText());
    }
  }
  for (ISaveable* saveable : object().GetAll<ISaveable>()) {
    const auto state = states.find(TypeName(typeid(*saveable)));
    if (state != states.end()) Guarded(uniqueIdentifier.c_str(), [&] { saveable->RestoreState(state->second); });
  }
}

}  // namespace bedside

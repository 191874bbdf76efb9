#include "game/saving/saving_system.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/preferences.h"
#include "game/saving/saveable_entity.h"

namespace bedside {

void SavingSystem::CaptureState(const SaveableEntity& entity) const {
  Preferences::SetString(entity.GetUniqueIdentifier(), entity.CaptureState().Dump());
  Preferences::Save();
}

void SavingSystem::RestoreOneState(const SaveableEntity& entity) const {
  const std::string& identifier = entity.GetUniqueIdentifier();
  if (!Preferences::HasKey(identifier)) return;
  try {
    entity.RestoreState(Json::Parse(Preferences::GetString(identifier)));
  } catch (const JsonError& error) {
    Log::Warning("The save record \"" + identifier + "\" is unreadable and was skipped: " + error.what());
  }
}

void SavingSystem::RestoreState() const {
  for (const SaveableEntity* entity : FindAll<SaveableEntity>()) RestoreOneState(*entity);
}

void SavingSystem::CaptureAllStates() const {
  for (const SaveableEntity* entity : FindAll<SaveableEntity>()) {
    CaptureState(*entity);
    Log::Info("JSON: " + Preferences::GetString(entity->GetUniqueIdentifier()));
  }
}

}  // namespace bedside

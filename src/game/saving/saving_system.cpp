/*
 * Writes each entity's record as JSON text under the entity's identifier in the preferences, and
 * restores it from there. Restoring takes entities one at a time and catches a JsonError for each,
 * so one spoilt record does not keep the others from loading. Reading one component's state goes
 * straight to the stored text and needs no entity.
 */
#include "game/saving/saving_system.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/io/preferences.h"
#include "game/saving/loading_scene.h"
#include "game/saving/saveable_entity.h"

namespace bedside {

void SavingSystem::CaptureState(const SaveableEntity& entity) const {
  Preferences::SetString(entity.GetUniqueIdentifier(), entity.CaptureState().Dump());
  Preferences::Save();
}

void SavingSystem::RestoreOneState(const SaveableEntity& entity) {
  const std::string& identifier = entity.GetUniqueIdentifier();
  // Without a record the entity keeps the state it has.
  if (!Preferences::HasKey(identifier)) return;
  try {
    entity.RestoreState(Json::Parse(Preferences::GetString(identifier)));
  } catch (const JsonError& error) {
    Log::Warning("The save record \"" + identifier + "\" is unreadable and was skipped: " + error.what());
  }
}

SaveState SavingSystem::ReadState(const std::string& identifier, const std::string& component) {
  SaveState state;
  const std::optional<Json> record = Json::TryParse(Preferences::GetString(identifier));
  const Json* members = record && record->IsObject() ? record->Find(component) : nullptr;
  if (!members || !members->IsObject()) return state;
  for (const auto& [key, value] : members->Members()) {
    if (value.IsText() || value.IsNumber()) state.Set(key, value.AsText());
  }
  return state;
}

void SavingSystem::RestoreState() {
  for (const SaveableEntity* entity : FindAll<SaveableEntity>()) RestoreOneState(*entity);
}

void SavingSystem::CaptureAllStates() const {
  for (const SaveableEntity* entity : FindAll<SaveableEntity>()) {
    const std::string record = entity->CaptureState().Dump();
    Preferences::SetString(entity->GetUniqueIdentifier(), record);
    Log::Info("JSON: " + record);
  }
  // One save after the loop covers every record set in it.
  Preferences::Save();
}

Routine SavingSystem::ReloadScene() {
  const auto load = App().scenes.LoadAsync(kLoadingScene);
  while (!load->is_done) co_await NextFrame();
  // The restore searches for entities, so it has to wait until the scene that brings them has
  // loaded.
  RestoreState();
}

}  // namespace bedside

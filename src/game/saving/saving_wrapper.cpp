/*
 * Leads from a component to its entity and on to the SavingSystem, and on creation settles the
 * version record before it restores the floor.
 */
#include "game/saving/saving_wrapper.h"

#include "game/saving/saveable_entity.h"
#include "game/saving/saving_system.h"

namespace bedside {
namespace {

const SaveableEntity& EntityOf(const Component& component) {
  const SaveableEntity* entity = component.object().Get<SaveableEntity>();
  if (!entity) throw std::logic_error(component.object().Path() + " has no SaveableEntity");
  return *entity;
}

}  // namespace

// Without a wrapper nothing happens, and the entity is not even looked for, so a missing one does
// not throw.
void SaveOne(const Component& component) {
  if (SavingWrapper* wrapper = SavingWrapper::Instance()) wrapper->SaveOne(EntityOf(component));
}

void LoadOne(const Component& component) {
  if (SavingWrapper* wrapper = SavingWrapper::Instance()) wrapper->loadOneState(EntityOf(component));
}

void SavingWrapper::OnCreate() {
  SingletonBase::OnCreate();
  if (m_Version) {
    m_Version->LoadData();
    // The exchange stores the running version and hands back the loaded one, so LoadData must come
    // first. Loaded "1.0" under a running "1.1" saves "1.1"; equal versions write nothing.
    if (std::exchange(*Version::PreviousVersion, App().Settings().version) != App().Settings().version) {
      m_Version->SaveData();
    }
  }
  Load();
}

SavingSystem& SavingWrapper::System() {
  // Looked up once and kept; an object without a SavingSystem is given one.
  if (!m_SavingSystem) m_SavingSystem = object().Get<SavingSystem>();
  if (!m_SavingSystem) m_SavingSystem = &object().Add<SavingSystem>();
  return *m_SavingSystem;
}

void SavingWrapper::SaveOne(const SaveableEntity& entity) { System().CaptureState(entity); }
void SavingWrapper::loadOneState(const SaveableEntity& entity) { System().RestoreOneState(entity); }
void SavingWrapper::Load() { System().Load(); }
void SavingWrapper::SaveAll() { System().SaveAllCaptureStates(); }

}  // namespace bedside

/// The way in to saving. When it is created it restores the whole floor.
#pragma once

#include "engine/core/singleton.h"
#include "game/saving/saveable.h"

namespace bedside {

class SaveableEntity;
class SavingSystem;

/// Remembers which version of the application ran last.
class Version : public Component, public ISaveable {
 public:
  static inline AppStatic<std::string> PreviousVersion;

  void LoadData() { LoadOne(*this); }
  void SaveData() { SaveOne(*this); }
  SaveState CaptureState() const override { return {{"Version", *PreviousVersion}}; }
  void RestoreState(const SaveState& state) override { state.Read("Version", *PreviousVersion); }
};

class SavingWrapper : public SingletonBase<SavingWrapper> {
 public:
  Version* m_Version = nullptr;

  void SaveOne(const SaveableEntity& entity);
  void loadOneState(const SaveableEntity& entity);
  void Load();
  void SaveAll();

  void OnCreate() override;

 private:
  SavingSystem& System();

  SavingSystem* m_SavingSystem = nullptr;
};

}  // namespace bedside

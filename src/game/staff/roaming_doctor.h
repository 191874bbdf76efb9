/// Doctors who walk to whichever of their stations has a patient ready first, and serve it until it is done.
#pragma once

#include <vector>

#include "game/patients/diagnoze_type.h"
#include "game/staff/station_doctor.h"

namespace bedside {

class IMedicineMachine;
struct OverrideSet;

/// A member says what he does on arriving at a station and on leaving it.
class RoamingDoctor : public StationDoctor {
 public:
  enum class AiOperationDoctorStates { FindOperationSpot, GoOperate, Operate, Upgrade };

  std::vector<IMedicineMachine*> m_MedicineMachines;  ///< In order of priority.

  AiOperationDoctorStates State() const { return m_AiWareHouseStates; }
  /// The station he is walking to or serving; null while he waits.
  IMedicineMachine* Selected() const { return m_SelectedMedicineMachine; }

 protected:
  struct Habits {
    bool switchesEffect = true;                 ///< Turns the station's working effect on while he serves.
    const char* serving = "serving a patient";  ///< What the stall report says he is doing there.
  };
  RoamingDoctor(const Design& design, Habits habits) : StationDoctor(design), habits_(habits) {}

  virtual void Arrive(IMedicineMachine& /*station*/) {}
  virtual void Leave() {}

 private:
  void Work() override;
  std::string Activity() const override;

  const Habits habits_;
  AiOperationDoctorStates m_AiWareHouseStates = AiOperationDoctorStates::FindOperationSpot;
  IMedicineMachine* m_SelectedMedicineMachine = nullptr;
};

/// Fits prostheses, with his tools in hand while he works.
class AiProthesesDoctorController final : public RoamingDoctor {
 public:
  AiProthesesDoctorController()
      : RoamingDoctor({.scope = Scope::PROTHESIS_DOCTOR,
                       .global = kWork,
                       .local = kWork,
                       .buffed = kWalk | kWork,
                       .atStart = false},
                      {}) {}

  std::vector<Object*> m_Tools;

 private:
  void Arrive(IMedicineMachine& station) override;
  void Leave() override;
};

/// Coaches the exercises, in the clips of each kind of station. Rush hour and cards speed his walk only.
class AiRehabiliatationTrainerController final : public RoamingDoctor {
 public:
  struct TrainerAnimTypes {
    DiagnozeType m_DiagnozeType{};
    std::vector<const OverrideSet*> m_AnimationOverride;
  };

  AiRehabiliatationTrainerController()
      : RoamingDoctor({.scope = Scope::REBILITATION_TRAINER, .global = kWalk, .local = kWalk, .atStart = false},
                      {.switchesEffect = false}) {}

  std::vector<TrainerAnimTypes> m_TrainerAnimTypes;

 private:
  void Arrive(IMedicineMachine& station) override;
};

}  // namespace bedside

/// Doctors who walk to whichever of their stations has a patient ready first, and serve it until it is done.
#pragma once

#include <vector>

#include "game/foundation/diagnoze_type.h"
#include "game/staff/errand.h"
#include "game/staff/station_doctor.h"

namespace bedside {

class IMedicineMachine;
struct OverrideSet;

enum class RoamingStep { FindOperationSpot, GoOperate, Operate, Upgrade };

/// A member says what he does on arriving at a station and on leaving it.
class RoamingDoctor : public ErrandWorker<RoamingDoctor, RoamingStep, StationDoctor> {
 public:
  using AiOperationDoctorStates = RoamingStep;

  std::vector<IMedicineMachine*> m_MedicineMachines;  ///< In order of priority.

  /// The station he is walking to or serving; null while he waits.
  IMedicineMachine* Selected() const { return m_SelectedMedicineMachine; }

 protected:
  struct Habits {
    bool switchesEffect = true;                 ///< Turns the station's working effect on while he serves.
    const char* serving = "serving a patient";  ///< What the stall report says he is doing there.
  };
  RoamingDoctor(const Design& design, Habits habits)
      : ErrandWorker(design, kJob, Step::FindOperationSpot), habits_(habits) {}

 private:
  std::string Activity() const override;
  void FindStation();
  void GoToStation() { StartServing(*m_SelectedMedicineMachine, habits_.switchesEffect, Step::Operate); }
  void ServeStation() { Serve(*m_SelectedMedicineMachine, habits_.switchesEffect, Step::FindOperationSpot); }

  static constexpr std::array<Row, 4> kJob = {{
      {Step::FindOperationSpot, &RoamingDoctor::FindStation, "waiting for a patient"},
      {Step::GoOperate, &RoamingDoctor::GoToStation, "walking to a patient"},
      {Step::Operate, &RoamingDoctor::ServeStation, ""},
      {Step::Upgrade, &RoamingDoctor::Wait, "waiting for a patient"},
  }};

  const Habits habits_;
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

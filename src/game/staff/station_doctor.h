/// Doctors who serve a station in the player's place.
#pragma once

#include "game/staff/carrier.h"
#include "game/staff/worker.h"

namespace bedside {

class IMedicineMachine;

/// A worker with a service speed, which rush hour doubles if his design says so. `Base` is Worker, or Carrier for one
/// who also brings items.
template <class Base>
class Serving : public Base {
 public:
  float m_PacientServiceSpeed = 1;

  void EnableBuff() override;
  void DisableBuff() override;

 protected:
  using Base::Base;

  /// A speed that is gained during rush hour takes effect when that ends.
  void ApplyUpgrade(Worker::UpgradeType kind, float value) override;

 private:
  float m_OldPacientServiceSpeed = 0;  ///< Without the buff, while that is on.
  bool m_IsBuffActive = false;
};

using StationDoctor = Serving<Worker>;

/// Stays at one station, and takes it over from the player.
class AiDiagnozeDoctor final : public StationDoctor {
 public:
  AiDiagnozeDoctor()
      : StationDoctor({.scope = Scope::DOCTOR, .global = kWork, .local = kWork, .buffed = kWork, .hireBurst = true}) {}

  Object* DiagnozeManager = nullptr;  ///< Has an IMedicineMachine.

  void StopAction() override {}
  void ActivateInGameStart() override;

  void OnFirstFrame() override;

 private:
  void Work() override;
  std::string Activity() const override;
  void Appear() override;
  IMedicineMachine& Station() const;
};

}  // namespace bedside

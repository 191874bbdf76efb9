/*
 * Keeps a service speed that rush hour doubles and upgrades replace, and runs the doctor who takes
 * one station over from the player. The buff sets the plain speed aside and puts it back at the
 * end. The doctor spends the current speed on his station in each Work call.
 */
#include "game/staff/station_doctor.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/hud/label.h"
#include "game/rooms/station.h"

namespace bedside {
namespace {

constexpr float kBuffFactor = 2;
/// For the station's label to shrink away from the player's place.
constexpr float kTakeOverSeconds = 0.5f;

}  // namespace

template <class Base>
void Serving<Base>::EnableBuff() {
  Base::EnableBuff();
  // A repeated call stops here: speed 3 becomes 6 once, and the saved value stays 3.
  if (!(this->design().buffed & Worker::kWork) || std::exchange(m_IsBuffActive, true)) return;
  m_OldPacientServiceSpeed = m_PacientServiceSpeed;
  m_PacientServiceSpeed *= kBuffFactor;
}

template <class Base>
void Serving<Base>::DisableBuff() {
  Base::DisableBuff();
  if (std::exchange(m_IsBuffActive, false)) m_PacientServiceSpeed = m_OldPacientServiceSpeed;
}

template <class Base>
void Serving<Base>::ApplyUpgrade(Worker::UpgradeType kind, float value) {
  // With 3 buffed to 6, an upgrade to 4 leaves 6 in force until DisableBuff restores 4.
  if (kind == Worker::UpgradeType::INCREASE_WORK_SPEED)
    (m_IsBuffActive ? m_OldPacientServiceSpeed : m_PacientServiceSpeed) = value;
  Base::ApplyUpgrade(kind, value);
}

// The template's bodies are visible in this file alone, so another base needs its own line here.
template class Serving<Worker>;
template class Serving<Carrier>;

IMedicineMachine& AiDiagnozeDoctor::Station() const { return *DiagnozeManager->Get<IMedicineMachine>(); }

void AiDiagnozeDoctor::Appear() {
  const auto takeOver = [this] {
    Worker::Appear();
    Station().DisablePlayerPatientCheckPosition();
  };
  if (!DiagnozeManager->IsActive()) return takeOver();
  Station().GetReturnLabel()->DisableLabel();
  // The lambda is copied into the delayed call, since the local one is gone by then.
  After(kTakeOverSeconds, [this, takeOver] {
    takeOver();
    Station().ActivateLabel();
  });
}

void AiDiagnozeDoctor::ActivateInGameStart() {
  Worker::ActivateInGameStart();
  Station().DisablePlayerPatientCheckPosition();
}

void AiDiagnozeDoctor::OnFirstFrame() {
  Station().DisablePlayerPatientCheckPosition();
  Worker::OnFirstFrame();
}

void AiDiagnozeDoctor::Work() {
  IMedicineMachine& station = Station();
  // The speed is per second: 2 over a frame of 0.02 s passes 0.04.
  station.ClientService(m_PacientServiceSpeed * Time::Delta());
  if (!station.IsPacientReadyForDiagnoze()) return;
  const bool examining = !station.CanSetDiagnozePatient(m_PacientServiceSpeed);
  examining ? station.ActivateOperationEffect() : station.DisableOperationEffect();
  m_Animator->SetBool("Diagnoze", examining);
}

std::string AiDiagnozeDoctor::Activity() const {
  return Station().IsPacientReadyForDiagnoze() ? "examining a patient, or waiting for a place to send one to"
                                               : "waiting for a patient";
}

}  // namespace bedside

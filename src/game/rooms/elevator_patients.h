/// Patients who come up by the elevator lying on a stretcher, which a porter pushes straight to the bed that asked for
/// them. Each bed asks at its first frame and again whenever it is freed.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/per_app.h"
#include "game/rooms/operation.h"
#include "game/rooms/room_manager.h"

namespace bedside {

class AiMover;
class AiOperatingPatientSpawner;
class LifeMonitor;
class PatientStretcher;
class Recept;
struct OverrideSet;

/// The base of the beds that porters bring patients to. A member says what follows once the patient lies in it.
class ElevatorBed : public Component {
 public:
  AiPatientActivitie* m_AiPatientActivitie = nullptr;
  std::vector<LifeMonitor*> m_LifeMonitor;
  Object* m_AiMovePosition = nullptr;  ///< Where the porter brings the stretcher.
  AiOperatingPatientSpawner* m_AiOperatingPatientSpawner = nullptr;

  /// Lifts the patient from the stretcher into the bed.
  void SetBedActivitieToAiCharacter(AiPatientController& patient);
  /// The patient has gone: the bed asks for the next.
  void ActivateEmptyBed();

  void OnFirstFrame() override;

 protected:
  ElevatorBed() = default;
  /// The patient lies in the bed, turned as it should.
  virtual void MovedIn(AiPatientController& patient) = 0;
  void SwitchMonitors(bool on) const;

 private:
  void Request();
};

/// Prescribes for the patient's severity at once, shows its blanket and starts the preparation.
class EmptyOperationBed final : public ElevatorBed {
 public:
  Recept* m_Recept = nullptr;
  std::vector<SurgeryBlanket> m_SurgaryBlanket;
  OperationTreatment* m_OperationTreatment = nullptr;

 private:
  void MovedIn(AiPatientController& patient) override;
};

class AiOperatintPatientReceiver;

/// A room's porters. One whose object is inactive is free.
class AiPatientReceiverSpawner : public Component {
 public:
  /// Builds one, inactive.
  std::function<AiOperatintPatientReceiver&()> m_AiOperatingPatientReceiver;

  AiOperatintPatientReceiver& CreateCharacter();
  const std::vector<AiOperatintPatientReceiver*>& Porters() const { return m_AiOperatingControllerList; }

 private:
  std::vector<AiOperatintPatientReceiver*> m_AiOperatingControllerList;
};

using OperationDeseasesTypes = PatientType;

/// Puts a patient on a stretcher at the elevator, with a porter behind it, for each bed that asks. Requests made
/// together start five seconds apart.
class AiOperatingPatientSpawner : public Component {
 public:
  static constexpr float kSpacingSeconds = 5;

  AiPatientReceiverSpawner* m_AiPatientReceiverSpawner = nullptr;
  std::vector<OperationDeseasesTypes> m_DeseasesTypes;      ///< At least one.
  std::function<bool(const AiPatientController&)> m_Takes;  ///< Who may come for this room; anyone when empty.

  void SpawnOperatingPatient(ElevatorBed& bed);
  /// The medicine just introduced, once, or an unlocked one, in a shuffled order; else the first of the list.
  OperationDeseasesTypes ReturnDeseasesType() const;
  float Delay() const { return delay; }

 private:
  void Spawn(ElevatorBed& bed);

  AiPatientActivitie* aiPatienMedicalStretcherActivity = nullptr;
  float delay = 0;
};

/// Pushes a stretcher from the elevator to a bed, and walks back into the elevator.
class AiOperatintPatientReceiver : public Component {
 public:
  enum class AiPatientReceiverStates { MoveInOperationZone, MoveBack };

  /// Whether the rush hour is on, when porters push faster; the floor's assembly hands it over.
  static inline AppStatic<std::function<bool()>> m_IsRushHour;

  AiMover* m_AiMover = nullptr;
  Animator* m_Animator = nullptr;
  const OverrideSet* m_DefaultOverrideController = nullptr;
  const OverrideSet* m_PushMedicalStretcherOverrideController = nullptr;

  void ActivatePatientReceiver(PatientStretcher& stretcher, ElevatorBed& bed);

  void OnFrame() override;

 private:
  void Push();
  void WalkBack();

  AiPatientReceiverStates m_AiPacientReceiverStates = AiPatientReceiverStates::MoveInOperationZone;
  PatientStretcher* m_PatientInMedicalStretcher = nullptr;
  ElevatorBed* m_EmptyOperationBed = nullptr;
  const Object* m_Target = nullptr;
};

}  // namespace bedside

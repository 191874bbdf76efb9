/// The prosthesis room: a patient lies at the fitting bench, is measured until the bar is full, and stays there while
/// its printed part is brought; once fitted it pays and leaves, and only then is the next one called in.
#pragma once

#include "game/rooms/room_manager.h"
#include "game/rooms/timed_station.h"
#include "game/rooms/treatment.h"

namespace bedside {

class Animator;
class ProthesisDiagnoze;
class Recept;

class ProthesisRoomManager final : public RoomManager<Component> {
 public:
  ProthesisRoomManager() : RoomManager({.settleSeconds = 4}) {}

  /// Sends the oldest patient to the bench, and opens the station once it has settled there.
  void StartMoveInProthesisRoom(AiPatientActivitie& spot, ProthesisDiagnoze& station);
};

/// Measures the patient on the bench; the bar fills with time, whoever serves.
class ProthesisDiagnoze final : public TimedStation {
 public:
  ProthesisDiagnoze() : TimedStation(Rule::ByClock, StaffLabel::Always) {}

  Recept* m_Recept = nullptr;
  class ProthesisTreatment* m_ProthesisTreatment = nullptr;
  AiPatientActivitie* m_PatientActivitie = nullptr;        ///< The bench.
  Animator* m_ProthesisDiagnozeMachineAnimator = nullptr;  ///< Bool "StartWorking".
  ProthesisRoomManager* m_ProthesisRoomManager = nullptr;

  void ActivatePatientOperation() { Open(); }
  /// Asks the room for its next patient.
  void MovePatientToDiagnoze();

  void ActivateOperationEffect() override;
  void DisableOperationEffect() override;

  void OnFirstFrame() override;

 private:
  void CompleteService() override;
};

/// The printed part is fitted to the patient who lies on the bench: one part a visit.
class ProthesisTreatment final : public Treatment {
 public:
  ProthesisTreatment() : Treatment({.givesOnce = true}) {}

  bool m_NotEmergencyPatient = false;
  ProthesisDiagnoze* m_ProthesisDiagnoze = nullptr;

 private:
  Routine LastHealhPacient() override;
};

}  // namespace bedside

/// The doctor's office: patients come in, wait, are examined at the desk and go on to a medicine chair or a bed. It
/// grows with the number of objects unlocked.
#pragma once

#include <vector>

#include "game/rooms/patient_flow.h"
#include "game/rooms/timed_station.h"

namespace bedside {

class DiagnozeRoomLabel;
class Recept;
class Treatment;

class DoctorDiagnozeManager : public TimedStation {
 public:
  DoctorDiagnozeManager() : TimedStation(Rule::BySpeed) {}

  std::vector<AiPatientActivitie*> m_WaitingPositions;          ///< Chairs before the diagnosis.
  std::vector<AiPatientActivitie*> m_WaitingMedicinePositions;  ///< Chairs after it.
  AiPatientActivitie* m_PacientDiagnozeZone = nullptr;
  AiPatientActivitie* m_WithHardDeseasesPacientZone = nullptr;  ///< For a hard patient when no bed is free.
  Object* m_ClientSpawnPosition = nullptr;                      ///< Where patients come from and go to.
  std::vector<Treatment*> m_PacientTreamentList;
  Recept* m_Recep = nullptr;
  float m_ClientSpawnTime = 3;  ///< Real seconds between arrivals.

  /// Lets patients in until the room is full, unless that is going on already.
  void ActivateSpawn();
  /// A first diagnosis has been made.
  bool IsFirstClient() const { return m_FirstClient; }
  bool IsWaitingForBed() const { return m_WaitingForFreeBad; }
  const std::vector<PacientList>& Patients() const { return m_SpawnedPatientList; }
  int ReturnSpawnPatientCount() const;
  int ReturnHowMuchHardPatientSpawn() const;

  void EnableCostumerServiceTimerImage() override;
  void DisableCostumerServiceTimerImage() override;
  void DisablePlayerPatientCheckPosition() override { m_LabelPosition = m_LabelAIPosition; }
  bool CanSetDiagnozePatient(float amount) const override { return amount <= ElapsedService(); }
  void ActivateLabel() override;

  void OnCreate() override;
  void OnEnable() override;

 private:
  bool PrepareService() override;
  void CompleteService() override;

  Routine ActivateClients();
  AiPatientController& Admit(const Object& place, AiPatientActivitie& spot, bool mayBeHard);
  Routine MoveIntoDiagnoze();
  Routine ActivateDiagnozeLabel();
  Routine MovePacientIntoBad(AiPatientController& patient);
  void ActivateSpawnAfterHealhyPacient(AiPatientController& patient);
  void RemoveFromList(const AiPatientController& patient);

  std::vector<PacientList> m_SpawnedPatientList;
  AiPatientController* m_DiagnozePacient = nullptr;  ///< At the desk, or on the way there.
  Label* m_NeedChairLabel = nullptr;
  DiagnozeRoomLabel* m_DiagnozeRoomLabel = nullptr;
  RoutineHandle spawning_;
  int m_HowMuchSpawnedHardPatient = 0;  ///< Those who have no place to lie yet.
  bool m_FirstClient = false;
  bool m_WaitingForFreeBad = false;
};

}  // namespace bedside

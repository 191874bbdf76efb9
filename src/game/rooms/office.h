/// The doctor's office: patients come in, wait, are examined at the desk and go on to a medicine chair or a bed. It
/// grows with the number of objects unlocked.
#pragma once

#include <vector>

#include "game/rooms/patient_flow.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/timed_station.h"

namespace bedside {

class DiagnozeRoomLabel;
class Recept;
class Treatment;

class DoctorDiagnozeManager final : public RoomManager<TimedStation> {
 public:
  /// It opens with the fifth object unlocked, and holds two patients, then three, then as many as its chairs take.
  /// Syrup patients may be hard, one or two at a time from the eleventh object on, and then need a bed.
  DoctorDiagnozeManager()
      : RoomManager({.pick = RoomDesign::Pick::SimpleDisease,
                     .opensAt = 5,
                     .size = {{0, 2}, {6, 3}, {8, RoomDesign::kAllChairs}},
                     .hardQuota = RoomDesign::HardQuota{.medicine = MedicineType::Syrup,
                                                        .chance = 0.9f,
                                                        .count = {{0, 0}, {11, 1}, {18, 2}, {44, 1}}},
                     .waitsForChair = true,
                     .startsItself = false},
                    Rule::BySpeed, StaffLabel::AtStaffPoint) {}

  std::vector<AiPatientActivitie*> m_WaitingMedicinePositions;  ///< Chairs after the diagnosis.
  AiPatientActivitie* m_PacientDiagnozeZone = nullptr;
  AiPatientActivitie* m_WithHardDeseasesPacientZone = nullptr;  ///< For a hard patient when no bed is free.
  std::vector<Treatment*> m_PacientTreamentList;
  Recept* m_Recep = nullptr;

  /// A first diagnosis has been made.
  bool IsFirstClient() const { return m_FirstClient; }
  bool IsWaitingForBed() const { return m_WaitingForFreeBad; }

  void EnableCostumerServiceTimerImage() override;
  void DisableCostumerServiceTimerImage() override;
  void DisablePlayerPatientCheckPosition() override { m_LabelPosition = m_LabelAIPosition; }
  bool CanSetDiagnozePatient(float amount) const override { return amount <= ElapsedService(); }

  void OnCreate() override;
  void OnEnable() override;

 private:
  bool PrepareService() override;
  void CompleteService() override;

  Routine FillDirectly(bool justOpened) override;
  Routine MoveIntoDiagnoze();
  Routine ActivateDiagnozeLabel();
  Routine MovePacientIntoBad(AiPatientController& patient);
  void ActivateSpawnAfterHealhyPacient(AiPatientController& patient);

  AiPatientController* m_DiagnozePacient = nullptr;  ///< At the desk, or on the way there.
  Label* m_NeedChairLabel = nullptr;
  DiagnozeRoomLabel* m_DiagnozeRoomLabel = nullptr;
  bool m_FirstClient = false;
  bool m_WaitingForFreeBad = false;
};

}  // namespace bedside

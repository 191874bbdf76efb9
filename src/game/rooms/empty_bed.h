/// The free state of a bed: its object is active while the bed is bought, clean and empty.
#pragma once

#include "engine/core/object.h"
#include "game/patients/patient_kinds.h"

namespace bedside {

class AiPatientActivitie;
class AiPatientController;
class Animator;
class Recept;
class RugPlane;

class EmptyBed : public Component {
 public:
  AiPatientActivitie* m_AiPatientActivitie = nullptr;
  Recept* m_Recept = nullptr;
  DeseasesType m_ReceptDeseaseType = DeseasesType::Hard;
  Object* m_AiMovePosition = nullptr;  ///< Where a stretcher stops.
  Animator* m_Animator = nullptr;      ///< Optional.
  RugPlane* m_RugPlane = nullptr;
  bool m_ChildBed = false;  ///< For newborns; never counted among the free beds.
  /// A patient from a stretcher has moved in.
  Event<> m_ActivatePatientTreatment;

  bool m_CanPlayerUseBed = true;  ///< The emergency tutorial closes the beds that it does not point at.
  bool m_PlayerUsingBed = false;  ///< The doctor's stretcher stands at the bed.

  /// Lifts a patient from a stretcher into the bed, and prescribes.
  void SetBedActivitieToAiCharacter(AiPatientController& patient);
  /// After the cleaning; it also ends a reservation.
  void ActivateEmptyBed();

  void ActivateRugPlane();
  void DiActivateRugPlane();
  void ResetRugPlane();

  void AiComing(bool reserved) { m_IsAiComing = reserved; }
  bool IsAiComing() const { return m_IsAiComing; }
  /// True until the bed is first active.
  bool IsFreeBad() const { return m_IsFreeBed; }
  bool IsObjectActivate() const { return object().IsActive(); }
  /// Active, and no patient is walking to it or being lifted in.
  bool IsEmpty() const;
  Object* ReturnMovePosition() const { return m_AiMovePosition; }
  AiPatientActivitie& ReturnPacientActivitie() const { return *m_AiPatientActivitie; }

  void OnFirstFrame() override;

 private:
  void FinishMovingIn(AiPatientController& patient);
  void Offer();

  bool m_IsAiComing = false;
  bool m_IsFreeBed = true;
};

}  // namespace bedside

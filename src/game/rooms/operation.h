/// Rooms that operate: a preparation treatment takes the patient's items and lays them out beside it, then opens the
/// room's station, where the doctor on the pad or a hired surgeon operates while the items jump in. The operation room
/// is one member; a room of another kind says only where its items land and what follows the operation.
#pragma once

#include <vector>

#include "game/foundation/stretcher_type.h"
#include "game/patients/patient_kinds.h"
#include "game/rooms/timed_station.h"
#include "game/rooms/treatment.h"

namespace bedside {

class Animator;
class EmptyOperationBed;
class PatientStretcher;
class Medicine;
class ParticleEmitter;

/// A blanket on the bed, shown for patients of one severity.
struct SurgeryBlanket {
  Object* m_SurgareBlanket = nullptr;
  DeseasesType m_DiagnozeType = DeseasesType::Simple;
};
void ShowBlankets(const std::vector<SurgeryBlanket>& blankets, DeseasesType severity, bool shown);

/// Hidden until its treatment opens it; its items are used up the first time the work starts.
class OperationStation : public TimedStation {
 public:
  AiPatientActivitie* m_PaTientActivitie = nullptr;  ///< Its occupant is being operated on.
  Object* m_MedicineMovingPosition = nullptr;        ///< Where the laid-out items jump in.
  Animator* m_XrayAnimator = nullptr;                ///< Bool "StartWorking".
  ParticleEmitter* m_HealhParticals = nullptr;       ///< Optional.
  ParticleEmitter* m_DustParticals = nullptr;        ///< Optional.

  void ActivatePatientOperation() { Open(); }
  void AddTolistOperationMedicine(Medicine& item) { m_OperationMedicine.push_back(&item); }
  /// Items laid out and not yet used.
  size_t ItemsWaiting() const { return m_OperationMedicine.size(); }
  void DisableObject() { Close(Closing::Deactivate); }
  AiPatientController* Patient() const;

  void ActivateOperationEffect() override;
  void DisableOperationEffect() override;
  void DisablePlayerPatientCheckPosition() override { CloseToPlayer(); }

 protected:
  OperationStation() : TimedStation(Rule::BySpeed) {}
  /// Closes the bar, the pad and the work: what every member does first once the bar is full.
  void EndOperation();
  /// Puts a stretcher at `place` and hops the patient onto it; once the patient lies down it may be taken to a bed of
  /// kind `destination`. The patient must have given up any spot of the room first.
  PatientStretcher& LiftOntoStretcher(AiPatientController& patient, MedicalStretcherType type, const Object& place,
                                      ActivitiesObjectEnum destination);

 private:
  std::vector<Medicine*> m_OperationMedicine;
};

/// A Simple patient walks home from the table; a Hard one is lifted onto a stretcher for an after-operation bed.
class PatientOperation final : public OperationStation {
 public:
  Object* m_MedicalStretcherSpawnPosition = nullptr;
  std::vector<SurgeryBlanket> m_SurgaryBlanket;
  EmptyOperationBed* m_EmptyOperationBed = nullptr;

  /// The stretcher that a Hard patient leaves on, until somebody takes it.
  const PatientStretcher* RecoveryStretcher() const { return stretcher_; }

 private:
  void CompleteService() override;
  Routine CheckFreeBad();
  void FreeTable();

  PatientStretcher* stretcher_ = nullptr;
};

/// Where the items of one kind are laid, one above the other.
struct MedicineMovingPositions {
  Object* m_MedicineMovingPosition = nullptr;
  int index = 0;
  MedicineType m_MedicineType{};
};

/// Takes every item of the prescription and lays it out; the last one opens the station. Without records every item
/// lands at `m_MedicineMovingPosition`.
class PreparationTreatment : public Treatment {
 public:
  OperationStation* m_PatientOperation = nullptr;
  std::vector<MedicineMovingPositions> m_MedicineMovingPositions;

  MedicineMovingPositions* ReturnMovingPosition(MedicineType type);
  void ResetMedicineMovePositionsIndex();

 protected:
  /// `stacks`: items of one kind pile up by their height, or else lie on one point.
  explicit PreparationTreatment(bool stacks, const TreatmentDesign& design = {}) : Treatment(design), stacks_(stacks) {}

  const Object& LandingPoint(const Medicine& item) override;
  void OnItemLanded(Medicine& item) override;
  Routine LastHealhPacient() override;

 private:
  const bool stacks_;
  Object* landing_ = nullptr;
};

class OperationTreatment final : public PreparationTreatment {
 public:
  OperationTreatment() : PreparationTreatment(true) {}
};

}  // namespace bedside

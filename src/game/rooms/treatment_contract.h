/// The contract of a bed or seat where a patient waits for the medicines of a prescription.
#pragma once

#include "engine/core/object.h"
#include "game/patients/recipe.h"

namespace bedside {

class Medicine;

enum class PatientTreatmentType { Bed, Chair, Music, Art, LegProtheses, ArmtProtheses, SleepingPatient };

/// A giver waits while IsMedicineGiving or IsPatientHealthy. It then takes a needed item off its stack, counts it with
/// IncreaseMedineGivedCount and hands it over with GiveMedicineToPacient.
class IPatientTreatment {
 public:
  virtual ~IPatientTreatment() = default;

  virtual PatientTreatmentType ReturnTreatmentType() const = 0;
  /// Returns the item's flight.
  virtual Tween GiveMedicineToPacient(Medicine& item) = 0;
  virtual void DiActivateRugPlane() = 0;
  virtual void ActivateRugPlane() = 0;
  virtual void IncreaseMedineGivedCount(MedicineType type) = 0;
  virtual Object* ReturnAiMovingPosition() const = 0;
  /// Null while nobody is there.
  virtual PacientTreatmentRecept* ReturnPacientRecept() const = 0;
  virtual bool IsPatientHealthy() const = 0;
  /// A carrier reserves or releases the treatment.
  virtual void NurseComing(bool coming) = 0;
  virtual bool IsNurseComing() const = 0;
  /// An item is in flight.
  virtual bool IsMedicineGiving() const = 0;
  /// A patient is being treated.
  virtual bool IsObjectActivate() const = 0;
};

/// Marks a treatment that staff serve.
class NurseTreatment : public Component {
 public:
  IPatientTreatment* ReturnPatientTreatment() const { return object().Get<IPatientTreatment>(); }
};

}  // namespace bedside

/// The base of every treatment: it takes the items one by one. A member says where they land and how the heal goes.
#pragma once

#include <vector>

#include "engine/core/listed.h"
#include "game/rooms/treatment_contract.h"

namespace bedside {

class AiPatientActivitie;
class AiPatientController;
class ClientPayMoney;
class LifeMonitor;
class MedicineMoveBedAnimationEvent;
class ParticleEmitter;
class RugPlane;
class ShowWaitingUI;

/// How one treatment differs from the others.
struct TreatmentDesign {
  /// Made for one item a visit: once the prescription is complete the giving lock holds until the next patient.
  bool givesOnce = false;
  bool staysActive = false;  ///< Its object stays active between patients, and only its pad comes and goes.
};

/// Unless it stays active, its object is active exactly while a patient is being treated, so the effects must hang
/// elsewhere.
class Treatment : public Listed<Treatment>, public IPatientTreatment {
 public:
  /// A heal that counts for the emergency call. Stations that heal on the spot raise it too.
  static inline Event<> OnPatientHealed;

  PatientTreatmentType m_PatientTreatmentType = PatientTreatmentType::Bed;
  AiPatientActivitie* m_AiPatientActivitie = nullptr;  ///< Its occupant is the patient.
  AiPatientActivitie* m_ParentActivitie = nullptr;     ///< Where a child's parent waits; optional.
  Object* m_MedicineMovingPosition = nullptr;
  Object* m_AiMovingPosition = nullptr;
  RugPlane* m_RugPlane = nullptr;
  // All optional.
  ClientPayMoney* m_CostumerTips = nullptr;
  LifeMonitor* m_LifeMonitor = nullptr;
  ParticleEmitter* m_ParticalSystemHealh = nullptr;      ///< For each item.
  ParticleEmitter* m_ParticalSystemLastHealh = nullptr;  ///< For the heal.
  MedicineMoveBedAnimationEvent* m_MedicineMoveBedAnimationEvent = nullptr;

  Event<> m_ActivateObjects;  ///< The last item has landed.
  Event<AiPatientController&> m_HealthyPacient;

  virtual void ActivatePacientTreatment();
  /// The end of a delivery.
  void ResetMedicineGived();
  void HealhPacientActivate();

  Tween GiveMedicineToPacient(Medicine& item) override;
  PatientTreatmentType ReturnTreatmentType() const final { return m_PatientTreatmentType; }
  void ActivateRugPlane() final;
  void DiActivateRugPlane() final;
  void IncreaseMedineGivedCount(MedicineType type) final;
  Object* ReturnAiMovingPosition() const final { return m_AiMovingPosition; }
  PacientTreatmentRecept* ReturnPacientRecept() const final;
  bool IsPatientHealthy() const final { return m_IsPacientHealty; }
  void NurseComing(bool coming) final { m_IsNurseComing = coming; }
  bool IsNurseComing() const final { return m_IsNurseComing; }
  bool IsMedicineGiving() const final { return m_IsGivingMedicine; }
  bool IsObjectActivate() const final { return design_.staysActive ? m_IsActive : object().IsActive(); }

  void OnEnable() override;

 protected:
  Treatment() = default;
  explicit Treatment(const TreatmentDesign& design) : design_(design) {}

  virtual const Object& LandingPoint(const Medicine& /*item*/) { return *m_MedicineMovingPosition; }
  /// By default the item is used up.
  virtual void OnItemLanded(Medicine& item);
  /// Everything has been given.
  virtual Routine LastHealhPacient() = 0;

  // The steps that a heal is made of.
  AiPatientController& Patient() const;
  /// A child's parent; null when there is none.
  AiPatientController* Parent() const;
  void StartHealEffects();
  void StopHealEffects();
  /// The opening of a heal where the patient lies: the effects, the bill from here and, if it counts, the emergency
  /// call's tally; then the patient lies on for `seconds`.
  Routine PayHere(bool countsForTheCall, double seconds);
  /// The prescription's price in bills of 1; with no `from` they start at the pile's own point.
  void Pay(const AiPatientController& patient, const Object* from);
  /// A sum of the room's own, as bills of 1.
  void Pay(int bills, const Object* from);
  /// The patient gets up healthy and frees the spot.
  void Discharge();
  /// Deactivates the object, which ends its routines; or only puts its pad away, if it stays active.
  void Close();

 private:
  const TreatmentDesign design_{};
  bool m_IsActive = false;
  bool m_IsPacientHealty = false;
  bool m_IsNurseComing = false;
  bool m_IsGivingMedicine = false;
};

/// On a spot: starts its treatments once a room has seated a patient there.
class ActivateRecept : public Component {
 public:
  std::vector<Treatment*> m_Treatments;
  ShowWaitingUI* m_ShowWaitingUi = nullptr;  ///< Optional.
  Object* m_RugPlane = nullptr;              ///< Optional.

  void ActivatePacientTreatment();
  void OffRugPlane() { tween::PopOut(*m_RugPlane); }
};

}  // namespace bedside

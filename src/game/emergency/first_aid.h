/// The emergency room's slots, in which a stretcher patient gets one medicine before he may go to a bed.
#pragma once

#include <string>
#include <vector>

#include "engine/core/singleton.h"
#include "game/foundation/stretcher_type.h"
#include "game/foundation/tutorial_condition.h"
#include "game/patients/patient_kinds.h"
#include "game/patients/prescription.h"

namespace bedside {

/// The kind of bed that a stretcher goes on to once its first aid is done.
inline constexpr ActivitiesObjectEnum kFirstAidBed = ActivitiesObjectEnum::Patient_Room_;

class ClientPayMoney;
class MedicalStretcherController;
class Medicine;
class MedicinePickUpPosition;
class Model;
class RugPlane;

/// The occupied state of a slot: its object is active from when a stretcher has docked until it is taken away.
class DiagnozeArea : public Component, public IUpgradeable {
 public:
  struct FirstAid {
    MedicineType m_MedicineType;
    LabelEnum m_LabelEnum;
    std::string trigger;  ///< Of the animator.
    std::string props;    ///< The model that its clip moves.
    Label* m_Label = nullptr;
  };

  /// The first serves a patient who needs none of them.
  std::vector<FirstAid> m_FirstAids;
  std::vector<PacientRecept::MedicineCost> m_MedicineCosts;
  Object* m_LabelPosition = nullptr;
  Object* m_MedicineHolder = nullptr;  ///< Where the medicine flies to.
  Object* m_AiMovePosition = nullptr;
  Model* m_Props = nullptr;
  Animator* m_Animator = nullptr;
  RugPlane* m_RugPlane = nullptr;
  ClientPayMoney* m_ClientPayMoney = nullptr;
  bool m_IsAiDoctorTaked = false;

  void ActivateDiagnozeArea(MedicalStretcherController& stretcher);
  void DisableDiagnozeArea();
  /// Takes the needed medicine, which has been removed from its stack.
  void TreatPatient(Medicine& medicine);

  bool NeedsMedicine() const { return object().IsActive() && !m_IsMedicineUsed; }
  bool IsMedicineUsed() const { return m_IsMedicineUsed; }
  MedicineType ReturnNeededMedicineType() const { return m_FirstAids[index].m_MedicineType; }

  // From its clips.
  void ActivatePatientFirstHelpAnim();
  /// The first aid is over: the patient pays, and asks for a bed.
  void DisableMedicineObject();

  void CheckForUpgrades() override;
  void OnEnable() override;

 private:
  MedicalStretcherController* stretcher_ = nullptr;
  size_t index = 0;
  bool m_IsMedicineUsed = false;
};

/// The empty state of a slot: its object is active while the slot is bought and no stretcher is docked.
class DiagnozeEmptyArea : public Component, public Itutorial {
 public:
  MedicalStretcherType m_MedicalStretcherType{};
  DiagnozeArea* m_DiagnozeArea = nullptr;
  Object* m_MedicalStretcherMovePosition = nullptr;
  Object* m_MedicalStretcherIcon = nullptr;  ///< Not under this object.
  RugPlane* m_RugPlane = nullptr;

  /// A stretcher of that type could dock now.
  bool Takes(MedicalStretcherType type) const { return object().IsActive() && type == m_MedicalStretcherType; }
  /// Docks a stretcher that its pusher has let go of.
  void ActivateDiagnozeZone(MedicalStretcherController& stretcher);
  void ActivateEmptyDiagnozeZone();

  /// Neither occupied nor promised to a patient who has come by ambulance.
  bool ReturnIsEmptyZone() const { return m_IsEmptyZone; }
  void SetZoneState(bool free) { m_IsEmptyZone = free; }

  /// A stretcher is docked.
  bool IsActionDoneByPlayer() override { return !object().IsActiveSelf(); }
  bool IsReadyForTutorialActivation() override { return true; }

  /// It was bought, or the floor has opened.
  void OnCreate() override { m_IsEmptyZone = true; }

 private:
  bool m_IsEmptyZone = false;
};

class DiagnozeZoneManager : public SingletonBase<DiagnozeZoneManager> {
 public:
  std::vector<DiagnozeEmptyArea*> m_DiagnozeListArea;

  // Each gives the first that fits, or null.
  /// Not yet promised to anyone, and of that type if one is given.
  DiagnozeEmptyArea* ReturnActivateEmptyDiagnozeZoneForAmbulance(std::optional<MedicalStretcherType> type = {}) const;
  /// With no stretcher in it, promised or not.
  DiagnozeEmptyArea* ReturnActivateEmptyDiagnozeZone(MedicalStretcherType type) const;
  /// Promised, and still empty.
  DiagnozeEmptyArea* ReturnPromisedZone(MedicalStretcherType type) const;
};

/// What those who give first aid need to know: who waits for it, and where its medicines are.
class DiagnozeZoneDoctorManager : public SingletonBase<DiagnozeZoneDoctorManager> {
 public:
  std::vector<DiagnozeArea*> m_DiagnozeAreaList;
  std::vector<MedicinePickUpPosition*> m_MedicinePickUpPositions;

  /// The first patient whom no emergency doctor has taken and whose medicine is to be had, now taken; or null.
  DiagnozeArea* ReturnDiagnozeArea(std::optional<MedicineType> needing = {});
  /// Null while there is none on the floor.
  MedicinePickUpPosition* ReturnMedicinePickUpPosition(MedicineType type) const;
};

}  // namespace bedside

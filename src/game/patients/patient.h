/// A pooled patient. It walks to the spot that a room gives it and plays that spot's activity; when it is done it takes
/// at most one extra, such as the toilet, and goes home. The end of each activity comes from its clip.
#pragma once

#include "game/patients/activity_spot.h"
#include "game/patients/patient_looks.h"
#include "game/patients/prescription.h"

namespace bedside {

class ActivateChildObject;
class AiMover;
class NavAgent;

/// A patient's time on the toilet.
class ToiletActivitie : public Component {
 public:
  float m_MaxStayingInToiletTime = 3;

  /// Call it once a frame; a true answer starts the count again.
  bool IsTimePassedInToilet();

 private:
  float m_TimePassed = 0;
};

class AiPatientController : public Component {
 public:
  enum class AiControllerStates {
    EnterHospital,
    WaitForEmptyBed,
    StartActivitie,
    LoopActivitie,
    EndActivitie,
    LeaveHospital,
    WaitForUnusuableObject,
    Idle,
    ChildMove,
  };

  AiMover* m_Mover = nullptr;
  NavAgent* m_NavMeshAgent = nullptr;
  Animator* m_Animator = nullptr;
  Activities* m_Activities = nullptr;
  ToiletActivitie* m_ToiletActivitie = nullptr;
  PacientRecept* m_PacientRecept = nullptr;
  PacientSkinChange* m_PacientSkinChange = nullptr;
  AiPatientSmiles* m_Smile = nullptr;
  ParticleEmitter* m_ParticalSystem = nullptr;
  const OverrideSet* m_DefaultAnimationOverrideController = nullptr;
  bedside::ActivateChildObject* m_ActivateChildeObject = nullptr;  ///< A mother's newborn; optional.
  bool m_Child = false;
  bool m_ToddleChild = false;  ///< Its parent frees the toilet for it.
  bool m_CanBeMother = false;  ///< May come up for a delivery.

  // The start of a visit. The first keeps the disease, prescription and look of the last one.
  void OnActivateObject(const Object& spawn, const Object& leave);
  void OnDeseaseActivateCharacter(MedicineType medicine, DeseasesType disease);
  void OnChildBornDeseaseActivateCharacter(MedicineType medicine, DeseasesType disease, SkinType skin);

  /// Does not reserve the spot. Without `start` the patient goes there when its present activity has ended.
  void SetInteractiveObject(AiPatientActivitie& spot, bool start);
  void SetInteractiveWithChildObject(AiPatientActivitie& spot, AiPatientController& child, bool start);
  void SetInteractiveChildObject(AiPatientActivitie& spot) { m_PatientInteractiveActivitie = &spot; }
  /// Hangs the patient under the spot, lying. For a bed its body stays where it is, for the bed to lift it in.
  void SetInterenctiveEmergencyPatient(AiPatientActivitie& spot, bool inBed);
  /// Starts the clip with which it gets up.
  void ActivateEndActivitie();

  void SetTarget(const Object* target) { m_Target = target; }
  /// A child walks after its parent, and keeps on after it however often it catches up.
  void FollowParent(const AiPatientController& parent);
  /// It has arrived.
  bool IsTargetNull() const { return m_Target == nullptr; }
  void ResetTargetState(bool clearOnArrival) { m_CanResetTarget = clearOnArrival; }
  void LeaveHospitalBool() { m_IsLeavingHospital = true; }
  void SetMovementSpeed(float speed);

  // Its prescription.
  void SetRecept(const PacientTreatmentRecept& recipe);
  PacientTreatmentRecept& ReturnRecept() const { return m_PacientRecept->ReturnPacientRecept(); }
  int ReturnCost() const { return m_PacientRecept->ReturnCost(); }
  bool IsReceptActivated() const { return m_PacientRecept->IsReceptActivated(); }
  bool IsAllMedicineGived() { return m_PacientRecept->IsAllMedicineGived(); }
  void IncreaseMedineGivedCount(MedicineType type) { m_PacientRecept->IncreaseMedineGivedCount(type); }
  void UpdateReceptText() { m_PacientRecept->UpdateReceptText(); }
  void EnableReceptLabel() { m_PacientRecept->ActivateLabel(); }
  void DisableReceptLabel() { m_PacientRecept->DisableLabel(); }
  Label& ReturnReceptLabel() const { return m_PacientRecept->ReturnReceptLabel(); }
  void FollowRecept(bool follow) { m_FollowRecept = follow; }
  /// The kind by which its next bubble is chosen; a visit starts with its disease's.
  void SetMedicineType(MedicineType type) { m_PacientRecept->SetMedicineType(type); }
  void SetPositionLabel(Vec3 position);

  // Its looks.
  void ChangeSkinAfterDiagnoze() { m_PacientSkinChange->ChangeSkinAfterDiagnoze(); }
  void ChangeSkinandAnimationAfterDiagnoze() { ChangeSkinAfterDiagnoze(); }
  void ChangeAnimationAfterDiagnoze() { m_PacientSkinChange->OverrideAnimationsAfterDiagnoze(); }
  /// A healthy patient goes on to no further room.
  void ChangeSkinHealty();
  void ActivateAfterDiagnozeObjects() { m_PacientSkinChange->ActivateAfterDiagnozeObjects(); }
  void DiActivateAfterDiagnozeObjects() { m_PacientSkinChange->DiActivateAfterDiagnozeObjects(); }
  void DiactivateSkinObjects() { DiActivateAfterDiagnozeObjects(); }
  Model& ReturnMeshObject() const { return m_PacientSkinChange->ReturnMeshObject(); }
  SkinType ReturnSkinType() const { return m_PacientSkinChange->ReturnSkinType(); }
  void ActivateChildObject(MedicineType blanket);
  void ActivateSmile() { m_Smile->ActivateSmile(); }

  void SetChildBornMedicine(MedicineType type) { m_ChildBornMedicineType = type; }
  MedicineType ReturnChildBornMedicineType() const { return m_ChildBornMedicineType; }
  MedicineType ReturnMedicineType() const { return m_MedicineTypeNeeded; }
  DeseasesType ReturnDeseasesType() const { return m_DeseasesType; }
  AiControllerStates ReturnControllState() const { return m_AiControllerStates; }
  AiPatientActivitie* ReturnPacientActivitie() const { return m_PatientInteractiveActivitie; }
  AiPatientController* ReturnChildController() const { return m_ChildController; }
  Animator& ReturnAnimator() const { return *m_Animator; }
  bool ReturnIsleavingGym() const { return m_IsLeavingHospital; }

  // From its clips.
  void LeaveOrStartAnotherActivitieAnimator();
  void LeaveHospitalAnimationEvent();
  void ChildDisableUseUnusableActivites();
  void ChildFollowParent() { Walk(AiControllerStates::StartActivitie); }
  void ChildFollowParentAfterToilet() { Walk(AiControllerStates::ChildMove); }

  /// Back into the pool, with its child.
  void OnDisableObject();

  void OnFrame() override;

 private:
  void Appear();
  void TakeDisease(MedicineType medicine, DeseasesType disease);
  bool MovoToTarget();
  void Walk(AiControllerStates state);
  void WalkToSpot();
  void BeginActivitie(AiPatientActivitie& spot);
  void SettleInBed(AiPatientActivitie& bed, float seconds);
  void UseToilet();
  void GoToAdditionalActivitie(AiPatientActivitie& spot);
  void Leave();
  void Trigger(const char* name);

  AiControllerStates m_AiControllerStates = AiControllerStates::EnterHospital;
  MedicineType m_MedicineTypeNeeded{};
  MedicineType m_ChildBornMedicineType{};
  DeseasesType m_DeseasesType = DeseasesType::Simple;
  AiPatientController* m_ChildController = nullptr;
  AiPatientActivitie* m_PatientInteractiveActivitie = nullptr;
  const Object* m_Target = nullptr;
  const Object* m_leaveHospitalPosition = nullptr;
  bool m_IsLeavingHospital = false;
  bool m_FollowRecept = true;
  bool m_WasInAdditionalActivitie = false;
  bool m_CanResetTarget = true;
  bool m_ChildDisableUseUnusableActivities = false;
};

}  // namespace bedside

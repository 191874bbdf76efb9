/*
 * Runs a patient's visit as a state machine. OnFrame advances the walking states and the timed
 * spots; other activities end through LeaveOrStartAnotherActivitieAnimator, which picks the next
 * step. The states share m_Target, where to walk, and m_PatientInteractiveActivitie, the spot to
 * use; a spot set during an activity is taken up when the patient gets up. The navigation agent is
 * on for walking and off while a spot holds the patient, so a change between the two has to switch
 * it.
 */
#include "game/patients/patient.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "game/effects/born_child.h"
#include "game/hud/label.h"
#include "game/patients/ai_mover.h"

namespace bedside {

namespace {

using State = AiPatientController::AiControllerStates;

constexpr float kArrivalRadius = 0.1f;
constexpr float kFollowerReplanDistance = 0.3f;
constexpr float kIllSpeed = 1.5f;
constexpr float kHealthySpeed = 2;

}  // namespace

// The limit is tested before the frame's time is added, so the frame that reaches it still answers
// false. With a limit of 3 and frames of 0.5 s, six calls bring the count to 3; the seventh
// answers true and clears it.
bool ToiletActivitie::IsTimePassedInToilet() {
  const bool over = m_TimePassed >= m_MaxStayingInToiletTime;
  m_TimePassed = over ? 0 : m_TimePassed + Time::Delta();
  return over;
}

void AiPatientController::OnActivateObject(const Object& spawn, const Object& leave) {
  object().PlaceAt(spawn);
  m_leaveHospitalPosition = &leave;
  m_FollowRecept = true;
  m_WasInAdditionalActivitie = m_ChildDisableUseUnusableActivities = false;
  m_Animator->SetOverrides(m_DefaultAnimationOverrideController);
  Appear();
  // OnDisableObject left the agent off. The warp makes it start from the spawn point and not from
  // where the last visit ended.
  m_NavMeshAgent->SetEnabled(true);
  m_NavMeshAgent->Warp(spawn.Position());
}

void AiPatientController::OnDeseaseActivateCharacter(MedicineType medicine, DeseasesType disease) {
  TakeDisease(medicine, disease);
  m_PacientSkinChange->ChangeSkinDeasease(medicine, disease);
}

void AiPatientController::OnChildBornDeseaseActivateCharacter(MedicineType medicine, DeseasesType disease,
                                                              SkinType skin) {
  TakeDisease(medicine, disease);
  m_PacientSkinChange->ChangeBornChildSkinDeasease(medicine, disease, skin);
}

// Undoes what the last visit may have left: the leaving flag and the healthy speed of 2.
// TakeDisease comes through here too, so giving a disease makes a healed patient count as ill
// again.
void AiPatientController::Appear() {
  object().SetActive(true);
  m_ParticalSystem->Play();
  m_IsLeavingHospital = false;
  m_NavMeshAgent->speed = kIllSpeed;
  m_Animator->speed = 1;
}

void AiPatientController::TakeDisease(MedicineType medicine, DeseasesType disease) {
  Appear();
  m_MedicineTypeNeeded = medicine;
  m_DeseasesType = disease;
  m_PacientRecept->SetMedicineType(medicine);
}

void AiPatientController::SetInteractiveObject(AiPatientActivitie& spot, bool start) {
  m_PatientInteractiveActivitie = &spot;
  m_Target = spot.m_StartInteractivePosition;
  // Without this the state stays, so an activity under way is not cut short;
  // LeaveOrStartAnotherActivitieAnimator takes up the spot later.
  if (start) m_AiControllerStates = State::StartActivitie;
}

void AiPatientController::SetInteractiveWithChildObject(AiPatientActivitie& spot, AiPatientController& child,
                                                        bool start) {
  SetInteractiveObject(spot, start);
  m_ChildController = &child;
  child.FollowParent(*this);
}

void AiPatientController::SetInterenctiveEmergencyPatient(AiPatientActivitie& spot, bool inBed) {
  m_NavMeshAgent->SetEnabled(false);
  m_PatientInteractiveActivitie = &spot;
  object().SetParent(&spot.object());
  if (inBed) {
    // A bed's clips hold the body elsewhere than a stretcher's; the object moves by as much the other way.
    const Model& model = ReturnMeshObject();
    const Mat4 body = object().WorldMatrix() * model.BoneMatrix("root");
    // The new clips must come between the two readings of the root bone: body needs the old pose,
    // the inverse the new one. Along one axis, with the object at 5 and the bone going from 1 to
    // 3, the body stays at 6 and the object moves to 3.
    m_Activities->OverrideAnimations(spot);
    const Mat4 pose = body * glm::inverse(model.BoneMatrix("root"));
    object().SetPosition(Vec3(pose[3]));
    object().SetRotation(LookRotation(Vec3(pose[2]), Vec3(pose[1])));
  } else {
    object().PlaceAt(spot.ReturnInteractivePosition());
    // Tested here because OverrideAnimations would otherwise fall back on the clips of the spot's
    // kind.
    if (spot.m_OwnAnimations) m_Activities->OverrideAnimations(spot);
  }
  if (!m_Child) m_Animator->SetTrigger("LoopActivitie");
  if (spot.m_Animator) spot.m_Animator->SetTrigger("LoopActivitie");
  m_AiControllerStates = State::LoopActivitie;
}

void AiPatientController::ActivateEndActivitie() { Trigger("EndActivitie"); }

void AiPatientController::Trigger(const char* name) {
  m_Animator->SetTrigger(name);
  if (m_PatientInteractiveActivitie && m_PatientInteractiveActivitie->m_Animator) {
    m_PatientInteractiveActivitie->m_Animator->SetTrigger(name);
  }
}

void AiPatientController::SetMovementSpeed(float speed) { m_NavMeshAgent->speed = speed; }

void AiPatientController::SetRecept(const PacientTreatmentRecept& recipe) {
  m_PacientRecept->ActivateRecept(recipe);
  m_PacientRecept->ActivateLabelUI();
}

void AiPatientController::SetPositionLabel(Vec3 position) { ReturnReceptLabel().object().SetPosition(position); }

void AiPatientController::ChangeSkinHealty() {
  m_PacientSkinChange->SkinChangeHealty();
  m_IsLeavingHospital = true;
}

void AiPatientController::ActivateChildObject(MedicineType blanket) {
  m_ActivateChildeObject->ActivateBornChildObject(blanket, ReturnSkinType());
}

void AiPatientController::OnFrame() {
  if (m_FollowRecept) m_PacientRecept->FollowPatient();
  switch (m_AiControllerStates) {
    case State::EnterHospital:
    case State::ChildMove: MovoToTarget(); break;
    case State::StartActivitie: WalkToSpot(); break;
    case State::LoopActivitie:
      if (DescriptorOf(m_PatientInteractiveActivitie->m_InteractiveObjectName).timed) UseToilet();
      break;
    case State::LeaveHospital:
      if (!MovoToTarget()) break;
      PlayParticles("puff", object().Position());
      OnDisableObject();
      break;
    case State::WaitForUnusuableObject:
      MovoToTarget();
      // Sets the same spot again, because m_Target was turned to the waiting place, or cleared on
      // arrival there.
      if (!m_PatientInteractiveActivitie->IsItemUnusuable()) SetInteractiveObject(*m_PatientInteractiveActivitie, true);
      break;
    default: break;
  }
}

void AiPatientController::FollowParent(const AiPatientController& parent) {
  m_Target = &parent.object();
  m_CanResetTarget = false;
  // The parent moves on a little in every frame: the child's way there is searched again only now and then.
  m_NavMeshAgent->replan_distance = kFollowerReplanDistance;
}

// No target counts as arrived, so once an arrival has cleared it, later calls keep answering true.
// A follower keeps its target, and the answer turns false again when the parent moves away.
bool AiPatientController::MovoToTarget() {
  if (!m_Target) return true;
  if (!m_Mover->Approach(*m_Target, kArrivalRadius)) return false;
  if (m_CanResetTarget) m_Target = nullptr;
  return true;
}

void AiPatientController::Walk(State state) {
  m_NavMeshAgent->SetEnabled(true);
  m_Animator->speed = 1;
  m_AiControllerStates = state;
}

void AiPatientController::WalkToSpot() {
  AiPatientActivitie& spot = *m_PatientInteractiveActivitie;
  // An end trigger still pending from before could end the coming activity as soon as it starts.
  m_Animator->ResetTrigger("EndActivitie");
  // A child with the flag set neither waits for the spot nor begins an activity, but it still
  // walks: MovoToTarget stands first in the condition below for that.
  if (spot.IsItemUnusuable() && !m_ChildDisableUseUnusableActivities) {
    m_Target = spot.m_WaitingPositionForUnusuableObject;
    m_AiControllerStates = State::WaitForUnusuableObject;
  } else if (MovoToTarget() && !m_ChildDisableUseUnusableActivities) {
    BeginActivitie(spot);
  }
}

void AiPatientController::BeginActivitie(AiPatientActivitie& spot) {
  if (m_ChildController && m_ChildController->m_PatientInteractiveActivitie) {
    // A child with a spot of its own has followed the parent up to here. Now it is sent there, and
    // arrival may clear its target again; otherwise it would still count as a follower when it
    // gets up.
    m_ChildController->SetInteractiveObject(*m_ChildController->m_PatientInteractiveActivitie, true);
    m_ChildController->m_CanResetTarget = true;
  }
  m_NavMeshAgent->SetEnabled(false);
  const SpotDescriptor descriptor = DescriptorOf(spot.m_InteractiveObjectName);
  if (descriptor.idleOnly) {
    m_Target = nullptr;
    m_AiControllerStates = State::Idle;
    return;
  }
  if (descriptor.carried) object().SetParent(spot.m_StartInteractivePosition);
  // The clips go in before the StartActivitie trigger, so that it starts those of this spot.
  if (!descriptor.ownClipsOnly || spot.m_OwnAnimations) m_Activities->OverrideAnimations(spot);
  spot.m_OnActivitieStart();
  if (descriptor.settleSeconds > 0) SettleInBed(spot, descriptor.settleSeconds);
  Trigger("StartActivitie");
  m_AiControllerStates = State::LoopActivitie;
}

void AiPatientController::SettleInBed(AiPatientActivitie& bed, float seconds) {
  // Stops OnFrame from moving the label after the patient, since the delayed step puts it at the
  // bed's mark. That step holds the bed by reference, so the bed must outlast the wait: 2 s for
  // Patient_Room_, 4 s for SleepingPatientBed.
  m_FollowRecept = false;
  m_PacientRecept->CanShowRecept(false);
  m_PacientRecept->DisableLabel();
  After(seconds, [this, &bed] {
    if (bed.m_ReceptSpotLabel) SetPositionLabel(bed.m_ReceptSpotLabel->Position());
    m_PacientSkinChange->DisableObjects();
    m_PacientRecept->CanShowRecept(true);
    // A quick doctor may have healed the patient by now, and nothing would hide the effect again.
    const std::optional<MedicineType> fever = DescriptorOf(bed.m_InteractiveObjectName).feverWith;
    const bool feverish = fever && m_MedicineTypeNeeded == *fever && !m_IsLeavingHospital;
    if (feverish && bed.m_HardPacientParticals) {
      bed.m_HardPacientParticals->SetActive(true);
    }
  });
}

void AiPatientController::UseToilet() {
  if (!m_ToiletActivitie->IsTimePassedInToilet()) return;
  if (!m_ToddleChild) m_PatientInteractiveActivitie->EnvironmentUsingFinish();
  ActivateEndActivitie();
  // Leaves LoopActivitie at once: the count has started again and could otherwise end the activity
  // a second time while the patient gets up.
  m_AiControllerStates = State::EndActivitie;
}

// Decides in a fixed order: on to a further spot, after the parent, to an extra, or home. A
// patient not yet leaving walks on to a DoctorDiagnozeZone, while a Toilet never counts as a
// further spot.
void AiPatientController::LeaveOrStartAnotherActivitieAnimator() {
  object().SetParent(nullptr);
  const AiPatientActivitie* next = m_PatientInteractiveActivitie;
  if (next && !m_IsLeavingHospital && PatientGoesOnTo(next->m_InteractiveObjectName)) {
    m_NavMeshAgent->SetEnabled(true);
    m_AiControllerStates = State::StartActivitie;
    return;
  }
  ActivateSmile();
  m_PacientSkinChange->HealthyPacientAnimations();
  SetMovementSpeed(kHealthySpeed);
  // At the ill speed of 1.5 the child would fall behind a parent walking at 2.
  if (m_ChildController) m_ChildController->SetMovementSpeed(kHealthySpeed);
  // A child that follows its parent goes where the parent goes, even if the parent has not got up yet.
  if (m_Child && m_Target && !m_CanResetTarget) {
    Walk(State::ChildMove);
    return;
  }
  AiPatientActivitie* extra =
      m_WasInAdditionalActivitie ? nullptr : AiPatientAdditionalActivities::Instance()->ReturnAdditionalActivitie();
  if (extra) {
    GoToAdditionalActivitie(*extra);
  } else {
    Leave();
  }
}

void AiPatientController::GoToAdditionalActivitie(AiPatientActivitie& spot) {
  if (m_ChildController && DescriptorOf(spot.m_InteractiveObjectName).timed) {
    // The child gets the toilet and the parent the place beside it, so a timed spot's object needs
    // a ToiletParentActivitie. The child's spot is only stored: it walks after the parent until
    // BeginActivitie sends it on.
    AiPatientActivitie& beside = *spot.object().Get<ToiletParentActivitie>()->m_ParentToiletActivitie;
    SetInteractiveWithChildObject(beside, *m_ChildController, false);
    beside.EnvironmentUsingStarts(*this);
    m_ChildController->SetInteractiveChildObject(spot);
    spot.EnvironmentUsingStarts(*m_ChildController);
  } else {
    spot.EnvironmentUsingStarts(*this);
    SetInteractiveObject(spot, false);
  }
  m_WasInAdditionalActivitie = true;
  Walk(State::StartActivitie);
}

void AiPatientController::LeaveHospitalAnimationEvent() {
  ActivateSmile();
  SetMovementSpeed(kHealthySpeed);
  Leave();
}

void AiPatientController::Leave() {
  if (!m_leaveHospitalPosition) {
    if (const auto* exit = Find<LeaveHospitalPositions>()) m_leaveHospitalPosition = exit->ReturnLeavePosition();
  }
  m_Target = m_leaveHospitalPosition;
  Walk(State::LeaveHospital);
}

void AiPatientController::ChildDisableUseUnusableActivites() {
  m_ChildDisableUseUnusableActivities = true;
  m_AiControllerStates = State::ChildMove;
}

void AiPatientController::OnDisableObject() {
  object().SetActive(false);
  if (m_ActivateChildeObject) m_ActivateChildeObject->DisableBornChildObject();
  DiActivateAfterDiagnozeObjects();
  if (m_ChildController) m_ChildController->OnDisableObject();
  m_NavMeshAgent->SetEnabled(false);
  m_ChildController = nullptr;
  m_Target = nullptr;
  // OnActivateObject does not set the state, so the next visit relies on this. With no target,
  // EnterHospital stands still until a spot is given.
  m_AiControllerStates = State::EnterHospital;
}

}  // namespace bedside

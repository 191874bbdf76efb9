#include "game/rooms/dentist.h"

#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"

namespace bedside {

namespace {

/// Before the room calls its first family.
constexpr float kFirstCallSeconds = 0.25f;
/// From the end of the work until the room is paid and calls the next family.
constexpr float kPaySeconds = 3;

}  // namespace

void ChildDentistManager::MoveInChildDiagnozeRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                                                  DentistOperationTreatment& treatment) {
  CallFamily(parentSpot, childSpot, [&treatment] { treatment.ActivatePacientTreatment(); });
}

void ChildDentistManager::OnFirstFrame() {
  ChildRoomManager::OnFirstFrame();
  // The chair's treatment is switched off until a child sits there, so the room makes the first call for it.
  After(kFirstCallSeconds, [this] { m_DentistOperationTreatment->MovePatientToDiagnoze(); });
}

void DentistOperationTreatment::MovePatientToDiagnoze() {
  m_ChildDentistManager->MoveInChildDiagnozeRoom(*m_ParentActivitie, *m_AiPatientActivitie, *this);
}

void DentistOperationTreatment::ActivatePacientTreatment() {
  PreparationTreatment::ActivatePacientTreatment();
  AiPatientController& child = Patient();
  child.SetRecept(m_Recept->ReturnRecept(child.ReturnDeseasesType()));
  child.FollowRecept(false);
  if (const Object* label = m_AiPatientActivitie->ReturnReceptLabelPosition())
    child.SetPositionLabel(label->Position());
}

void DentistOperation::CompleteService() {
  EndOperation();
  AiPatientController& child = *Patient();
  AiPatientController& parent = *m_ParentActivitie->ReturnAiController();
  const int cost = child.ReturnCost();
  parent.LeaveHospitalBool();
  child.ActivateEndActivitie();
  child.FollowParent(parent);
  child.ChangeSkinHealty();
  DisableObject();
  // Runs although the station has been switched off by then.
  After(kPaySeconds, [this, &parent, cost] {
    PayHere(cost);
    Treatment::OnPatientHealed();
    parent.ActivateEndActivitie();
    m_ParentActivitie->EnvironmentUsingFinish();
    m_PaTientActivitie->EnvironmentUsingFinish();
    m_DentistOperationTreatment->MovePatientToDiagnoze();
  });
}

}  // namespace bedside

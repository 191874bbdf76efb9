/*
 * Counts the uses of a toilet and withdraws it from use when the paper runs out. Each finished use
 * pays its bills, sends a waiting parent home with the child, and counts towards a limit drawn at
 * random. At the limit a label, a trigger and a pad ask for paper, until GiveToiletPaper takes a
 * roll, restarts the count and draws the next limit.
 */
#include "game/rooms/toilet.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "game/hud/label_manager.h"
#include "game/items/medicine.h"
#include "game/patients/patient.h"
#include "game/items/rug_plane.h"
#include "game/rooms/hand_over.h"
#include "game/rooms/money_pile.h"

namespace bedside {

void Toilet::OnCreate() {
  SetUsableObjectIndex();
  m_Label = &TakeHiddenLabel(m_LabelEnum);
}

// The upper bound is excluded: with 3 and 5 the limit is 3 or 4.
void Toilet::SetUsableObjectIndex() { m_UsableObjectIndex = Random::Range(m_MinUsableObject, m_MaxUsableObject); }

void Toilet::IncreaseUsingCount() {
  AiPatientActivitie& parentSpot = *m_ToiletParentActivitie->m_ParentToiletActivitie;
  const bool withParent = parentSpot.IsUsingEnvironment();
  m_ClientPayMoney->ClientPay(1, kBillsPerUse, withParent ? m_ParentMoneyPayPosition : m_MoneyPayPosition);
  if (withParent) SendParentAndChildHome(parentSpot);
  if (++m_HowMuchUsedObject >= m_UsableObjectIndex) NeedToiletPaperActivation();
}

void Toilet::SendParentAndChildHome(AiPatientActivitie& parentSpot) {
  AiPatientController& parent = *parentSpot.ReturnAiController();
  AiPatientController& child = *parent.ReturnChildController();
  // Both controllers are looked up before either spot is released.
  parentSpot.EnvironmentUsingFinish();
  child.ReturnPacientActivitie()->EnvironmentUsingFinish();
  parent.ActivateEndActivitie();
  parent.LeaveHospitalBool();
  child.FollowParent(parent);
}

void Toilet::NeedToiletPaperActivation() {
  m_NeedToilet = true;
  m_AiPatientActivitie->ItemUsuable(true);
  m_ToiletPaper->SetActive(false);
  m_BoxCollider->SetEnabled(true);
  m_Label->LabelActivation(*m_LabelPosition);
  m_RugPlane->object().SetActive(true);
}

void Toilet::GiveToiletPaper(Medicine& roll) {
  m_NeedToilet = m_IsComingNurse = false;
  m_BoxCollider->SetEnabled(false);
  m_Label->DisableLabel();
  m_RugPlane->object().SetActive(false);
  // The request is withdrawn before the roll flies, but the spot stays blocked until it lands;
  // only then do the count and limit start afresh.
  HandOver(roll.object(), *m_ToiletPaper).OnComplete([this, &roll] {
    roll.OnMedicineReturnToPool();
    m_ToiletPaper->SetActive(true);
    m_AiPatientActivitie->ItemUsuable(false);
    m_HowMuchUsedObject = 0;
    SetUsableObjectIndex();
    m_RugPlane->ResetRugPlane();
  });
}

void Toilet::ActivateRugPlane() {
  m_RugPlane->SetLit(true);
}

void Toilet::DiActivateRugPlane() {
  m_RugPlane->SetLit(false);
}

}  // namespace bedside

/*
 * Carries a treatment from the first item to the discharge. ActivatePacientTreatment clears the
 * state of the last visit, then each item flies in through GiveMedicineToPacient and ends in
 * ResetMedicineGived, which checks the prescription. Once that is complete, HealhPacientActivate
 * starts the member's LastHealhPacient routine, which is put together from the protected steps
 * below. The patient is not stored here but looked up through the spot each time, so most calls
 * need somebody on it.
 */
#include "game/rooms/treatment.h"

#include "engine/graphics/particle_emitter.h"
#include "game/audio/sounds.h"
#include "game/items/medicine.h"
#include "game/items/rug_plane.h"
#include "game/patients/patient.h"
#include "game/rooms/bedside_devices.h"
#include "game/rooms/hand_over.h"
#include "game/rooms/money_pile.h"
#include "game/rooms/waiting_label.h"

namespace bedside {

void Treatment::OnEnable() {
  Listed::OnEnable();
  if (!m_MedicineMoveBedAnimationEvent) return;
  Listen(m_MedicineMoveBedAnimationEvent->m_ActivatePacientMedicineGive, &Treatment::ResetMedicineGived);
}

void Treatment::ActivatePacientTreatment() {
  m_IsPacientHealty = m_IsNurseComing = m_IsGivingMedicine = false;
  m_IsActive = true;
  object().SetActive(true);
  if (m_LifeMonitor) m_LifeMonitor->ActivateMonitor();
}

// The giving lock closes before the flight starts, so a giver that respects IsMedicineGiving sends
// no second item until this one has landed.
Tween Treatment::GiveMedicineToPacient(Medicine& item) {
  m_IsGivingMedicine = true;
  return HandOver(item.object(), LandingPoint(item)).OnComplete([this, &item] {
    OnItemLanded(item);
    ResetMedicineGived();
  });
}

void Treatment::OnItemLanded(Medicine& item) { item.OnMedicineReturnToPool(); }

// Besides a landing, the optional animation event leads here too. With givesOnce and one item of
// two counted, the lock opens again; after the second it stays shut until ActivatePacientTreatment
// clears it.
void Treatment::ResetMedicineGived() {
  if (m_ParticalSystemHealh) m_ParticalSystemHealh->Play();
  // Until the prescription is complete the next item is welcome, whatever the design.
  m_IsGivingMedicine = design_.givesOnce && Patient().IsAllMedicineGived();
  HealhPacientActivate();
}

void Treatment::HealhPacientActivate() {
  // A further call after the last item must not start the heal routine, and with it the payment, a
  // second time.
  if (m_IsPacientHealty) return;
  AiPatientController& patient = Patient();
  patient.UpdateReceptText();
  if (!patient.IsAllMedicineGived()) return;
  m_IsPacientHealty = true;
  DiActivateRugPlane();
  m_ActivateObjects();
  patient.DisableReceptLabel();
  StartRoutine(LastHealhPacient());
}

void Treatment::ActivateRugPlane() { m_RugPlane->SetLit(true); }

void Treatment::DiActivateRugPlane() { m_RugPlane->SetLit(false); }

void Treatment::IncreaseMedineGivedCount(MedicineType type) { Patient().IncreaseMedineGivedCount(type); }

// The occupancy test comes first because Patient() dereferences the controller without a null
// check.
PacientTreatmentRecept* Treatment::ReturnPacientRecept() const {
  return m_AiPatientActivitie->IsUsingEnvironment() ? &Patient().ReturnRecept() : nullptr;
}

AiPatientController& Treatment::Patient() const { return *m_AiPatientActivitie->ReturnAiController(); }

AiPatientController* Treatment::Parent() const {
  return m_ParentActivitie ? m_ParentActivitie->ReturnAiController() : nullptr;
}

void Treatment::StartHealEffects() {
  The::Sounds->healPatient.Play3D(object().Position());
  if (m_ParticalSystemLastHealh) m_ParticalSystemLastHealh->Play();
}

Routine Treatment::PayHere(bool countsForTheCall, double seconds) {
  StartHealEffects();
  Pay(Patient(), &object());
  if (countsForTheCall) OnPatientHealed();
  co_await Seconds(seconds);
}

void Treatment::StopHealEffects() {
  if (m_ParticalSystemLastHealh) m_ParticalSystemLastHealh->Stop();
  if (Object* fever = m_AiPatientActivitie->m_HardPacientParticals) fever->SetActive(false);
}

void Treatment::Pay(const AiPatientController& patient, const Object* from) { Pay(patient.ReturnCost(), from); }

void Treatment::Pay(int bills, const Object* from) {
  if (m_CostumerTips) m_CostumerTips->ClientPay(1, bills, from);
}

// The spot is freed last, because both calls to Patient() go through its occupant.
void Treatment::Discharge() {
  Patient().ActivateEndActivitie();
  Patient().ChangeSkinHealty();
  m_AiPatientActivitie->EnvironmentUsingFinish();
}

// Where the object is deactivated its routines end with it, so a heal has to finish its timed
// steps before this call. With staysActive they go on, and m_IsActive alone tells IsObjectActivate
// that the visit is over.
void Treatment::Close() {
  m_RugPlane->ResetRugPlane();
  if (m_LifeMonitor) m_LifeMonitor->DiActivateMonitor();
  m_IsActive = false;
  if (design_.staysActive) {
    tween::PopOut(*m_RugPlane->object().Parent());
  } else {
    object().SetActive(false);
  }
}

void ActivateRecept::ActivatePacientTreatment() {
  if (m_ShowWaitingUi) m_ShowWaitingUi->DisableLabel();
  for (Treatment* treatment : m_Treatments) treatment->ActivatePacientTreatment();
  if (m_RugPlane) tween::PopIn(*m_RugPlane);
}

}  // namespace bedside

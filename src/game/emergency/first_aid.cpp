/*
 * Each slot has two halves that take turns: an empty one that a stretcher docks in, and an
 * occupied one where the patient is treated. Docking hides the empty half, and the end of the
 * movement activates the other. Medicine then flies to its holder and starts a clip, whose events
 * animate the patient, take the payment and put the stretcher on the list for a bed. The managers
 * search the slots for ambulances, stretchers and doctors, using flags that record promises and
 * claims.
 */
#include "game/emergency/first_aid.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "game/emergency/stretcher.h"
#include "game/foundation/upgrade_controller.h"
#include "game/hud/label.h"
#include "game/hud/label_manager.h"
#include "game/items/medicine.h"
#include "game/items/pick_up_position.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/money_pile.h"
#include "game/staff/first_of.h"

namespace bedside {
namespace {

// A patient must already be on the stretcher, as the result is dereferenced.
AiPatientController& PatientOn(const MedicalStretcherController& stretcher) {
  return *stretcher.m_AiPatientActivitie->ReturnAiController();
}

}  // namespace

void DiagnozeArea::OnEnable() {
  // Also what was won while the slot was empty.
  CheckForUpgrades();
  Listen(UpgradeController::Instance()->OnUpgradeLevelUp, &DiagnozeArea::CheckForUpgrades);
}

void DiagnozeArea::CheckForUpgrades() {
  PacientRecept::ApplyValueUpgrades(UpgradesDatabase::UpgradeScopeType::EMERGENCY_MEDICINE, m_MedicineCosts);
}

void DiagnozeArea::ActivateDiagnozeArea(MedicalStretcherController& stretcher) {
  object().SetActive(true);
  tween::PopIn(*m_RugPlane->object().Parent());
  stretcher_ = &stretcher;
  m_IsMedicineUsed = false;
  const auto needed =
      std::ranges::find(m_FirstAids, PatientOn(stretcher).ReturnMedicineType(), &FirstAid::m_MedicineType);
  // A patient whose medicine is not listed gets entry 0, and the slot then asks for that entry's
  // medicine instead of his own. The list must therefore not be empty.
  index = needed == m_FirstAids.end() ? 0 : static_cast<size_t>(needed - m_FirstAids.begin());

  FirstAid& aid = m_FirstAids[index];
  // The label is taken once for each entry and kept for later patients.
  if (!aid.m_Label) aid.m_Label = &TakeHiddenLabel(aid.m_LabelEnum);
  aid.m_Label->LabelActivation(*m_LabelPosition);
}

void DiagnozeArea::DisableDiagnozeArea() {
  if (Label* label = m_FirstAids[index].m_Label) label->DisableLabel();
  object().SetActive(false);
  // Drops the doctor's claim, so that the next patient in this slot can be claimed.
  m_IsAiDoctorTaked = false;
}

void DiagnozeArea::TreatPatient(Medicine& medicine) {
  constexpr float kFlightSeconds = 1;
  // Set before the flight, not after it, so that NeedsMedicine is false at once and nobody brings
  // a second dose during that second.
  m_IsMedicineUsed = true;
  m_FirstAids[index].m_Label->DisableLabel();
  stretcher_->DisableEmergencySiren();

  Object& item = medicine.object();
  // Ends any movement still running on the item, which would otherwise compete with the flight.
  tween::Kill(item);
  item.SetParent(nullptr);
  tween::Move(item, m_MedicineHolder->Position(), kFlightSeconds).SetEase(Ease::InOutSine);
  tween::Rotate(item, m_MedicineHolder->Rotation(), kFlightSeconds)
      .SetEase(Ease::InOutSine)
      .OnComplete([this, &medicine] {
        // The medicine goes back to its pool, and the prop that the clip moves takes its place.
        medicine.OnMedicineReturnToPool();
        tween::PopOut(*m_RugPlane->object().Parent());
        m_Props->SetModel(m_FirstAids[index].props);
        m_Props->object().SetActive(true);
        m_Animator->SetTrigger(m_FirstAids[index].trigger);
      });
}

void DiagnozeArea::ActivatePatientFirstHelpAnim() { PatientOn(*stretcher_).ReturnAnimator().SetTrigger("FirstHelp"); }

void DiagnozeArea::DisableMedicineObject() {
  m_Props->object().SetActive(false);
  // A medicine with no entry in the cost list brings in no payment.
  for (const auto& [medicine, cost] : m_MedicineCosts) {
    if (medicine == ReturnNeededMedicineType()) m_ClientPayMoney->ClientPay(1, cost, nullptr);
  }
  AiPatientController& patient = PatientOn(*stretcher_);
  patient.ChangeSkinandAnimationAfterDiagnoze();
  patient.ChangeAnimationAfterDiagnoze();
  PatientBedManager::Instance()->AddToListMedicalStretcher(*stretcher_, kFirstAidBed);
}

void DiagnozeEmptyArea::ActivateDiagnozeZone(MedicalStretcherController& stretcher) {
  constexpr float kDockSeconds = 1;
  // A stretcher may dock in any slot of its type; the one that was kept for it is then free for the next.
  if (m_IsEmptyZone) {
    // Suppose slot A was promised and the stretcher docks in B, of the same type: A becomes free
    // and B is taken. The search has to run before B is marked as taken, or it could find B
    // itself.
    if (auto* kept = DiagnozeZoneManager::Instance()->ReturnPromisedZone(m_MedicalStretcherType))
      kept->SetZoneState(true);
    m_IsEmptyZone = false;
  }
  // Inactive from the start of the movement, so Takes refuses a second stretcher while this one is
  // still docking.
  object().SetActive(false);
  tween::PopOut(*m_MedicalStretcherIcon);
  stretcher.m_HealthStage.m_DiagnozeEmptyZone = this;

  Object& docking = stretcher.object();
  tween::Kill(docking);
  tween::Move(docking, Flat(m_MedicalStretcherMovePosition->Position()), kDockSeconds).SetEase(Ease::OutSine);
  tween::Rotate(docking, m_MedicalStretcherMovePosition->Rotation(), kDockSeconds)
      .SetEase(Ease::OutSine)
      .OnComplete([this, &stretcher] {
        stretcher.Park();
        // The occupied half wakes only now, so no medicine can be asked for before the stretcher
        // is in place.
        m_DiagnozeArea->ActivateDiagnozeArea(stretcher);
      });
}

void DiagnozeEmptyArea::ActivateEmptyDiagnozeZone() {
  object().SetActive(true);
  m_IsEmptyZone = true;
  tween::PopIn(*m_MedicalStretcherIcon);
  m_DiagnozeArea->DisableDiagnozeArea();
}

DiagnozeEmptyArea* DiagnozeZoneManager::ReturnActivateEmptyDiagnozeZoneForAmbulance(
    std::optional<MedicalStretcherType> type) const {
  // The flag is false until OnCreate sets it, so a slot that has not been bought is not offered
  // either.
  return FirstOf(m_DiagnozeListArea, [type](const DiagnozeEmptyArea& slot) {
    return slot.ReturnIsEmptyZone() && (!type || slot.m_MedicalStretcherType == *type);
  });
}

DiagnozeEmptyArea* DiagnozeZoneManager::ReturnActivateEmptyDiagnozeZone(MedicalStretcherType type) const {
  // Promised slots count too, because docking passes the promise on.
  return FirstOf(m_DiagnozeListArea, [type](const DiagnozeEmptyArea& slot) { return slot.Takes(type); });
}

DiagnozeEmptyArea* DiagnozeZoneManager::ReturnPromisedZone(MedicalStretcherType type) const {
  return FirstOf(m_DiagnozeListArea,
                 [type](const DiagnozeEmptyArea& slot) { return slot.Takes(type) && !slot.ReturnIsEmptyZone(); });
}

DiagnozeArea* DiagnozeZoneDoctorManager::ReturnDiagnozeArea(std::optional<MedicineType> needing) {
  DiagnozeArea* found = FirstOf(m_DiagnozeAreaList, [&](const DiagnozeArea& area) {
    if (!area.NeedsMedicine() || area.m_IsAiDoctorTaked) return false;
    const MedicineType needed = area.ReturnNeededMedicineType();
    // A doctor who names a type already holds that medicine, so only the need has to match.
    // Otherwise a pick-up spot must exist, or he would claim a patient he cannot serve.
    return needing ? needed == *needing : ReturnMedicinePickUpPosition(needed) != nullptr;
  });
  // Claiming within the search keeps a second call from giving out the same patient.
  if (found) found->m_IsAiDoctorTaked = true;
  return found;
}

MedicinePickUpPosition* DiagnozeZoneDoctorManager::ReturnMedicinePickUpPosition(MedicineType type) const {
  return FirstOf(m_MedicinePickUpPositions, [type](const MedicinePickUpPosition& spot) {
    return spot.object().IsActive() && spot.ReturnType() == type;
  });
}

}  // namespace bedside

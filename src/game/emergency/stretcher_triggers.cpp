/*
 * Turns trigger contacts into the doctor's work with emergency patients: taking a stretcher,
 * docking it, giving medicine and filling a bed. Contacts are tested again for as long as they
 * last, so an action happens as soon as its conditions are met, even if he was there before. The
 * bed alone needs time: its contact is only noted in bed_, and the physics step does the waiting.
 */
#include "game/emergency/stretcher_triggers.h"

#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/audio/sounds.h"
#include "game/emergency/first_aid.h"
#include "game/emergency/stretcher.h"
#include "game/foundation/tags.h"
#include "game/hud/label.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/player/player_controller.h"
#include "game/player/player_hints.h"
#include "game/rooms/empty_bed.h"

namespace bedside {
namespace {

using Pusher = MedicalStretcherController::Pusher;

PlayerHints& Hints() { return *PlayerController::Instance()->m_PlayerHints; }

void Flash(RugPlane& pad) {
  constexpr float kSeconds = 0.2f;
  pad.SetLit(true);
  pad.After(kSeconds, [&pad] { pad.SetLit(false); });
}

}  // namespace

void TakeMedicalStretcher::OnTriggerStay(Collider& other) {
  if (!other.HasTag(tags::kStretcherHandle) || !HasHandsFree()) return;
  auto& stretcher = *other.object().GetInParents<MedicalStretcherController>();
  // Gripping closes the pick-up, so later contacts with the same handle end here.
  if (!stretcher.IsPickUpOpen()) return;
  Doctor().ActivateMedicalStretcherController(stretcher);
  The::Sounds->takeMedicalStretcher.Play3D(object().Position());
}

void TreatDiagnozeZonePatient::OnTriggerStay(Collider& other) {
  auto* area = TaggedAs<DiagnozeArea>(other, tags::kFirstAid);
  if (!area || !area->NeedsMedicine() || Doctor().IsPushingStretcher()) return;
  Medicine* medicine = Stack().ReturnMedicineByType(area->ReturnNeededMedicineType());
  if (!medicine) return;
  Flash(*area->m_RugPlane);
  // Reported while the medicine is still in the stack; it is removed before the patient gets it.
  m_CheckTaskHealPatient(medicine->ReturnMedicineType());
  Stack().RemoveMedicineFromList(*medicine);
  area->TreatPatient(*medicine);
}

void FindDiagnozeZone::OnTriggerStay(Collider& other) {
  auto* slot = TaggedAs<DiagnozeEmptyArea>(other, tags::kFirstAid);
  const HealthStage& stage = stretcher_.m_HealthStage;
  if (!slot || stretcher_.PushedBy() != Pusher::Doctor) return;
  // A patient who has had first aid is not docked again, even in a slot of his type.
  if (stage.m_Health || !slot->Takes(stage.m_MedicalStretcherType)) return;
  Flash(*slot->m_RugPlane);
  PlayerController::Instance()->ActivateDoctorController();
  slot->ActivateDiagnozeZone(stretcher_);
  The::Sounds->takeMedicalStretcher.Play3D(object().Position());
}

void FindEmptyBad::OnTriggerStay(Collider& other) {
  auto* bed = TaggedAs<EmptyBed>(other, tags::kEmptyBed);
  // The first bed touched stays the chosen one until it is left, even if the stretcher reaches a
  // second one meanwhile.
  if (!bed_ && bed && bed->IsEmpty() && stretcher_.PushedBy() == Pusher::Doctor) bed_ = bed;
}

void FindEmptyBad::OnTriggerExit(Collider& other) {
  if (bed_ && other.Get<EmptyBed>() == bed_) LeaveBed();
}

void FindEmptyBad::OnPhysicsStep() {
  if (!bed_) return;
  const HealthStage& stage = stretcher_.m_HealthStage;
  // A bed that somebody else fills goes without an exit.
  if (!bed_->IsEmpty() || stretcher_.PushedBy() != Pusher::Doctor) {
    LeaveBed();
  } else if (!stage.m_Health) {
    // Missing first aid is named before a wrong bed, as the required kind is set only after
    // treatment.
    Hints().LabelActivation("NEED FIRST AID");
  } else if (bed_->ReturnPacientActivitie().ReturnObjectTypeName() != stage.m_BedRequirement) {
    Hints().LabelActivation("WRONG BED");
  } else if (bed_->m_CanPlayerUseBed) {
    Hold();
  }
}

void FindEmptyBad::Hold() {
  if (!m_Label) m_Label = &TakeHiddenLabel(m_LabelEnum);
  // Makes porters turn to another bed while the doctor waits at this one.
  bed_->m_PlayerUsingBed = true;
  bed_->ActivateRugPlane();
  time += Time::Delta();
  m_Label->LabelActivation(*m_LabelPosition);
  // Set on every step, because the stretcher can still move during the wait.
  m_Label->object().SetPosition(m_LabelPosition->Position());
  // With the default of 1 s, the bar is a quarter full after 0.25 s.
  m_Label->object().Get<UIBarTimer>()->m_TimerImage->fill = time / m_PatientMoveInTheBadTime;
  if (time < m_PatientMoveInTheBadTime) return;

  PlayerController::Instance()->ActivateDoctorController();
  // The patient is reached through the stretcher's activity, so this must precede the reset that
  // ends it.
  bed_->SetBedActivitieToAiCharacter(*stretcher_.m_AiPatientActivitie->ReturnAiController());
  stretcher_.ResetMedicalStretcher();
  LeaveBed();
}

// Needs a bed in bed_, and clears it last because the lines before still use it. The time goes
// back to zero, so a broken wait starts over.
void FindEmptyBad::LeaveBed() {
  Hints().DisableLabel();
  if (m_Label) m_Label->DisableLabel();
  time = 0;
  bed_->m_PlayerUsingBed = false;
  bed_->DiActivateRugPlane();
  bed_ = nullptr;
}

}  // namespace bedside

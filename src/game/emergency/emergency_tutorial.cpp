#include "game/emergency/emergency_tutorial.h"

#include "game/effects/drop_in.h"
#include "game/emergency/first_aid.h"
#include "game/emergency/stretcher.h"
#include "game/guidance/draw_path.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/player/player_controller.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/empty_bed.h"
#include "game/staff/first_of.h"

namespace bedside {
namespace {

MedicalStretcherController* Held() { return AiMedicalStretcherSpawner::Instance()->HeldByDoctor(); }

/// The first stretcher that is out and passes the test.
template <class Test>
MedicalStretcherController* StretcherThat(Test test) {
  return FirstOf(AiMedicalStretcherSpawner::Instance()->Stretchers(),
                 [&](const MedicalStretcherController& one) { return one.object().IsActive() && test(one); });
}

DiagnozeArea* OccupiedSlot() {
  return FirstOf(DiagnozeZoneDoctorManager::Instance()->m_DiagnozeAreaList,
                 [](const DiagnozeArea& area) { return area.object().IsActive(); });
}

const Object* WaitingHandle(bool forBed) {
  const auto* waiting = StretcherThat([forBed](const auto& stretcher) {
    return stretcher.IsPickUpOpen() && stretcher.m_HealthStage.m_Health == forBed;
  });
  return waiting ? &waiting->Handle() : nullptr;
}

/// To the stand, and with its medicine back to the patient.
const Object* NextForFirstAid() {
  const DiagnozeArea* area = OccupiedSlot();
  if (!area || !area->NeedsMedicine()) return nullptr;
  const MedicineType needed = area->ReturnNeededMedicineType();
  if (PlayerController::Instance()->m_MedicineHolder->IsHolderHaveThisMedicine(needed)) return area->m_AiMovePosition;
  const MedicinePickUpPosition* stand = DiagnozeZoneDoctorManager::Instance()->ReturnMedicinePickUpPosition(needed);
  return stand ? stand->m_AiMovePosition : nullptr;
}

void LetDoctorUseBeds(bool allowed) {
  for (EmptyBed* bed : PatientBedManager::Instance()->m_EmptyBedList) bed->m_CanPlayerUseBed = allowed;
}

}  // namespace

void EmergencyTutorialManager::Offer(int, bool) {
  After(m_ActivationDelayTime, [this] {
    if (IsOnOffer()) StartRoutine(Teach());
  });
}

Routine EmergencyTutorialManager::Teach() {
  using enum TutorialStates;
  using Spot = const Object*;
  co_await Lead(
      FirstPatientPick, [] { return WaitingHandle(false); }, [] { return Held() || OccupiedSlot(); });
  co_await Lead(
      MoveIntoDiagnozeSpot, []() -> Spot { return Held() ? Held()->Destination() : nullptr; },
      [] { return OccupiedSlot() != nullptr; });

  m_TutorialState = PurchareAdrenaline;
  const Tween landing = DropIn(*m_UnlockObject);
  while (landing.IsActive()) co_await NextFrame();
  co_await Lead(PurchareAdrenaline, NextForFirstAid,
                [] { return !OccupiedSlot() || !OccupiedSlot()->NeedsMedicine(); });
  co_await Lead(
      PickPatientAgain, [] { return WaitingHandle(true); },
      [this] { return Held() && Held()->m_HealthStage.m_Health && FoundBed(); });
  co_await Lead(
      MoveToBed, [this]() -> Spot { return bed_->ReturnMovePosition(); }, [] { return !Held(); });

  MarkDone();
  EndLesson();
  m_UnlockSecondPurchareAreas(false);
}

Routine EmergencyTutorialManager::Lead(TutorialStates state, std::function<const Object*()> spot,
                                       std::function<bool()> done) {
  m_TutorialState = state;
  while (!done()) {
    PointAt(spot());
    co_await NextFrame();
  }
  PointAt(nullptr);
}

void EmergencyTutorialManager::PointAt(const Object* spot) {
  if (std::exchange(pointsAt_, spot) == spot) return;
  DrawPath& line = *PlayerController::Instance()->m_DrawPath;
  line.SetIsTutorial(false);
  line.DisableDrawPath();
  m_Pointer->SetActive(false);
  if (!spot) return;
  m_Pointer->SetPosition(spot->Position());
  m_Pointer->SetActive(true);
  line.SetDestination(*spot);
  line.SetIsTutorial(true);
}

bool EmergencyTutorialManager::FoundBed() {
  bed_ = PatientBedManager::Instance()->ReturnEmptyBed();
  if (!bed_) return false;
  LetDoctorUseBeds(false);
  bed_->m_CanPlayerUseBed = true;
  return true;
}

void EmergencyTutorialManager::EndLesson() {
  m_TutorialState = TutorialStates::Default;
  PointAt(nullptr);
  if (!bed_) return;
  std::exchange(bed_, nullptr)->AiComing(false);
  LetDoctorUseBeds(true);
}

void EmergencyTutorialManager::ShowDone() {
  StopAllRoutines();
  EndLesson();
  m_UnlockObject->SetActive(true);
}

}  // namespace bedside

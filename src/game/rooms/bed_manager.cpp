/*
 * Shares out beds in two steps: m_CountEmptyBed says how many may still be promised, and the flags
 * on each bed say which one is taken. A stretcher gets its promise first and its bed later, while
 * a patient on foot gets both at once.
 */
#include "game/rooms/bed_manager.h"

#include "game/patients/activity_spot.h"
#include "game/rooms/empty_bed.h"
#include "game/rooms/stretcher_contract.h"

namespace bedside {

namespace {

bool IsVacant(const EmptyBed& bed) { return bed.IsEmpty() && !bed.IsAiComing(); }

}  // namespace

void PatientBedManager::AddEmptyBed() {
  ++m_CountEmptyBed;
  CheckFreeBadEmergency();
}

void PatientBedManager::AddToListMedicalStretcher(PatientStretcher& stretcher, ActivitiesObjectEnum bedKind) {
  m_MedicalStretcherControllers.emplace_back(&stretcher, bedKind);
  CheckFreeBadEmergency();
}

void PatientBedManager::CheckFreeBadEmergency() {
  auto& waiting = m_MedicalStretcherControllers;
  // The order of the tests matters, as IsEmptyBadOperation uses up a promise when it succeeds.
  // With three waiting and two beds, two are sent off and the third gets the label.
  while (!waiting.empty() && IsEmptyBadOperation()) {
    const auto [stretcher, bedKind] = waiting.front();
    stretcher->ActivatePickUpPositionAfterDiagnoze(bedKind);
    waiting.erase(waiting.begin());
  }
  for (const auto& [stretcher, bedKind] : waiting) stretcher->ActivateEmptyBadLabel();
}

bool PatientBedManager::IsEmptyBadOperation() {
  if (m_CountEmptyBed <= 0) return false;
  --m_CountEmptyBed;
  return true;
}

// Leaves the counter alone, because the stretcher's promise was already counted.
EmptyBed* PatientBedManager::ReserveSouthernmost(const std::vector<EmptyBed*>& beds, ActivitiesObjectEnum kind) {
  EmptyBed* chosen = nullptr;
  for (EmptyBed* bed : beds) {
    if (bed->ReturnPacientActivitie().ReturnObjectTypeName() != kind) continue;
    if (IsVacant(*bed) && (!chosen || bed->object().Position().z < chosen->object().Position().z)) chosen = bed;
  }
  if (chosen) chosen->AiComing(true);
  return chosen;
}

EmptyBed* PatientBedManager::ReturnEmptyBedDiagnoze() {
  // A bed may look vacant and still be owed to a stretcher on its way.
  if (m_CountEmptyBed <= 0) return nullptr;
  for (EmptyBed* bed : m_EmptyBedList) {
    if (!IsVacant(*bed) || bed->IsFreeBad() || bed->m_PlayerUsingBed) continue;
    --m_CountEmptyBed;
    bed->AiComing(true);
    return bed;
  }
  return nullptr;
}

}  // namespace bedside

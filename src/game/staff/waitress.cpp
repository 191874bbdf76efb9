/*
 * Puts the counters' outputs in the place of shelves as a source. StockedOutput finds a counter
 * that holds a kind, and FetchFrom uses it line by line and keeps the counter found, which
 * SourceRanDry then watches.
 */
#include "game/staff/waitress.h"

#include "game/items/pick_up_position.h"
#include "game/rooms/treatment_contract.h"
#include "game/staff/first_of.h"
#include "game/staff/takers.h"

namespace bedside {

MedicinePickUpPosition* AiWaitressWorkerController::StockedOutput(MedicineType type) const {
  return FirstOf(m_CounterOutputs, [type](MedicinePickUpPosition& output) {
    return output.ReturnType() == type && output.MedicinePickUp() != nullptr;
  });
}

void AiWaitressWorkerController::WaitForWork() {
  MedicinePickUpPosition* empty = nullptr;
  const auto ranOut = [](MedicinePickUpPosition& output) { return output.MedicinePickUp() == nullptr; };
  const auto show = [this](const MedicinePickUpPosition& /*counter*/) { ShowLack(); };
  WaitAt(m_CounterOutputs, empty, ranOut, show, &MedicinePickUpPosition::m_AiMovePosition);
}

bool AiWaitressWorkerController::PlanShelfFetch() {
  const auto stocked = [this](MedicineType type) { return StockedOutput(type); };
  return FetchFrom(m_MedicinePickUpPosition, stocked, &MedicinePickUpPosition::m_AiMovePosition);
}

bool AiWaitressWorkerController::SourceRanDry() const {
  // Without a chosen counter there is nothing that could run dry, so null gives false.
  return m_MedicinePickUpPosition && !m_MedicinePickUpPosition->MedicinePickUp();
}

// Passes over WhereToPutMedicine, where PlaceLeftovers would try a shelf before the bin.
void AiWaitressWorkerController::PutAway() { GoBin(DropMedicine); }

}  // namespace bedside

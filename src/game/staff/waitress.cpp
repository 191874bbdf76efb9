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
  if (!MovoToTarget()) return;
  MedicinePickUpPosition* empty =
      FirstOf(m_CounterOutputs, [](MedicinePickUpPosition& output) { return output.MedicinePickUp() == nullptr; });
  if (!empty) return WalkHome();
  ShowLack();
  m_Target = empty->m_AiMovePosition;
}

bool AiWaitressWorkerController::PlanShelfFetch() {
  const std::vector<MedicineRequirement>& lines = *Prescription();
  for (line_ = 0; line_ < lines.size(); ++line_) {
    m_MedicinePickUpPosition = IsOpen(lines[line_]) ? StockedOutput(lines[line_].m_MedicineType) : nullptr;
    if (!m_MedicinePickUpPosition) continue;
    Go(TakeMedicine, m_MedicinePickUpPosition->m_AiMovePosition);
    return true;
  }
  return false;
}

bool AiWaitressWorkerController::SourceRanDry() const {
  return m_MedicinePickUpPosition && !m_MedicinePickUpPosition->MedicinePickUp();
}

void AiWaitressWorkerController::PutAway() { GoBin(DropMedicine); }

}  // namespace bedside

/*
 * Carries products from machine outputs to the shelves that lack them, one kind per trip. PlanTrip
 * picks the output and the size of the load, Take collects it, and Put stocks shelves until his
 * hands are empty, which leads back to planning. While no output qualifies, planning shows which
 * product he waits for.
 */
#include "game/staff/warehouse_worker.h"

#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"

namespace bedside {

std::string AIWarehouseWorkerController::Activity() const {
  switch (State()) {
    case FindNeededMedicineToStack:
      if (!m_MedicineNeedPickUpPosition) return "waiting for room on a shelf that he has a machine for";
      return "waiting for a machine to make " + std::string(NameOf(m_MedicineNeedPickUpPosition->ReturnType()));
    case TakeMedicine: return "fetching " + std::string(NameOf(m_MedicinePickUpPosition->ReturnType()));
    default: return ErrandWorker::Activity();
  }
}

void AIWarehouseWorkerController::PlanTrip() {
  m_MedicinePickUpPosition = BestOutput();
  if (!m_MedicinePickUpPosition) return WaitForProducts();
  // Some shelf lacks this product, or BestOutput would not have chosen it, so the search finds
  // one. The first such shelf sets the load: needs of 2 and then 5 give 2.
  m_HowMuchTakeMedicine = FirstOf(m_MedicineStackHolders, [this](const MedicineStackHolder& shelf) {
                            return Lacks(shelf, m_MedicinePickUpPosition->ReturnType());
                          })->ReturnHowMuchNeedMedicine();
  HideLack();
  // Forgotten so that the next wait counts as new and shows the lack again, even for the same
  // output.
  m_MedicineNeedPickUpPosition = nullptr;
  m_MedicinePicked = 0;
  Go(TakeMedicine, m_MedicinePickUpPosition->m_AiMovePosition);
}

void AIWarehouseWorkerController::WaitForProducts() {
  if (!MovoToTarget()) return;
  MedicinePickUpPosition* idle = IdleOutput();
  const bool isNew = std::exchange(m_MedicineNeedPickUpPosition, idle) != idle;
  if (!idle) return WalkHome();
  // The lack is already shown and the target set for this output.
  if (!isNew) return;
  ShowLack(idle->ReturnType());
  m_Target = m_NeedMedicineMovePosition;
}

void AIWarehouseWorkerController::Take() {
  // Counts as it answers: with 3 wanted it says yes twice and no the third time, so it must be
  // asked once per item.
  const auto wantsMore = [this] { return ++m_MedicinePicked < m_HowMuchTakeMedicine; };
  // What he has goes first, so that he never carries two kinds.
  if (!Load(*m_MedicinePickUpPosition, wantsMore, [this] { Switch(WhereToPutMedicine); })) {
    Switch(IsCarrying() ? WhereToPutMedicine : FindNeededMedicineToStack);
  }
}

void AIWarehouseWorkerController::Put() {
  if (!MovoToTarget()) return;
  if (!Stock(*m_MedicineStackHolder, CarriedType())) return ChooseShelf();
  if (!IsCarrying()) Switch(FindNeededMedicineToStack);
}

MedicinePickUpPosition* AIWarehouseWorkerController::BestOutput() const {
  MedicinePickUpPosition* best = nullptr;
  int shortage = 0;
  for (MedicinePickUpPosition* output : m_MedicinePickUpPositions) {
    if (!output->object().IsActive()) continue;
    for (const MedicineStackHolder* shelf : m_MedicineStackHolders) {
      // Strictly greater, so the earlier output wins a tie: needs of 3, 5 and 5 keep the second.
      if (!Lacks(*shelf, output->ReturnType()) || shelf->ReturnHowMuchNeedMedicine() <= shortage) continue;
      best = output;
      shortage = shelf->ReturnHowMuchNeedMedicine();
    }
  }
  return best;
}

/// The output of a machine that is there, for the first shelf that lacks its product.
MedicinePickUpPosition* AIWarehouseWorkerController::IdleOutput() const {
  for (const MedicineStackHolder* shelf : m_MedicineStackHolders) {
    MedicinePickUpPosition* output = FirstOf(m_MedicinePickUpPositions, [shelf](const MedicinePickUpPosition& each) {
      // Asks for the parent, where BestOutput asks for the output's own object, so an output that
      // is switched off can still be waited for.
      return each.object().Parent()->IsActive() && Lacks(*shelf, each.ReturnType());
    });
    if (output) return output;
  }
  return nullptr;
}

}  // namespace bedside

/*
 * Fills all places shortly after the first frame, then refills them one at a time as items are
 * taken. Taking has two steps: ReturnMedicine offers an item and remembers its place, and
 * TakeMedicine empties that place and starts the refill.
 */
#include "game/items/dispenser.h"

namespace bedside {
namespace {

constexpr float kFirstStockDelay = 0.8f;

bool IsVacant(const SpawnMedicine::SpawnLocation& place) { return place.m_SpawnedMedicine == nullptr; }

}  // namespace

void SpawnMedicine::OnEnable() {
  // On the first enabling nothing is stocked yet, so this does nothing and leaves the filling to
  // SpawnAtStart.
  if (ReturnIsFreeSpace()) StartSpawn();  // Being hidden stops a refill.
}

void SpawnMedicine::OnFirstFrame() {
  After(kFirstStockDelay, [this] { SpawnAtStart(); });
}

void SpawnMedicine::SpawnAtStart() {
  while (PlaceOne()) continue;
  stocked_ = true;
}

Medicine* SpawnMedicine::ReturnMedicine() {
  const auto found = std::ranges::find_if_not(m_SpawnMedicine, IsVacant);
  m_TakedMedicine = found == m_SpawnMedicine.end() ? nullptr : &*found;
  return m_TakedMedicine ? m_TakedMedicine->m_SpawnedMedicine : nullptr;
}

void SpawnMedicine::TakeMedicine() {
  if (!m_TakedMedicine) return;
  // Forgets the offer as well, so a second call without a new offer does nothing.
  std::exchange(m_TakedMedicine, nullptr)->m_SpawnedMedicine = nullptr;
  StartSpawn();
}

bool SpawnMedicine::ReturnIsFreeSpace() const { return stocked_ && std::ranges::any_of(m_SpawnMedicine, IsVacant); }

void SpawnMedicine::StartSpawn() {
  // A running refill also finds places emptied meanwhile, so a second one would only double the
  // pace.
  if (!refill_.IsRunning()) refill_ = StartRoutine(Refill());
}

bool SpawnMedicine::PlaceOne() {
  const auto place = std::ranges::find_if(m_SpawnMedicine, IsVacant);
  if (place == m_SpawnMedicine.end()) return false;
  place->m_SpawnedMedicine = MedicinePooler::Instance()->PopInAt(m_MedicineType, *place->m_SpawnLocation);
  // The pool gives null for a kind without a template. Reporting that as a failure ends the loops
  // that call this, which would otherwise go on for ever.
  return !IsVacant(*place);
}

Routine SpawnMedicine::Refill() {
  // Waits before each item. After the last place is filled it waits once more, finds none vacant
  // and ends.
  do {
    co_await Seconds(m_SpawnTime);
  } while (PlaceOne());
}

}  // namespace bedside

/// A stand that keeps a few places stocked with one kind of item, usually an ingredient.
#pragma once

#include <vector>

#include "game/items/medicine.h"
#include "game/items/medicine_spawner.h"

namespace bedside {

class SpawnMedicine : public Component, public IMedicneSpawner {
 public:
  struct SpawnLocation {
    Object* m_SpawnLocation = nullptr;
    Medicine* m_SpawnedMedicine = nullptr;
  };

  std::vector<SpawnLocation> m_SpawnMedicine;
  MedicineType m_MedicineType{};
  float m_SpawnTime = 1;  ///< Seconds between refills.

  Medicine* ReturnMedicine() override;
  void TakeMedicine() override;
  MedicineType ReturnMedicineType() const override { return m_MedicineType; }
  /// Tutorials read this as "an item was taken", so it is false until the stand has first been stocked.
  bool ReturnIsFreeSpace() const override;

  void SetMedicineType(MedicineType type) { m_MedicineType = type; }
  /// Starts a refill, unless one is running.
  void StartSpawn();

  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  void SpawnAtStart();
  /// False when nothing was placed.
  bool PlaceOne();
  Routine Refill();

  SpawnLocation* m_TakedMedicine = nullptr;
  RoutineHandle refill_;
  bool stocked_ = false;
};

}  // namespace bedside

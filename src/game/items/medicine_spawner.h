/// The contract between a pick-up stand and whatever lays items on it.
#pragma once

#include "game/foundation/medicine_type.h"

namespace bedside {

class Medicine;

class IMedicneSpawner {
 public:
  virtual ~IMedicneSpawner() = default;

  /// The item that the stand offers next, or null. Remembers its slot for TakeMedicine.
  virtual Medicine* ReturnMedicine() = 0;
  /// Takes the item last offered off the books.
  virtual void TakeMedicine() = 0;
  virtual MedicineType ReturnMedicineType() const = 0;
  virtual bool ReturnIsFreeSpace() const = 0;
};

}  // namespace bedside

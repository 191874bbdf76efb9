/// One ingredient of a machine's recipe, and how much of it has arrived.
#pragma once

#include "game/foundation/medicine_type.h"

namespace bedside {

class MedicinePickUpPosition;

struct IgridiantNeeded {
  MedicineType m_IngridiantType{};
  int m_IngridiantSum = 0;  ///< Delivered in this cycle.
  int m_IngridiantNeed = 1;
  MedicinePickUpPosition* m_MedicinePIckUpPosition = nullptr;  ///< The stand that it comes from, if any.

  bool IsComplete() const { return m_IngridiantSum == m_IngridiantNeed; }
};

}  // namespace bedside

/// The after-operation bed's treatment: a Hard patient from the operation table takes its prescription here, each
/// dropper running down its drip, and is healed, pays and walks out. The bed is cleaned before it takes another.
#pragma once

#include <vector>

#include "game/rooms/treatment.h"

namespace bedside {

class DropperAnim;

/// Which drip runs when an item of that kind is given.
struct DropperAnimList {
  MedicineType m_MedicineType{};
  DropperAnim* m_DropperAnim = nullptr;
};

class LegOperationPatientTreatment final : public Treatment {
 public:
  static constexpr float kHealSeconds = 1, kStandUpSeconds = 1.8f;

  std::vector<DropperAnimList> m_DropperList;

 protected:
  void OnItemLanded(Medicine& item) override;
  Routine LastHealhPacient() override;
};

}  // namespace bedside

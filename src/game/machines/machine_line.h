/// On a machine's fixture: where its ingredients are fetched, handed in, and its products taken.
#pragma once

#include <vector>

#include "engine/core/listed.h"

namespace bedside {

class MedicinePickUpPosition;
class RecipeMachine;

/// Each of its places is an Itutorial, on an object in the middle of its pad, and has a spot for workers.
class MachineLine : public Listed<MachineLine> {
 public:
  std::vector<MedicinePickUpPosition*> stands;        ///< In the recipe's order; a finished medicine has none.
  RecipeMachine* machine = nullptr;                   ///< The intake.
  MedicinePickUpPosition* output = nullptr;           ///< Inactive while there is nothing to take.
  std::vector<MedicinePickUpPosition*> otherOutputs;  ///< Of a machine that makes more than one product.
};

}  // namespace bedside

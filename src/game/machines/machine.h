/// The contract through which the doctor and the workers hand ingredients to a machine.
#pragma once

#include <vector>

#include "game/hud/recipe_line.h"

namespace bedside {

class Medicine;
class Object;

class IMachine {
 public:
  /// On the trigger in which the doctor hands ingredients over; the machine is on the same object.
  static constexpr const char* kIntakeTag = "IngridiantGive";

  virtual ~IMachine() = default;

  /// It would take one now. Ask before every give.
  virtual bool IsNeededIngridiant(MedicineType type) const = 0;
  /// It is busy, and will want one afterwards: a carrier should wait.
  virtual bool IsGivingIngridient(MedicineType type) const = 0;
  /// Takes over an item that is no longer on the giver's stack.
  virtual void GiveIngridiant(Medicine& item) = 0;
  /// The counting step of a give.
  virtual void IncreaseIngridiantValue(const Medicine& item) = 0;
  /// The live recipe.
  virtual const std::vector<IgridiantNeeded>& ReturnIngridientList() const = 0;
  virtual Object* ReturnAiMovePosition() const = 0;
  virtual void ActivateRugPlane() = 0;
  virtual void DiActivateRugPlane() = 0;
};

}  // namespace bedside

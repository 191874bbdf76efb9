/// A room's recipes, and the draw among those that the hospital can make.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "game/patients/recipe.h"

namespace bedside {

class Recept : public Component {
 public:
  /// Never empty: the first is the fallback when no other will do.
  std::vector<PacientTreatmentRecept> m_PacientTreatmentRecept;
  bool m_UseWeights = false;

  const PacientTreatmentRecept& ReturnRecept(DeseasesType disease) const;
  /// For a mother: the first recipe whose blanket is to be had and not worn by another newborn, or null. The caller
  /// registers the blanket.
  const PacientTreatmentRecept* ReturnChildRecept(const std::function<bool(MedicineType)>& isBlanketUsed) const;
  /// The recipe that asks for the newborn in that blanket, or null.
  const PacientTreatmentRecept* ReturnWomenRecept(MedicineType blanket) const;

  static MedicineType ReturnChildMedicineType(MedicineType blanket);
  /// Every medicine of it is unlocked. One that is being introduced passes too, once.
  static bool IsCorrectRecept(const PacientTreatmentRecept& recipe);
  static bool IsThisMedicine(const PacientTreatmentRecept& recipe, MedicineType type);

 private:
  using Recipes = std::vector<const PacientTreatmentRecept*>;

  static const PacientTreatmentRecept* WeightedRandomIndex(const Recipes& recipes);
};

}  // namespace bedside

/*
 * Picks recipes by testing their medicines against what is unlocked. ReturnRecept narrows the list
 * to one disease, shuffles it, and then draws by weight or takes the first that passes, while the
 * lookups for mothers and newborns keep the list's order. The test changes state, as it can use up
 * the introduced medicine held by GameManager. Results point into m_PacientTreatmentRecept, so
 * they last only until that list changes.
 */
#include "game/patients/recipe_table.h"

#include "engine/core/random.h"
#include "game/foundation/game_manager.h"
#include "game/items/medicine_manager.h"

namespace bedside {

namespace {

// Lines that need nothing are ignored, so a recipe with no other lines passes.
bool CanBeMade(const PacientTreatmentRecept& recipe, const std::function<bool(MedicineType)>& isTaken = {}) {
  std::optional<MedicineType>& introduced = GameManager::Instance()->m_IntriduceMedicineIndex;
  for (const MedicineRequirement& line : recipe.m_Medicine) {
    if (line.m_MedicineNeeded <= 0) continue;
    // Compared first, so an introduced medicine passes without being unlocked and without isTaken
    // being asked. An empty optional equals no medicine.
    if (introduced == line.m_MedicineType) {
      introduced.reset();
    } else if ((isTaken && isTaken(line.m_MedicineType)) ||
               !MedicineManager::Instance()->IsMedicine(line.m_MedicineType)) {
      return false;
    }
  }
  return true;
}

}  // namespace

const PacientTreatmentRecept& Recept::ReturnRecept(DeseasesType disease) const {
  Recipes recipes;
  for (const PacientTreatmentRecept& recipe : m_PacientTreatmentRecept) {
    if (recipe.m_DeseasesType == disease) recipes.push_back(&recipe);
  }
  Random::Shuffle(recipes);
  if (m_UseWeights) {
    if (const PacientTreatmentRecept* drawn = WeightedRandomIndex(recipes)) return *drawn;
  } else {
    for (const PacientTreatmentRecept* recipe : recipes) {
      if (IsCorrectRecept(*recipe)) return *recipe;
    }
  }
  // The fallback is not tested and may be for another disease. On an empty list, at() throws.
  return m_PacientTreatmentRecept.at(0);
}

const PacientTreatmentRecept* Recept::WeightedRandomIndex(const Recipes& recipes) {
  // Each is tested once only, as the test uses up the introduction of a medicine.
  Recipes eligible;
  int total = 0;
  for (const PacientTreatmentRecept* recipe : recipes) {
    if (!IsCorrectRecept(*recipe)) continue;
    eligible.push_back(recipe);
    total += recipe->m_ReceptWieght;
  }
  int draw = Random::Range(0, total);
  for (const PacientTreatmentRecept* recipe : eligible) {
    // Weights 1 and 3 total 4: a draw of 0 gives the first recipe, and 1 to 3 give the second.
    draw -= recipe->m_ReceptWieght;
    if (draw < 0) return recipe;
  }
  return nullptr;
}

const PacientTreatmentRecept* Recept::ReturnChildRecept(const std::function<bool(MedicineType)>& isBlanketUsed) const {
  for (const PacientTreatmentRecept& recipe : m_PacientTreatmentRecept) {
    if (CanBeMade(recipe, isBlanketUsed)) return &recipe;
  }
  return nullptr;
}

const PacientTreatmentRecept* Recept::ReturnWomenRecept(MedicineType blanket) const {
  const MedicineType newborn = ReturnChildMedicineType(blanket);
  for (const PacientTreatmentRecept& recipe : m_PacientTreatmentRecept) {
    // Only the first line is compared, so a recipe for a newborn must name it there. The empty
    // check comes first because front() needs an element.
    if (!recipe.m_Medicine.empty() && recipe.m_Medicine.front().m_MedicineType == newborn) return &recipe;
  }
  return nullptr;
}

MedicineType Recept::ReturnChildMedicineType(MedicineType blanket) { return NewbornIn(blanket); }

bool Recept::IsCorrectRecept(const PacientTreatmentRecept& recipe) { return CanBeMade(recipe); }

bool Recept::IsThisMedicine(const PacientTreatmentRecept& recipe, MedicineType type) {
  return std::ranges::any_of(recipe.m_Medicine, [type](const MedicineRequirement& line) {
    // Looks at the amount needed, so a line already fully given still counts.
    return line.m_MedicineType == type && line.m_MedicineNeeded > 0;
  });
}

}  // namespace bedside

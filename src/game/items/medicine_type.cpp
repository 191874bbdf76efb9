/*
 * Derives what the game needs to know about a kind of medicine from its enumerator: the name, the
 * model's name and whether it is an ingredient all come from the spelling, while newborns come
 * from a small table. Renaming an enumerator can therefore change its model and its class.
 */
#include "game/foundation/medicine_type.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace bedside {

std::span<const std::string_view> MedicineTypeNames() {
  static constexpr std::array kNames{BEDSIDE_ENUMERATOR_NAMES(BEDSIDE_MEDICINE_TYPES)};
  return kNames;
}

// The value serves as an index, so the enumerators must run from zero without gaps, in the order
// of the names.
std::string_view NameOf(MedicineType type) { return MedicineTypeNames()[static_cast<size_t>(type)]; }

std::string ModelNameOf(MedicineType type) {
  std::string model = "item_";
  for (const char letter : NameOf(type)) {
    // BlanketChildB becomes item_blanket_child_b; the check on the last character prevents a
    // double underscore after the prefix.
    if (std::isupper(letter) && model.back() != '_') model += '_';
    model += static_cast<char>(std::tolower(letter));
  }
  return model;
}

bool IsIngredient(MedicineType type) {
  // The match is case-sensitive and finds the word anywhere in the name, so a new ingredient must
  // contain one of these exact spellings.
  static constexpr std::array kSpellings{"Ingridiant", "Ingridient", "Igridiant", "Ingrdiant"};
  return std::ranges::any_of(kSpellings,
                             [&](const char* word) { return NameOf(type).find(word) != std::string::npos; });
}

namespace {

/// Each colour of blanket, and the newborn wrapped in it.
struct Swaddle {
  MedicineType blanket, newborn;
};
constexpr Swaddle kSwaddles[] = {
    {MedicineType::Blanket, MedicineType::BlanketChild},
    {MedicineType::BlanketB, MedicineType::BlanketChildB},
    {MedicineType::BlanketC, MedicineType::BlanketChildC},
    {MedicineType::BlanketD, MedicineType::BlanketChildD},
};

}  // namespace

bool IsNewborn(MedicineType type) { return std::ranges::find(kSwaddles, type, &Swaddle::newborn) != std::end(kSwaddles); }

// BlanketB gives BlanketChildB; a kind that is no blanket comes back unchanged.
MedicineType NewbornIn(MedicineType blanket) {
  const auto row = std::ranges::find(kSwaddles, blanket, &Swaddle::blanket);
  return row == std::end(kSwaddles) ? blanket : row->newborn;
}

}  // namespace bedside

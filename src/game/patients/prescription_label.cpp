/*
 * Matches the lines of a prescription to a bubble's reusable rows. ActivateLabel clears what the
 * last prescription left and sets the colour, then UpdateRecept writes the counts, and can be
 * called alone as items are given. Both work on the rows in m_Text, which RowOf lends to another
 * medicine before it makes a new one.
 */
#include "game/patients/prescription_label.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/medicine_type.h"

namespace bedside {

void PacientReceptLabel::ReserveRows(size_t count) {
  // Rows stand for different medicines: then a prescription of `count` finds a row for each.
  for (size_t kind = 0; kind < MedicineTypeNames().size() && m_Text.size() < count; ++kind) {
    const auto type = static_cast<MedicineType>(kind);
    // With rows for kinds 0 and 2 and a count of 4, this skips those two and adds kinds 1 and 3.
    if (std::ranges::find(m_Text, type, &PacientLabel::m_MedicineType) != m_Text.end()) continue;
    m_Text.push_back(m_MakeRow(type));
    m_Text.back().m_Label->SetActive(false);
  }
}

void PacientReceptLabel::ActivateLabel(const PacientTreatmentRecept& recipe, MedicineType kind) {
  for (const PacientLabel& row : m_Text) {
    // UpdateRecept touches only the rows of medicines in the recipe, so the others must be hidden
    // here.
    row.m_Label->SetActive(false);
    if (row.m_Icon) row.m_Icon->sprite = ui::Sprite::Model(ModelNameOf(row.m_MedicineType));
  }
  for (const ReceptBackgrounds& background : m_ReceptsBackground) {
    if (background.m_DeseasesType != recipe.m_DeseasesType) continue;
    if (background.m_MedicineType.empty() ||
        std::ranges::find(background.m_MedicineType, kind) != background.m_MedicineType.end()) {
      m_Background->color = background.color;
    }
  }
  UpdateRecept(recipe);
}

void PacientReceptLabel::UpdateRecept(const PacientTreatmentRecept& recipe) {
  for (const MedicineRequirement& line : recipe.m_Medicine) {
    // Used up before the next RowOf, which may grow m_Text and move its rows.
    const PacientLabel& row = RowOf(line.m_MedicineType, recipe);
    // Three needed and one given show "x2"; at zero missing the row hides.
    row.m_Text->text = "x" + std::to_string(line.Missing());
    row.m_Label->SetActive(line.Missing() > 0);
  }
}

void PacientReceptLabel::ShowPicture(MedicineType type, const std::string& model) {
  for (const PacientLabel& row : m_Text) {
    if (row.m_MedicineType == type && row.m_Icon) row.m_Icon->sprite = ui::Sprite::Model(model);
  }
}

PacientReceptLabel::PacientLabel& PacientReceptLabel::RowOf(MedicineType type, const PacientTreatmentRecept& recipe) {
  if (const auto found = std::ranges::find(m_Text, type, &PacientLabel::m_MedicineType); found != m_Text.end()) {
    return *found;
  }
  // For rows A and B and a recipe of B and C, C takes A's row. A row without a picture is not
  // lent, as it could not show the change.
  const auto spare = std::ranges::find_if(m_Text, [&recipe](const PacientLabel& row) {
    return row.m_Icon && std::ranges::none_of(recipe.m_Medicine, [&row](const MedicineRequirement& line) {
             return line.m_MedicineType == row.m_MedicineType;
           });
  });
  if (spare == m_Text.end()) return m_Text.emplace_back(m_MakeRow(type));
  // Renamed so that later lookups find it and no other line of this recipe borrows it.
  spare->m_MedicineType = type;
  spare->m_Icon->sprite = ui::Sprite::Model(ModelNameOf(type));
  return *spare;
}

}  // namespace bedside

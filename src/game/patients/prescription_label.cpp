#include "game/patients/prescription_label.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bedside {

void PacientReceptLabel::ActivateLabel(const PacientTreatmentRecept& recipe) {
  for (const PacientLabel& row : m_Text) row.m_Label->SetActive(false);
  for (const ReceptBackgrounds& background : m_ReceptsBackground) {
    if (background.m_DeseasesType == recipe.m_DeseasesType) m_Background->color = background.color;
  }
  UpdateRecept(recipe);
}

void PacientReceptLabel::UpdateRecept(const PacientTreatmentRecept& recipe) {
  for (const MedicineRequirement& line : recipe.m_Medicine) {
    const PacientLabel& row = RowOf(line.m_MedicineType);
    row.m_Text->text = "x" + std::to_string(line.Missing());
    row.m_Label->SetActive(line.Missing() > 0);
  }
}

PacientReceptLabel::PacientLabel& PacientReceptLabel::RowOf(MedicineType type) {
  const auto found = std::ranges::find(m_Text, type, &PacientLabel::m_MedicineType);
  return found != m_Text.end() ? *found : m_Text.emplace_back(m_MakeRow(type));
}

}  // namespace bedside

/// The rows of a patient's bubble: a picture and a count for each medicine that is still missing.
#pragma once

#include <functional>
#include <string>

#include "engine/core/object.h"
#include "game/patients/recipe.h"

namespace bedside {

namespace ui {
class Image;
class Text;
}  // namespace ui

/// The bubble stands on its tail and hugs the rows that show, so their number never moves it.
class PacientReceptLabel : public Component {
 public:
  struct PacientLabel {
    ui::Text* m_Text;
    Object* m_Label;  ///< The whole row.
    MedicineType m_MedicineType;
    ui::Image* m_Icon = nullptr;  ///< The medicine's picture, changed when the row is lent to another medicine.
  };

  /// A colour for the prescriptions of that severity, and of patients of those kinds; of any kind if none is listed.
  struct ReceptBackgrounds {
    DeseasesType m_DeseasesType;
    Color color;
    std::vector<MedicineType> m_MedicineType = {};
  };

  ui::Image* m_Background = nullptr;
  std::vector<ReceptBackgrounds> m_ReceptsBackground;
  /// Makes a row when every row is taken by the medicines of the prescription shown.
  std::function<PacientLabel(MedicineType)> m_MakeRow;

  /// Makes `count` hidden rows now, so that no prescription of up to that many medicines makes one in play.
  void ReserveRows(size_t count);
  /// The last background that fits both the recipe's severity and the patient's kind colours the bubble.
  void ActivateLabel(const PacientTreatmentRecept& recipe, MedicineType kind);
  void UpdateRecept(const PacientTreatmentRecept& recipe);
  /// Another picture for that medicine's row, until the bubble shows its next prescription.
  void ShowPicture(MedicineType type, const std::string& model);
  size_t RowCount() const { return m_Text.size(); }

 private:
  /// The medicine's row, else a row of a medicine that this prescription does not name, else a new one. A pooled
  /// bubble serves many patients: it keeps no more rows than its longest prescription.
  PacientLabel& RowOf(MedicineType type, const PacientTreatmentRecept& recipe);

  std::vector<PacientLabel> m_Text;
};

}  // namespace bedside

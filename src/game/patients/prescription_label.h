/// The rows of a patient's bubble: a picture and a count for each medicine that is still missing.
#pragma once

#include <functional>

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
  };

  struct ReceptBackgrounds {
    DeseasesType m_DeseasesType;
    Color color;
  };

  ui::Image* m_Background = nullptr;
  std::vector<ReceptBackgrounds> m_ReceptsBackground;
  /// Makes the row of a medicine the first time that it is asked for.
  std::function<PacientLabel(MedicineType)> m_MakeRow;

  void ActivateLabel(const PacientTreatmentRecept& recipe);
  void UpdateRecept(const PacientTreatmentRecept& recipe);

 private:
  PacientLabel& RowOf(MedicineType type);

  std::vector<PacientLabel> m_Text;
};

}  // namespace bedside

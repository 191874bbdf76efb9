/// The bubble over a machine: one row, with a picture and a count, for each ingredient that it still needs.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "game/hud/recipe_line.h"

namespace bedside {

namespace ui {
class Text;
}

class MedicineMakingLabel : public Component {
 public:
  struct ReceptMachine {
    ui::Text* m_Text;
    Object* m_Label;  ///< The whole row.
    MedicineType m_MedicineType;
  };

  std::vector<ReceptMachine> m_Text;
  /// Makes the row of an ingredient that has none yet, so that one template serves every recipe.
  std::function<ReceptMachine(MedicineType)> m_MakeRow;
  Object* m_2SlotBackground = nullptr;
  Object* m_1SlotBackground = nullptr;

  /// Pops in with the whole recipe.
  void ActivateLabel(const std::vector<IgridiantNeeded>& lines, const Object& anchor);
  /// Counts down after a delivery, and pops out when nothing is missing.
  void UpdateIngridiantRecept(const std::vector<IgridiantNeeded>& lines);
  void DisableLabel() { tween::PopOut(object()); }
  void ActivateRecept() { tween::PopIn(object()); }

  void OnCreate() override { m_FirstYCordinate = object().Position().y; }

 private:
  void ShowRow(const ReceptMachine& row, const IgridiantNeeded& line, int count);
  void UseBackground(bool oneRow);

  int MedicineCount = 0;
  float m_FirstYCordinate = 0;
};

}  // namespace bedside

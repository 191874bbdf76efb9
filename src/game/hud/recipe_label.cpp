/*
 * Fills the bubble's rows from a recipe and keeps MedicineCount, the number of rows that show,
 * which picks the background and the height. ActivateLabel starts with the full amounts;
 * UpdateIngridiantRecept then shows what is still missing.
 */
#include "game/hud/recipe_label.h"

#include "engine/ui/text.h"

namespace bedside {
namespace {

/// Metres that the bubble sinks when one row is left, which keeps its tail near the machine.
constexpr float kOneRowDrop = 0.4f;

}  // namespace

void MedicineMakingLabel::ActivateLabel(const std::vector<IgridiantNeeded>& lines, const Object& anchor) {
  m_FirstYCordinate = anchor.Position().y;
  ActivateRecept();
  MedicineCount = 0;
  for (const IgridiantNeeded& line : lines) {
    const auto row = std::ranges::find(m_Text, line.m_IngridiantType, &ReceptMachine::m_MedicineType);
    if (row != m_Text.end()) {
      ShowRow(*row, line, line.m_IngridiantNeed);
    } else if (m_MakeRow) {
      ShowRow(m_Text.emplace_back(m_MakeRow(line.m_IngridiantType)), line, line.m_IngridiantNeed);
    }
  }
  UseBackground(MedicineCount == 1);
  if (MedicineCount != 1) return;
  const Vec3 position = object().Position();
  // Measured from the anchor and not from the bubble, so that repeated calls don't sink it
  // further: an anchor at 2 puts it at 1.6.
  object().SetPosition({position.x, m_FirstYCordinate - kOneRowDrop, position.z});
}

void MedicineMakingLabel::UpdateIngridiantRecept(const std::vector<IgridiantNeeded>& lines) {
  MedicineCount = 0;
  for (const ReceptMachine& row : m_Text) {
    // A row that was completed stays hidden until ActivateLabel brings it back.
    if (!row.m_Label->IsActiveSelf()) continue;
    for (const IgridiantNeeded& line : lines) {
      // With 3 needed and 1 delivered, the row reads x2.
      if (line.m_IngridiantType == row.m_MedicineType) ShowRow(row, line, line.m_IngridiantNeed - line.m_IngridiantSum);
    }
  }
  if (MedicineCount == 0) return DisableLabel();
  if (MedicineCount != 1) return;
  UseBackground(true);
  tween::Kill(object());
  tween::MoveY(object(), m_FirstYCordinate - kOneRowDrop, tween::kPopSeconds).SetEase(Ease::InOutSine);
  // The Kill above may have cut the pop-in short, which would leave the bubble at a partial size.
  if (object().LocalScale() != Vec3(1)) tween::Scale(object(), 1, tween::kPopSeconds).SetEase(Ease::OutBack);
}

void MedicineMakingLabel::ShowRow(const ReceptMachine& row, const IgridiantNeeded& line, int count) {
  row.m_Label->SetActive(!line.IsComplete());
  if (line.IsComplete()) return;
  row.m_Text->text = "x" + std::to_string(count);
  ++MedicineCount;
}

void MedicineMakingLabel::UseBackground(bool oneRow) {
  m_1SlotBackground->SetActive(oneRow);
  m_2SlotBackground->SetActive(!oneRow);
}

}  // namespace bedside

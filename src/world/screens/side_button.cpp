/*
 * Builds the HUD's small parts: a side button, a pulsing mark and a countdown capsule. The side
 * button and the mark start inactive, and their callers show them. Both timers write into a text
 * that is made here.
 */
#include "world/screens/side_button.h"

#include "game/hud/text_timer.h"
#include "game/hud/ui_animations.h"

namespace bedside {

SideButton AddSideButton(ui::Layout& column, std::string name, ui::Sprite picture, Color color, std::string caption) {
  constexpr Vec2 kSize{72, 78};
  ui::Button& button = ui::AddButton(column, std::move(name), ui::Center({0, 0}, kSize), "", color);
  button.SetActive(false);
  // The face stops 8 above the button's lower edge, so the caption, 25 high, hangs partly below
  // it.
  ui::FaceOf(button).Place(ui::Fill(2, 0, 2, 8));
  ui::AddIcon(button, ui::Top({0, 5}, {50, 50}), std::move(picture));
  auto& timer = button.object().Add<UITextTimer>();
  timer.format = UITextTimer::Format::HOURS;
  timer.buttonLabel = &ui::AddBadge(button, ui::AcrossBottom(0, 25, -2), std::move(caption), ui::kSlate);
  return {&button, &timer};
}

Object& AddAttentionMark(ui::Parent button, std::string text) {
  ui::Widget& mark = ui::Add(button, "Mark", ui::TopRight({-8, -8}, {28, 28}));
  mark.SetActive(false);
  // The pulse is on the badge inside the mark, so it leaves the mark's own scale alone.
  ui::AddBadge(mark, ui::Fill(), std::move(text)).object().Parent()->Add<Breathing>(1.1f, 1.f);
  return mark.object();
}

UITextTimer& AddCountdownChip(ui::Parent parent, const ui::Placement& placement, Color color) {
  ui::Image& chip = ui::AddPlate(parent, placement, color, ui::kRound);
  chip.shape.outline = 3;
  // All parts scale with the height, so the placement must give one. At 40 the dial is 27.2 wide
  // and ends at 34.4, and the text starts at 36.
  const float height = chip.size().y, dial = height * 0.68f;
  ui::Image& face = ui::AddPlate(chip, ui::Left({height * 0.18f, 0}, Vec2(dial)), ui::kWhite, ui::kRound);
  face.shape.outline = 2.5f;
  // A point at the dial's centre. The needle stands on it, so turning the point swings the needle
  // about its lower end, while the ink hand below belongs to the face and stays still.
  ui::Widget& hand = ui::Add(face, "Hand", ui::Sized(0, 0));
  ui::AddPlate(hand, ui::Bottom({0, -2}, {3.5f, dial * 0.42f}), ui::kCoral, ui::kRound);
  ui::AddPlate(face, ui::Center({0, dial * 0.12f}, {4, dial * 0.36f}), ui::kInk, ui::kRound);
  face.object().Add<TimerRotationHelper>().clockArrow = &hand.object();

  auto& timer = chip.object().Add<UITextTimer>();
  timer.buttonLabel =
      &ui::AddText(chip, ui::Fill(height * 0.9f, 0, height * 0.3f, 0), "", ui::kLabel.Sized(height * 0.56f));
  return timer;
}

}  // namespace bedside

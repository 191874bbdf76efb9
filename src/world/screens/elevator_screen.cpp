/*
 * Lays out the elevator popup, a scrolling list with one row per floor, and the HUD button that
 * opens it. A row's buttons call its own component, which reports a chosen floor through an event
 * that the panel turns into a move to that floor. The panel and the rows share one offline
 * manager, held by pointer, so it must outlive the screen. The popup has to be built before the
 * button, which takes the panel as an argument.
 */
#include "world/screens/elevator_screen.h"

#include <ranges>

#include "game/hud/label_widgets.h"
#include "game/hud/ui_animations.h"
#include "world/screens/hud.h"
#include "world/screens/side_button.h"

namespace bedside {
namespace {

constexpr Vec2 kRowSize{420, 124};
constexpr float kRowGap = 10;

/// A button for the floor's money; returns the text of the sum.
ui::Text& AddPayButton(UIFloorButton& row, const char* name, ui::Sprite price, Color color) {
  // Both pay buttons use this same slot and the same handler; they differ in icon and colour. The
  // slot starts 90 from the right edge, 8 clear of GO, which takes up 12 to 82.
  ui::Button& button = ui::AddButton(row.object(), name, ui::BottomRight({90, 17}, {126, 52}), "", color);
  button.on_click.Add([&row] { row.OnRewardButtonSelected(); });
  ui::AddIcon(button, ui::Left({8, 2}, {34, 34}), std::move(price));
  return ui::AddText(button, ui::Fill(44, 3, 8, 8), "", ui::kLabel.Sized(24));
}

UIFloorButton& AddRow(ui::Parent list, const FloorData& floor, bool current) {
  constexpr float kTextLeft = 84;
  const std::string number = std::to_string(floor.floorIndex);
  ui::Image& plate = ui::AddPlate(list, ui::Center({0, 0}, kRowSize), current ? ui::kMint : ui::kMist, 22);
  plate.shape.outline = current ? 5 : 2;
  plate.shape.outline_color = current ? ui::kTeal : ui::kSteel;
  plate.shape.lip = 6;
  auto& row = plate.object().Add<UIFloorButton>();
  row.floor = floor;
  row.m_IsCurrentScene = current;

  ui::AddBadge(plate, ui::Left({14, 2}, {60, 60}), number, current ? ui::kTeal : ui::kSlate);
  ui::AddText(plate, ui::TopLeft({kTextLeft, 12}, {244, 38}), floor.floorName, ui::kHeading.Sized(26).Left());
  // A badge call returns its text, so the parent is taken to get the whole tag. The tags share one
  // corner with the money counter, and the row keeps handles to those that can change; the tag for
  // the current floor is fixed when the row is built.
  const auto addTag = [&](const char* text, float width, Color color) -> Object& {
    return *ui::AddBadge(plate, ui::BottomLeft({kTextLeft, 27}, {width, 34}), text, color).object().Parent();
  };
  if (current) addTag("YOU ARE HERE", 188, ui::kTeal);
  row.comingSoon = &addTag("COMING SOON", 188, ui::kTicket).Add<CommingSoonLabel>();
  row.newFloor = &addTag("NEW", 84, ui::kCoral);
  row.newFloor->Add<UIArrowAnimation>();
  const ui::Counter money = ui::AddCounter(plate, ui::BottomLeft({kTextLeft + 8, 28}, {104, 32}), ui::kCashIcon);
  row.moneyText = &money.plate->object();
  row.floorCollectedCashText = money.text;

  row.floorCollectRewardCashText = &AddPayButton(row, "Watch", ui::kVideoIcon, ui::kBlue);
  // The pay button is reached as the parent of its caption, which holds only while the text stays
  // a direct child of the button.
  row.videoRewardButton = row.floorCollectRewardCashText->object().Parent();
  row.floorCollectedTickerCashText = &AddPayButton(row, "Ticket", ui::kTicketIcon, ui::kSun);
  row.ticketButton = row.floorCollectedTickerCashText->object().Parent();

  row.lockIcon = &ui::AddIcon(plate, ui::Right({22, 2}, {50, 50}), ui::Sprite::Symbol("lock"), ui::kSteel).object();
  ui::Button& go = ui::AddButton(plate, "Floor " + number, ui::Right({12, 1}, {70, 92}), "GO");
  go.on_click.Add([&row] { row.OnButtonSelected(); });
  row.goButton = &go.object();
  return row;
}

}  // namespace

ElevatorPanel& AddElevatorScreen(const std::vector<FloorData>& floors, int currentFloor, OfflineManager& offline) {
  constexpr float kRowsInView = 4, kTop = 52, kBottom = 20;
  ui::Canvas& screen = ui::AddScreen("Floors", ui::order::kPanel);
  // This comes to 52 + 4 * 134 + 10 + 20 = 618. Without the top and bottom insets the list gets
  // 546, just enough for four rows with a gap above and below each.
  const float height = kTop + kRowsInView * (kRowSize.y + kRowGap) + kRowGap + kBottom;
  const ui::Modal modal = ui::AddModal(screen, "ELEVATOR", {464, height});
  auto& panel = screen.object().Add<ElevatorPanel>();
  panel.floorSelectPopup = modal;
  panel.m_OfflineManager = &offline;
  modal.close->on_click.Add([&panel] { panel.HidePopup(); });

  panel.scrollRect = &ui::AddScrollList(modal.card, ui::Fill(10, kTop, 10, kBottom), kRowGap);
  // Rows go in from last to first: floors 1, 2, 3 are listed as 3, 2, 1, like storeys in a
  // building. The panel's list of buttons has this reversed order too, so its indices do not match
  // those of the floors passed in.
  for (const FloorData& floor : floors | std::views::reverse) {
    UIFloorButton& row = AddRow(panel.scrollRect->content, floor, floor.floorIndex == currentFloor);
    row.offline = &offline;
    row.onFloorSelected.Add([&panel](int number) { panel.GoToFloor(number); });
    panel.floorButtons.push_back(&row);
  }
  return panel;
}

ActivateElevatorUIButton& AddElevatorButton(Hud& hud, ElevatorPanel& panel) {
  ui::Button& button = *AddSideButton(*hud.left, "Elevator", ui::Sprite::Model("elevator"), ui::kSky, "FLOORS").button;
  auto& marks = button.object().Add<ActivateElevatorUIButton>();
  panel.showCollectRewardButton = &AddAttentionMark(button, ui::kCashTag);
  marks.m_NotificationButton = &AddAttentionMark(button, "!");
  // The mark is cleared before the popup opens. The cash mark belongs to the panel and is not
  // touched here.
  button.on_click.Add([&panel, &marks] {
    marks.DisableNotificationButton();
    panel.ShowPopup();
  });
  return marks;
}

}  // namespace bedside

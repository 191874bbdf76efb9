/*
 * Builds the upgrades modal: a scrolling list of rows, hints for when there is little to list, and
 * a footer that offers cash for an ad. The rows are not made here; the panel gets a function that
 * adds one whenever it needs it. Each row and the panel hold pointers to their widgets, and the
 * buttons call back into them. Most texts start empty.
 */
#include "world/screens/upgrade_screen.h"

#include "game/hud/text_timer.h"
#include "game/progression/local_upgrade_panel.h"
#include "game/progression/progression_manager.h"
#include "world/screens/celebration.h"

namespace bedside {
namespace {

constexpr Vec2 kCardSize{484, 660};
// The well is 484 - 28 = 456 wide, which leaves 10 on each side of a row.
constexpr Vec2 kRowSize{436, 104};
constexpr float kRowGap = 8, kListTop = 52, kFooterHeight = 104, kHintHeight = 222, kListMargin = 4;

void AddPortrait(LocalUpgradeButton& row, ui::Image& plate) {
  ui::Image& well = ui::AddPlate(plate, ui::Left({9, 2}, {84, 84}), ui::kSky, 18);
  well.shape.shading = 0.25f;
  // Both pictures start blank; the row component holds them and the kind's icon in the corner.
  row.m_UpgradeImage = &ui::AddIcon(well, ui::Fill(2), {});
  ui::Image& disc = ui::AddPlate(well, ui::BottomRight({-6, -4}, {38, 38}), ui::kLemon, 19);
  disc.shape.outline = 2;
  row.kindIcon = &ui::AddIcon(disc, ui::Fill(5), {});
}

void AddValues(LocalUpgradeButton& row, ui::Image& plate) {
  constexpr float kLeft = 104;
  const ui::Type gain = ui::kHeading.Sized(23).Colored(Color::Hex(0x239A3B)).Left();
  row.m_UpgradeNameText = &ui::AddText(plate, ui::TopLeft({kLeft, 12}, {204, 34}), "", ui::kHeading.Sized(22).Left());
  ui::Image& level = ui::AddPlate(plate, ui::BottomLeft({kLeft + 2, 21}, {54, 28}), ui::kBlue, 14);
  row.m_UpgradeLevelText = &ui::AddText(level, ui::Fill(2), "", ui::kHeading.Sized(19).Colored(ui::kWhite));
  // The current and next values share this place with the text for the top level, so only one of
  // the two should show at a time. It spans 166 to 304, just short of the buy button at 313.
  const ui::Placement place = ui::BottomLeft({kLeft + 62, 20}, {138, 30});
  ui::Widget& values = ui::Add(plate, "Values", place);
  row.m_ValueTextHolder = &values.object();
  row.m_UpgradeValueText = &ui::AddText(values, ui::Left({0, 0}, {46, 30}), "", ui::kHeading.Sized(21).Colored(ui::kSlate));
  // The three parts fill the holder's 138: the value up to 46, the arrow up to 70, and the next
  // value from 74.
  ui::AddIcon(values, ui::Left({46, 0}, {24, 24}), ui::Sprite::Symbol("arrow_forward"), ui::kSlate);
  row.m_NextUpgradeValueText = &ui::AddText(values, ui::Left({74, 0}, {64, 30}), "", gain);
  row.m_MaxValueText = &ui::AddText(plate, place, "", gain);
}

void AddBuyButton(LocalUpgradeButton& row, ui::Image& plate) {
  ui::Button& buy = ui::AddButton(plate, "Buy", ui::Right({9, 1}, {114, 76}));
  buy.on_click.Add([&row] { row.UpgradeButton(); });
  ui::AddIcon(buy, ui::TopLeft({7, 6}, {34, 34}), ui::kCashIcon);
  row.m_ButtonPriceText = &ui::AddText(buy, ui::Fill(42, 7, 7, 37), "", ui::kLabel.Sized(25));
  // The number comes from the progression manager's constant, so the label follows it when it
  // changes.
  const std::string stars = "+" + std::to_string(GameProgressionManager::kStarsPerPurchase) + " " + ui::kStarTag;
  row.stars = &ui::AddText(buy, ui::AcrossBottom(12, 24, 8), stars, ui::kSmallLabel).object();
  row.m_BuyButton = &buy;
  // The badge overlaps the buy button's place, so the row must show one or the other. The parent
  // of the returned text is the badge.
  row.m_MaxButtonHolder = ui::AddBadge(plate, ui::Right({16, 2}, {100, 44}), "MAX", ui::kSun).object().Parent();
}

LocalUpgradeButton& AddUpgradeRow(ui::Parent list) {
  ui::Image& plate = ui::AddPlate(list, ui::Center({0, 0}, kRowSize), ui::kWhite, 22);
  plate.shape.outline = 2;
  plate.shape.outline_color = ui::kSteel;
  plate.shape.lip = 5;
  // The component is on the plate's own object and must exist before the helpers, which store
  // their widgets in it and capture it in the buy button.
  auto& row = plate.object().Add<LocalUpgradeButton>();
  AddPortrait(row, plate);
  AddValues(row, plate);
  AddBuyButton(row, plate);
  row.m_UpgradeParticalSystem = &ui::AddBurst(plate, "sparkle");
  return row;
}

Object& AddStaffHint(ui::Parent parent, const ui::Placement& placement) {
  ui::Widget& hint = ui::Add(parent, "Nobody yet", placement);
  ui::AddIcon(hint, ui::Top({0, 0}, {140, 140}), ui::Sprite::Model("nurse"));
  ui::AddText(hint, ui::AcrossBottom(0, 80, 0), "Hire more staff, then come back to train them!", ui::kBody.Sized(24));
  return hint.object();
}

void AddAdCash(LocalUpgradePanel& panel, ui::Image& card) {
  ui::Widget& footer = ui::Add(card, "Ad cash", ui::AcrossBottom(18, 76, 24));
  ui::AddIcon(footer, ui::Left({0, 0}, {72, 72}), ui::Sprite::Model("cash_bag"));
  ui::AddText(footer, ui::Left({78, 0}, {150, 40}), "Extra cash", ui::kHeading.Sized(26).Left());

  ui::Button& watch = ui::AddButton(footer, "Watch", ui::Right({0, 0}, {190, 66}), "", ui::kBlue);
  watch.on_click.Add([&panel] { panel.GiveRewardWatchAD(); });
  ui::AddIcon(watch, ui::Left({16, 3}, {42, 42}), ui::kVideoIcon);
  panel.m_WatchAdButtonText = &ui::AddText(watch, ui::Fill(62, 4, 14, 10), "", ui::kLabel.Sized(30));
  panel.m_AdWatchCashTextHolder = &watch.object();

  ui::Image& clock = ui::AddPlate(footer, ui::Right({0, 0}, {190, 56}), ui::kMist, 28);
  // The clock lies where the watch button is, and starts hidden so that the button shows first.
  clock.SetActive(false);
  ui::AddIcon(clock, ui::Left({14, 0}, {32, 32}), ui::Sprite::Symbol("schedule"), ui::kSlate);
  panel.m_AdWatchCashTextTimerHolder = &clock.object();
  // The timer is on the panel's object and not on the clock, so hiding the clock does not
  // deactivate it.
  auto& timer = panel.object().Add<UITextTimer>();
  timer.format = UITextTimer::Format::HOURS;
  timer.buttonLabel = &ui::AddText(clock, ui::Fill(50, 4, 14, 4), "", ui::kHeading.Sized(25).Colored(ui::kSlate));
  // When the time is up the panel is told to bring its ad button back to its first state.
  timer.OnTimerUp.Add([&panel] { panel.ResetWatchAdCashButton(); });
  panel.m_UiWatchAdTextTimer = &timer;
}

}  // namespace

LocalUpgradePanel& AddUpgradeScreen() {
  ui::Canvas& screen = ui::AddScreen("Upgrades", ui::order::kPanel);
  const ui::Modal modal = ui::AddModal(screen, "UPGRADES", kCardSize);
  auto& panel = screen.object().Add<LocalUpgradePanel>();
  panel.panel = modal;
  modal.close->on_click.Add([&panel] { panel.DiActivatePanel(); });
  ui::Image& star = ui::AddIcon(modal.card, ui::TopLeft({-16, -42}, {92, 92}), ui::kStarIcon);
  panel.m_TextHeader = &ui::AddText(star, ui::Center({0, -3}, {48, 44}), "", ui::kTitle.Sized(34));

  ui::Image& well = ui::AddPlate(modal.card, ui::Fill(14, kListTop, 14, kFooterHeight), ui::kMist, 26);
  // This hint lies in the well itself, outside the list; the second one below scrolls with the
  // rows.
  panel.emptyHint = &AddStaffHint(well, ui::Center({0, 0}, {340, kHintHeight}));
  panel.scrollRect = &ui::AddScrollList(well, ui::Fill(0, kListMargin, 0, kListMargin), kRowGap);
  // The list's last member.
  Object& hint = AddStaffHint(panel.scrollRect->content, ui::Sized(340, kHintHeight));
  panel.shortListHint = &hint;
  const float wellHeight = kCardSize.y - kListTop - kFooterHeight;
  // The most rows that leave room for the hint without scrolling. The well is 504 high, so (504 -
  // 222 - 8) / 112 = 2.4, cut to 2. The difference must stay positive, since a negative float
  // cannot be cast to size_t.
  panel.shortListRows = static_cast<size_t>((wellHeight - kHintHeight - 2 * kListMargin) / (kRowSize.y + kRowGap));
  // The list pointer is copied because it is made here; the hint is an object in the scene, so a
  // reference to it outlasts this function.
  panel.m_LocalUpgradeButton = [list = panel.scrollRect->content, &hint]() -> LocalUpgradeButton& {
    LocalUpgradeButton& row = AddUpgradeRow(list);
    // A new row lands behind the hint, so the hint is moved to the end again: A, hint, B becomes
    // A, B, hint, at index 3 - 1 = 2.
    hint.SetSiblingIndex(hint.Parent()->Children().size() - 1);
    return row;
  };
  AddAdCash(panel, *modal.card);
  return panel;
}

}  // namespace bedside

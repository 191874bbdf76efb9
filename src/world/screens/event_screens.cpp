/*
 * Builds the emergency-call popup, its side button, the rush-hour offer and countdown, and a
 * separate rush-hour bubble that stands in the world. The layout functions create widgets and
 * store pointers to them in the components that show, hide and fill them later, while button
 * presses go back to those same components. Several widgets share one spot on purpose, as
 * alternatives for different states. The popup is built first because the side button opens it,
 * and the offer's object also carries the countdown.
 */
#include "world/screens/event_screens.h"

#include "game/economy/emergency_call_panel.h"
#include "game/economy/rush_hour.h"
#include "game/economy/siren.h"
#include "game/hud/loading_bar.h"
#include "game/hud/text_timer.h"
#include "game/hud/ui_animations.h"
#include "world/screens/celebration.h"
#include "world/screens/hud.h"
#include "world/screens/offer_screen.h"
#include "world/screens/side_button.h"

namespace bedside {
namespace {

constexpr const char* kSirenPicture = "siren_icon";
constexpr const char* kPackButton = "Rush hour offer";
// On a card 470 wide this leaves 426 for the plates, the same as the row of milestones: three
// tiles of 136 and two gaps of 9.
constexpr float kSides = 22;

void AddProgress(EmergencyCallVisuals& visuals, ui::Image& card) {
  ui::Image& banner = ui::AddPlate(card, ui::AcrossTop(58, 132, kSides), ui::kPeach, 22);
  ui::AddIcon(banner, ui::Left({12, -2}, {104, 104}), ui::Sprite::Emoji("🚑")).object().Add<FloatingAnimation>();
  ui::AddText(banner, ui::Fill(126, 10, 14, 58), "Heal patients before time runs out and win cash!",
              ui::kBody.Sized(21));
  const ui::Bar bar = ui::AddBar(banner, ui::BottomRight({16, 16}, {286, 38}));
  // The component goes on the parent of the fill, while the image it drives is the fill itself.
  visuals.m_LoadingBar = &bar.fill->object().Parent()->Add<LoadingBar>();
  visuals.m_LoadingBar->m_LoadingBar = bar.fill;
  visuals.m_PeopleHealedCounText = bar.text;
}

// The tiles span 202 to 406 from the top of the card. The banner above ends at 190 and the
// rush-hour plate below begins at 418, so a change in height here has to be carried on to the
// others.
void AddMilestones(EmergencyCallVisuals& visuals, ui::Image& card) {
  constexpr const char* kPictures[] = {"cash_stack", "cash_bag", "cash_chest"};
  ui::Layout& row = ui::AddRow(card, ui::Top({0, 202}, {0, 0}), 9);
  // The pictures are indexed by milestone, so the number of milestones must not exceed the three
  // names listed.
  for (int i = 0; i < EmergencyCallEventManager::kMilestones; ++i) {
    ui::Image& tile = ui::AddPlate(row, ui::Sized(136, 204), ui::kMint, 20);
    tile.shape.outline = 3;
    tile.shape.lip = 6;
    // The reference is used only within this pass, since adding the next entry may move the
    // earlier ones. The click handler therefore keeps the index and not the entry.
    MilestoneButton& milestone = visuals.m_MilestoneButtonsList.emplace_back();
    milestone.target = &ui::AddText(tile, ui::AcrossTop(8, 28, 8), "", ui::kHeading.Sized(22));
    ui::AddIcon(tile, ui::Top({0, 36}, {74, 74}), ui::Sprite::Model(kPictures[i]));
    milestone.m_MilestoneText = &ui::AddText(tile, ui::AcrossTop(108, 32, 8), "", ui::kLabel.Sized(28));

    // The button and the tick each cover the lock.
    const ui::Placement slot = ui::AcrossBottom(14, 46, 10);
    // No handle to the lock is kept, so it stays active and shows whenever the tick and the button
    // are both hidden. It is 3 shorter at top and bottom and 4 narrower on each side than they
    // are, so no edge peeks out. The order of creation matters, as the lock has to lie beneath
    // them.
    ui::Image& locked = ui::AddPlate(tile, ui::AcrossBottom(17, 40, 14), ui::kInk.WithAlpha(0.12f), 13);
    ui::AddIcon(locked, ui::Sized(26, 26), ui::Sprite::Symbol("lock"), ui::kSlate);
    ui::Image& taken = ui::AddPlate(tile, slot, ui::kWhite, 14);
    ui::AddIcon(taken, ui::Sized(38, 38), ui::Sprite::Symbol("check_circle"), ui::kCash);
    milestone.m_MilestoneCashTakedVisual = &taken.object();
    ui::Button& claim = ui::AddButton(tile, "Collect", slot, "CLAIM");
    claim.object().Add<ButtonAnimation>();
    claim.on_click.Add([&visuals, i] { visuals.ButtonClaimReward(i); });
    milestone.m_MilestoneTakeCash = &claim.object();
  }
}

// The two button slots fill the plate's 426 evenly: 14 to 206 on the left and 220 to 412 on the
// right, with 14 between them.
void AddRushHour(EmergencyCallVisuals& visuals, ui::Image& card) {
  constexpr Vec2 kSize{192, 58};
  ui::Image& plate = ui::AddPlate(card, ui::AcrossTop(418, 152, kSides), ui::kSky, 22);
  ui::AddIcon(plate, ui::TopLeft({16, 8}, {66, 66}), ui::Sprite::Model(kSirenPicture));
  ui::AddText(plate, ui::TopLeft({92, 10}, {300, 34}), "RUSH HOUR", ui::kHeading.Left());
  ui::AddText(plate, ui::TopLeft({92, 42}, {320, 26}), "Your staff work faster", ui::kCaption.Sized(20).Left());

  const ui::Placement left = ui::BottomLeft({14, 14}, kSize);
  ui::Button& pack = ui::AddButton(plate, kPackButton, left, "FOR EVER", ui::kGem);
  pack.on_click.Add([&visuals] { visuals.ButtonRushHourOfferOpen(); });
  visuals.m_RushHourOffer = &pack.object();

  const ui::Placement right = ui::BottomRight({14, 14}, kSize);
  const ui::WatchButton watch = ui::AddWatchButton(plate, right, "");
  watch.button->on_click.Add([&visuals] { visuals.ButtonActivateWatchAddRushHourBuff(); });
  // The watch button is created with an empty caption, which is moved aside for the icon and then
  // handed over as the text for the buff's duration.
  ui::CaptionOf(*watch.button).Place(ui::Fill(62, 3, 18, 9));
  ui::AddIcon(watch.button, ui::Left({26, 3}, {38, 38}), ui::kVideoIcon);
  // The holder is stored and not the button, so that hiding it takes along whatever else the
  // holder contains.
  visuals.m_AdWatchButton = watch.holder;
  visuals.m_DurationRushHourTime = &ui::CaptionOf(*watch.button);
  // The chip is centred on the watch button's slot, inset by 10 at the sides and 5 at top and
  // bottom, so it can take the button's place while the buff runs.
  visuals.m_RushHourBuffTimer = &AddCountdownChip(plate, ui::BottomRight({24, 19}, {172, 48}), ui::kTicket);
  visuals.m_RushHourBoughtActive =
      ui::AddBadge(plate, ui::Bottom({0, 20}, {240, 46}), "ALWAYS ON", ui::kGem).object().Parent();
}

// START spans 26 to 94 from the bottom and fits under the duration line, which begins at 96. CLAIM
// ALL reaches 106 and the countdown 102, so both run into that line's band and stand in for START
// and the line together.
void AddFooter(EmergencyCallVisuals& visuals, ui::Image& card) {
  const ui::Placement place = ui::Bottom({0, 26}, {260, 68});
  visuals.m_DurationText = &ui::AddText(card, ui::AcrossBottom(96, 28, kSides), "", ui::kCaption.Sized(20));
  ui::Button& start = ui::AddButton(card, "Accept", place, "START");
  start.object().Add<PressMeAnimation>();
  start.on_click.Add([&visuals] { visuals.ButtonStartEvent(); });
  visuals.m_EventStartButton = &start.object();

  const ui::Placement middle = ui::Bottom({0, 38}, {260, 68});
  ui::Button& claim = ui::AddButton(card, "Collect", middle, "CLAIM ALL");
  claim.on_click.Add([&visuals] { visuals.ButtonClaimRewards(); });
  visuals.m_EventClaimRewardsButton = &claim.object();
  visuals.m_UiTextTimer = &AddCountdownChip(card, ui::Bottom({0, 42}, {220, 60}), ui::kCoral);
}

EmergencyCallPanel& AddPopup() {
  ui::Canvas& screen = ui::AddScreen("Emergency call", ui::order::kPanel);
  const ui::Modal modal = ui::AddModal(screen, "EMERGENCY CALL", {470, 702}, ui::kCoral);
  auto& panel = screen.object().Add<EmergencyCallPanel>();
  panel.m_EmergencyCallPanel = modal;
  modal.close->on_click.Add([&panel] { panel.DiActivatePanel(); });

  // The visuals live on the card inside the popup, while the panel lives on the screen around it,
  // so the panel is not switched off along with the popup. Each holds a pointer to the other. The
  // visuals must exist before the four calls below, whose handlers capture them by reference.
  auto& visuals = modal.card->object().Add<EmergencyCallVisuals>();
  visuals.m_EmergencyCallPanel = &panel;
  panel.m_EmergencyCallVisuals = &visuals;
  AddProgress(visuals, *modal.card);
  AddMilestones(visuals, *modal.card);
  AddRushHour(visuals, *modal.card);
  AddFooter(visuals, *modal.card);
  return panel;
}

void AddEventButton(Hud& hud, EmergencyCallPanel& popup) {
  const auto [button, timer] = AddSideButton(*hud.left, "Emergency event", ui::Sprite::Emoji("🚑"), ui::kCoral, "00:00");
  button->on_click.Add([&popup] { popup.ActivatePanel(); });
  timer->format = UITextTimer::Format::MINUTES;
  // The holder sits on the popup's object and not on the side button it manages. Hiding the button
  // therefore does not switch off the component that has to bring it back.
  auto& holder = popup.object().Add<EmergencyEventButtonHolder>();
  holder.m_Button = &button->object();
  holder.m_UITextTime = timer;
  holder.m_ClaimReward = &AddAttentionMark(button, "!");
}

// The timer that decides on the widget goes on the owner, as the widget starts inactive and could
// not wake itself.
void AddBuffCountdown(Hud& hud, Object& owner) {
  ui::Widget& widget = ui::Add(hud.left, "Rush hour countdown", ui::Sized(ui::kIconButtonSize.x, 72));
  widget.SetActive(false);
  const ui::Sprite picture = ui::Sprite::Model(kSirenPicture);
  // The dial is set full and its handle dropped, so it serves as a plain ring around the picture;
  // the time left is told by the badge below.
  ui::AddDial(widget, ui::Top({0, 0}, Vec2(ui::kIconButtonSize.x)), picture, ui::kCoral).fill->fill = 1;
  auto& countdown = owner.Add<RushHourWatchAddBuffTimer>();
  countdown.m_WatchAdBuff = &widget.object();
  countdown.m_UITextTimer = &widget.object().Add<UITextTimer>();
  countdown.m_UITextTimer->buttonLabel = &ui::AddBadge(widget, ui::Bottom({0, 0}, {62, 25}), "", ui::kSlate);
}

}  // namespace

void AddEventScreens(Hud& hud) {
  AddEventButton(hud, AddPopup());
  auto& pack = Object::Create("Rush hour").Add<RushHourOffer>();
  AddBuffCountdown(hud, pack.object());
  // Over the popup, from which it can be opened.
  AddOfferScreen(pack,
                 {.title = "RUSH HOUR",
                  .color = ui::kGem,
                  .picture = kSirenPicture,
                  .pitch = "Your staff work faster in every emergency call, for ever!",
                  .money = true,
                  .tickets = true,
                  .perkPicture = kSirenPicture,
                  .perk = "ALWAYS"},
                 ui::order::kPanel + 1);
}

RushHourWorldPanel& AddRushHourWorldPanel() {
  constexpr Vec2 kSize{146, 56};
  constexpr float kScale = 0.78f;  // Keeps it clear of the side buttons.
  auto& panel = Object::Create("Rush hour bubble").Add<RushHourWorldPanel>();
  ui::Widget& frame = ui::Add(ui::AddWorldCanvas(panel.object()), "Frame", ui::Sized(0, 0));
  // The scale is kept on the frame, so the body inside stays at scale 1 and can be hidden or
  // scaled without losing it. At 0.78 the bubble's width of 300 comes to 234.
  frame.object().SetLocalScale(kScale);
  ui::Widget& body = ui::Add(frame, "Body", ui::Sized(0, 0));
  body.SetActive(false);
  panel.body = &body.object();

  ui::Image& description = ui::AddPlate(body, ui::Bottom({0, 66}, {300, 76}), ui::kWhite, 20);
  description.shape.outline = 3;
  ui::AddIcon(description, ui::Left({10, 0}, {58, 58}), ui::Sprite::Model(kSirenPicture));
  ui::AddText(description, ui::Fill(78, 6, 10, 36), "RUSH HOUR", ui::kHeading.Left());
  ui::AddText(description, ui::Fill(78, 40, 10, 10), "Your staff work faster", ui::kCaption.Sized(20).Left());
  panel.m_RushHourDescription = &description.object();

  // With centres at -77 and 77 and a width of 146, the buttons leave a gap of 8 and span 300
  // together, exactly the width of the description above them.
  ui::Button& pack = ui::AddButton(body, kPackButton, ui::Bottom({-77, 0}, kSize), "FOR EVER", ui::kGem);
  pack.on_click.Add([&panel] { panel.OpenRushHourOfferPanel(); });
  panel.packButton = &pack.object();
  ui::Button& watch = ui::AddButton(body, "Watch", ui::Bottom({77, 0}, kSize), "", ui::kBlue);
  watch.on_click.Add([&panel] { panel.WatchAddForGettingRushHourBuff(); });
  ui::AddIcon(watch, ui::Left({12, 3}, {36, 36}), ui::kVideoIcon);
  ui::CaptionOf(watch).Place(ui::Fill(48, 3, 10, 9));
  panel.m_WatchAddButton = &watch.object();
  // The caption doubles as the timer's text, which is why the button starts with an empty one.
  panel.m_AdButtonTimerText = &ui::CaptionOf(watch);
  return panel;
}

}  // namespace bedside

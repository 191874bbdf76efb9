/*
 * Holds the layouts of the labels that float over things in the world or lie on the floor, and
 * finds them by name. Each layout gives the label a canvas, draws on it, and adds the components
 * that later change its pictures, texts and colours, passing them pointers to the widgets. A
 * picture comes in from the caller, though some layouts ignore it. Larger layouts are put together
 * from small shared pieces such as bubbles, marks and item rows, and rely on the order and the
 * names of the children those create.
 */
#include "world/screens/label_layouts.h"

#include "engine/ui/theme.h"
#include "game/economy/cash_bag.h"
#include "game/hud/label.h"
#include "game/hud/label_widgets.h"
#include "game/hud/recipe_label.h"
#include "game/patients/prescription_label.h"
#include "game/progression/area_lock.h"
#include "game/rooms/room_labels.h"
#include "game/staff/errand_label.h"
#include "world/prefabs/care_parts.h"

namespace bedside {
namespace {

using ui::Sprite;

constexpr Vec2 kRowSize{74, 40};
constexpr Vec2 kRowPadding{8, 6};
constexpr Vec2 kPictureBubbleSize{62, 58};

// The canvas is recorded in the label as well as returned, so a layout can add more to it later,
// as the diagnosis does.
ui::Canvas& AddCanvas(Label& label, ui::Space space = ui::Space::Billboard) {
  return *(label.m_Canvas = &ui::AddWorldCanvas(label.object(), space));
}

template <class T>
T& Named(T& widget, const char* name) {
  widget.object().name = name;
  return widget;
}

/// Stands on its tail at the canvas's origin.
ui::Placement OnTail(Vec2 size) { return ui::Bottom({0, ui::kBubbleTail}, size); }

/// A small round sign with a symbol.
ui::Image& AddMark(ui::Parent parent, const ui::Placement& placement, const char* symbol, Color color) {
  ui::Image& mark = ui::AddPlate(parent, placement, color, ui::kRound);
  mark.shape.outline = 2.2f;
  mark.shape.shading = 0.2f;
  // The inset is a share of the mark's height: a mark of 26 gets about 4.7 on each side, leaving
  // some 16.6 for the symbol. The height must thus be known when the mark is made.
  ui::AddIcon(mark, ui::Fill(mark.size().y * 0.18f), Sprite::Symbol(symbol)).shape.outline = 0;
  return mark;
}

ui::Image& AddPictureBubble(ui::Parent parent, const Sprite& picture) {
  ui::Image& bubble = ui::AddBubble(parent, OnTail(kPictureBubbleSize));
  // The picture has to stay the first child of the bubble, because the lack layout fetches it from
  // the front of the list.
  Named(ui::AddIcon(bubble, ui::Fill(6), picture), "Picture");
  return bubble;
}

ui::Image& AddLackBubble(ui::Parent parent, const Sprite& picture) {
  ui::Image& bubble = AddPictureBubble(parent, picture);
  bubble.color = Color::Hex(0xFFE9E6);
  AddMark(bubble, ui::TopRight({-9, -9}, {26, 26}), "priority_high", ui::kCoral);
  return bubble;
}

void Wish(Label& label, const Sprite& picture) { AddPictureBubble(AddCanvas(label), picture); }

// Two components point at the same picture, so whichever of them is in use can swap what is shown
// as lacking.
void Lack(Label& label, const Sprite& picture) {
  Object& icon = *AddLackBubble(AddCanvas(label), picture).object().Children().front();
  label.object().Add<WareHouseNeedMedicineLabels>().m_SpriteIcon = icon.Get<ui::Image>();
  label.object().Add<NeedBedLabel>().m_SpriteIcon = icon.Get<ui::Image>();
}

void Timer(Label& label, const Sprite& picture) {
  const ui::Dial dial = ui::AddDial(AddCanvas(label), ui::Sized(56, 56), picture);
  label.object().Add<UIBarTimer>().m_TimerImage = dial.fill;
}

void Diagnosis(Label& label, const Sprite& picture) {
  Timer(label, picture);
  auto& waiting = label.object().Add<DiagnozeRoomLabel>();
  // The children are read before the bed bubble is added, when the canvas holds nothing but the
  // dial. Swapping these steps would count the bubble among the icons.
  waiting.m_IconObjects = label.m_Canvas->object().Children();
  waiting.m_NeedBed = &AddLackBubble(label.m_Canvas, Sprite::Model("bed")).object();
  waiting.m_NeedBed->SetActive(false);
}

/// Machines stand in close rows, so their labels are no wider than an output table.
ui::Widget& AddMachineSized(Label& label) {
  constexpr float kScale = 0.66f;
  ui::Widget& holder = ui::Add(AddCanvas(label), "Holder", ui::Sized(0, 0));
  holder.object().SetLocalScale(kScale);
  return holder;
}

void WorkBar(Label& label, const Sprite& picture) {
  // The bar is moved 8 to the right to balance the mark that sticks out on the left: it spans -36
  // to 52, and the mark begins at -53.
  const ui::Bar bar = ui::AddBar(AddMachineSized(label), ui::Center({8, 0}, {88, 22}), ui::kSun);
  bar.fill->Place(ui::Fill(12, 3, 3, 3));
  // Only the picture's name is used here, as the name of a symbol, so it has to be one the symbol
  // set knows. The mark is centred on the track's left end, and the fill starts at 12, hidden
  // beneath it.
  AddMark(bar.track, ui::Left({-17, 0}, {34, 34}), picture.name.c_str(), ui::kTeal);
  UIBarTimer& timer = label.object().Add<UIBarTimer>();
  timer.m_TimerImage = bar.fill;
  timer.m_Text = bar.text;
}

void Count(Label& label, const Sprite&) {
  // Only the text is handed over; there is no image to fill in this layout. The unnamed sprite
  // keeps the signature the table needs.
  label.object().Add<UIBarTimer>().m_Text = &ui::AddBadge(AddCanvas(label), ui::Sized(54, 28), "", ui::kBlue);
}

void Recipe(Label& label, const Sprite&) {
  // Two rows give (74, 80) plus padding, or 90 by 92; one row gives 90 by 52.
  const auto size_for = [](float rows) { return kRowSize * Vec2(1, rows) + 2.0f * kRowPadding; };
  ui::Widget& body = ui::Add(AddMachineSized(label), "Body", OnTail(size_for(2)));
  MedicineMakingLabel& recipe = label.object().Add<MedicineMakingLabel>();
  recipe.m_2SlotBackground = &ui::AddBubble(body, ui::Fill(), ui::kLemon).object();
  // The smaller background is centred in the body, as is the column of rows, so a single row lands
  // in the middle of it without being moved.
  recipe.m_1SlotBackground = &ui::AddBubble(body, ui::Center({0, 0}, size_for(1)), ui::kLemon).object();
  recipe.m_1SlotBackground->SetActive(false);
  Object& rows = Named(ui::AddColumn(body, ui::Sized(0, 0), 0), "Rows").object();
  // Rows are made on demand. The count's parent is the row itself, which the recipe needs in order
  // to hide or show picture and number together.
  recipe.m_MakeRow = [&rows](MedicineType item) {
    ui::Text& count = AddItemRow(rows, item);
    return MedicineMakingLabel::ReceptMachine{&count, count.object().Parent(), item};
  };
}

/// The bubble is as tall as the rows that show.
void Prescription(Label& label, const Sprite&) {
  ui::Layout& rows = Named(ui::AddColumn(AddCanvas(label), OnTail({0, 0}), 0), "Rows");
  rows.padding = kRowPadding;
  auto& bubble = label.object().Add<PacientReceptLabel>();
  // The background is added before any row, so it lies behind them.
  bubble.m_Background = &ui::AddBubble(rows, ui::Fill());
  // Tinted for a bed, and for the births by whose bubble it is: a newborn's baby blue, its mother's sunny.
  bubble.m_ReceptsBackground = {
      {DeseasesType::Simple, bubble.m_Background->color},
      {DeseasesType::Hard, ui::kPeach},
      {DeseasesType::Hard, ui::kSky, {MedicineType::MilkBottle}},
      {DeseasesType::Hard, ui::kLemon, {MedicineType::CrystalPill}},
      {DeseasesType::Simple, ui::kLemon, {MedicineType::BlanketChild}},
  };
  bubble.m_MakeRow = [&rows](MedicineType item) {
    ui::Text& count = AddItemRow(rows.object(), item);
    Object& row = *count.object().Parent();
    // The icon is looked up by name, so this depends on the name that the icon in an item row is
    // given when created.
    return PacientReceptLabel::PacientLabel{&count, &row, item, row.FindChild("Icon")->Get<ui::Image>()};
  };
  // The row maker is set before this call, as the rows come from it. Reserving for the longest
  // recipe covers the largest number one patient can ask for.
  bubble.ReserveRows(MostMedicinesInARecipe());
}

void CashBag(Label& label, const Sprite&) {
  constexpr Vec2 kBubbleSize{128, 50}, kClaimSize{140, 58};
  ui::Image& bubble = ui::AddBubble(AddCanvas(label), OnTail(kBubbleSize));
  ui::AddIcon(bubble, ui::Left({7, 0}, {42, 42}), ui::kCashIcon);
  RewardLabel& reward = label.object().Add<RewardLabel>();
  reward.m_Text = &ui::AddText(bubble, ui::Fill(50, 4, 10, 4), "", ui::kHeading);

  // Both claim buttons get this one spot, 6 above the bubble, and both start hidden, so the reward
  // decides which of them to show.
  const ui::Placement above = ui::Top({0, -kClaimSize.y - 6}, kClaimSize);
  ui::Button& watch = ui::AddButton(bubble, "Watch", above, ui::kVideoTag + " FREE", ui::kBlue);
  ui::Button& ticket = ui::AddButton(bubble, "Ticket", above, ui::kTicketTag + " 1", ui::kSun);
  watch.on_click.Add([&reward] { reward.GiveRewardBagWatchAD(); });
  ticket.on_click.Add([&reward] { reward.GiveRewardBagUseTicked(); });
  (reward.m_WatchAdButton = &watch.object())->SetActive(false);
  (reward.m_TicketButton = &ticket.object())->SetActive(false);
}

void LockPopup(Label& label, const Sprite& picture) {
  ui::Image& bubble = ui::AddBubble(AddCanvas(label), OnTail({236, 72}));
  ui::Image& star = ui::AddIcon(bubble, ui::Left({6, 0}, {62, 62}), ui::kStarIcon);
  LockPopUp& popup = label.object().Add<LockPopUp>();
  // The level is a child of the star and moves with it. The message starts at 70, just past the
  // star's right edge at 68.
  popup.m_LevelText = &Named(ui::AddText(star, ui::Center({0, -2}, {36, 32}), "", ui::kLabel.Sized(24)), "Level");
  popup.m_LabelText = &Named(ui::AddText(bubble, ui::Fill(70, 8, 12, 8), "", ui::kBody.Sized(19)), "Message");
  ui::AddIcon(bubble, ui::TopRight({-12, -16}, {34, 34}), picture);
}

/// A plate on the floor: a picture, and under it a number in some currency.
ui::Image& AddFloorPlate(Label& label, const Sprite& picture, const Sprite& currency, Color color) {
  constexpr float kSide = kPurchasePlateSize * ui::kUnitsPerMetre;
  // The camera sees the floor at a slant; pictures and figures are drawn taller to make up for it.
  constexpr Vec3 kUpright{1, 1.2f, 1};
  ui::Image& plate = ui::AddPlate(AddCanvas(label, ui::Space::Floor), ui::Sized(kSide, kSide), color, 18);
  plate.shape.shading = 0.25f;
  // This plate is fully transparent and serves only to carry the dashed line, since the plate
  // beneath has a single outline of its own.
  ui::Image& edge = ui::AddPlate(plate, ui::Fill(3), ui::kWhite.WithAlpha(0));
  edge.shape = {.radius = 15, .outline = 3.2f, .outline_color = ui::kWhite, .dash = 15};
  Named(ui::AddIcon(plate, ui::Center({0, 10}, {53, 53}), picture), "Picture").object().SetLocalScale(kUpright);

  // At the near edge, where the doctor does not hide it while he pays.
  ui::Image& price = ui::AddPlate(plate, ui::Bottom({0, -5}, {84, 27}), ui::kInk, ui::kRound);
  price.shape.outline = 1.8f;
  price.shape.outline_color = ui::kWhite;
  price.object().SetLocalScale(kUpright);
  // The price is scaled like the picture: at 1.2 its height of 27 comes to 32.4, while the width
  // stays the same.
  price.slides_into_view = true;
  ui::AddIcon(price, ui::Left({4, 0}, {25, 25}), currency);
  LabelText& number = label.object().Add<LabelText>();
  number.m_Text = &ui::AddText(price, ui::Fill(29, 0, 7, 0), "", ui::kHeading.Sized(21).Colored(ui::kWhite));
  // The text and its whole plate are passed separately, so the number can change or the price
  // vanish as a unit.
  number.m_TextObject = &price.object();
  return plate;
}

// The number on the plate counts stars here, not money, and the plate is more see-through than one
// for buying.
void Lock(Label& label, const Sprite& picture) {
  AddFloorPlate(label, picture, ui::kStarIcon, ui::kSlate.WithAlpha(0.75f));
}

// A null mark means a plain plate without a corner sign. The currency affects only the icon beside
// the number; what is actually charged is not decided here.
void Buy(Label& label, const Sprite& picture, Color color, const char* mark, const Sprite& currency = ui::kCashIcon) {
  ui::Image& plate = AddFloorPlate(label, picture, currency, color.WithAlpha(0.9f));
  if (mark) AddMark(plate, ui::TopRight({-5, -5}, {27, 27}), mark, ui::kInk).shape.outline_color = ui::kWhite;
}

// clang-format off
constexpr std::pair<std::string_view, LabelLayout> kLayouts[] = {
    {"timer", Timer},
    {"diagnosis", Diagnosis},
    {"work_bar", WorkBar},
    {"count", Count},
    {"wish", Wish},
    {"lack", Lack},
    {"recipe", Recipe},
    {"prescription", Prescription},
    {"reward", CashBag},
    {"lock", Lock},
    {"lock_popup", LockPopup},
    {"buy", [](Label& label, const Sprite& picture) { Buy(label, picture, ui::kTeal, nullptr); }},
    {"buy_machine", [](Label& label, const Sprite& picture) { Buy(label, picture, ui::kTeal, "settings"); }},
    {"buy_ingredient", [](Label& label, const Sprite& picture) { Buy(label, picture, ui::kTeal, "science"); }},
    {"buy_shelf", [](Label& label, const Sprite& picture) { Buy(label, picture, ui::kTeal, "inventory_2"); }},
    {"hire", [](Label& label, const Sprite& picture) { Buy(label, picture, ui::kBlue, "add"); }},
    {"hire_with_gems", [](Label& label, const Sprite& picture) { Buy(label, picture, ui::kGem, "add", ui::kGemIcon); }},
};
// clang-format on

}  // namespace

// The name must match an entry exactly, including case. An unknown name yields null, so the result
// has to be checked before it is called. The entries are plain function pointers, which is why the
// lambdas in the table cannot capture anything.
LabelLayout FindLabelLayout(std::string_view name) {
  const auto found = std::ranges::find(kLayouts, name, [](const auto& entry) { return entry.first; });
  return found != std::end(kLayouts) ? found->second : nullptr;
}

// The picture takes a square of 40 at the left, and the count gets the remaining 34. The text is
// returned as a direct child of the row, and callers go through its parent to reach the row, so
// nothing may be put between the two.
ui::Text& AddItemRow(Object& rows, MedicineType item) {
  ui::Widget& row = ui::Add(rows, "Row", ui::Center({0, 0}, kRowSize));
  ui::AddIcon(row, ui::Left({0, 0}, Vec2(kRowSize.y)), Sprite::Model(ModelNameOf(item)));
  return ui::AddText(row, ui::Fill(kRowSize.y, 0, 0, 0), "", ui::kHeading.Sized(25));
}

}  // namespace bedside

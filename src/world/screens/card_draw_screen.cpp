/*
 * Builds the upgrade draw, a popup with a title, a row of cards and the buttons below them, and
 * separately the dial on the HUD that shows the player's level. The helpers fill in the pointers
 * of each UpgradeCard, and clicks go to the card itself or to the GambleController. Texts and
 * icons that depend on the upgrade are left blank here. The view starts inactive.
 */
#include "world/screens/card_draw_screen.h"

#include "engine/ui/button_scale_anim.h"
#include "game/audio/panel_muffle.h"
#include "game/economy/card_draw.h"
#include "game/economy/upgrade_card.h"
#include "game/effects/rotations.h"
#include "game/progression/player_level.h"
#include "world/screens/celebration.h"
#include "world/screens/hud.h"

namespace bedside {
namespace {

constexpr Vec2 kCardSize{162, 304};
// From middle to middle: with cards 162 wide this leaves a gap of 12.
constexpr float kCardPitch = 174;
constexpr float kCardsHeight = -5;

void AddPicture(UpgradeCard& card, ui::Widget& front) {
  card.iconWell = &ui::AddPlate(front, ui::AcrossTop(42, 128, 11), ui::kWhite, 20);
  card.iconWell->shape.shading = 0.3f;
  card.upgradeIcon = &ui::AddIcon(card.iconWell, ui::Fill(6), {});
  ui::Image& mark = ui::AddPlate(card.iconWell, ui::BottomRight({-4, -6}, {42, 42}), ui::kCash, ui::kRound);
  mark.shape.outline = 2.5f;
  mark.shape.shading = 0.2f;
  card.upgradeKindIcon = &ui::AddIcon(mark, ui::Fill(7), {});
  // The round plate behind it carries the outline, so the icon goes without one.
  card.upgradeKindIcon->shape.outline = 0;
}

void AddTexts(UpgradeCard& card, ui::Widget& front) {
  card.upgradeScopeLabel = &ui::AddText(front, ui::Top({10, 11}, {100, 26}), "", ui::kHeading.Sized(18));
  ui::Image& star = ui::AddPlate(front, ui::TopLeft({-3, -10}, {44, 44}), ui::kSun, ui::kRound);
  // Assigning a whole shape resets every field that is not named, so the radius given to AddPlate
  // must be repeated here.
  star.shape = {.radius = ui::kRound, .outline = 3, .lip = 4, .shading = 0.2f};
  card.upgradeLevelLabel = &ui::AddText(star, ui::Fill(6, 3, 6, 7), "", ui::kLabel.Sized(25));
  card.upgradeNameLabel = &ui::AddText(front, ui::AcrossTop(178, 62, 9), "", ui::kLabel.Sized(21).Wrapped());

  ui::Image& values = ui::AddPlate(front, ui::AcrossBottom(19, 40, 9), ui::kInk.WithAlpha(0.8f), ui::kRound);
  // Shared by the current and the next value, which differ only in colour.
  const ui::Type value = ui::kHeading.Sized(20);
  card.currentValLabel = &ui::AddText(values, ui::Left({8, 0}, {52, 32}), "", value.Colored(ui::kWhite));
  card.upgradeArrowIcon =
      &ui::AddIcon(values, ui::Center({-2, 0}, {18, 18}), ui::Sprite::Symbol("play_arrow"), ui::kSun);
  card.nextValLabel = &ui::AddText(values, ui::Right({8, 0}, {54, 32}), "", value.Colored(Color::Hex(0x8CF59A)));
  card.textOutlines = {card.upgradeNameLabel};
}

// A child of the card's root and not of its face, so it does not depend on the face being shown.
// It lies below the card's bottom edge.
Object& AddCollectedMark(ui::Widget& root) {
  ui::Image& tick = ui::AddPlate(root, ui::Bottom({0, -70}, {58, 58}), ui::kCash);
  tick.shape = {.radius = ui::kRound, .outline = 3, .lip = 5, .shadow = 3, .shading = 0.2f};
  ui::AddIcon(tick, ui::Fill(9, 7, 9, 11), ui::Sprite::Symbol("check"));
  return tick.object();
}

UpgradeCard& AddUpgradeCard(ui::Widget& view, float x) {
  ui::Widget& root = ui::Add(view, "Upgrade", ui::Center({x, kCardsHeight}, kCardSize));
  UpgradeCard& card = root.object().Add<UpgradeCard>();
  card.globalLook = {Color::Hex(0xFF9F43), ui::kLemon, ui::kWhite, Color::Hex(0x7A3A12)};
  card.floorLook = {ui::kTeal, ui::kMint, ui::kWhite, Color::Hex(0x0B4F55)};
  // The negative inset makes this plate 5 larger than the card on each side, 172 by 314, so that a
  // rim shows round it.
  card.selectOutline = &ui::AddPlate(root, ui::Fill(-5), ui::kWhite, 33).object();

  card.face = &ui::Add(root, "Front");
  ui::Button& button = ui::AddPressable(card.face, "Card");
  button.on_click.Add([&card] { card.SetCardCollected(); });
  card.cardBackground = &ui::AddCard(button, ui::Fill());
  // The background fills the whole button, so it has to let touches through to it.
  card.cardBackground->blocks_touches = false;
  card.cardBackground->shape.shading = 0.18f;
  AddPicture(card, button);
  AddTexts(card, button);
  card.cardCollectedMask = &AddCollectedMark(root);

  // Takes almost the same place under the card as the collected mark, at -74 against -70, so the
  // two are not meant to show together.
  const ui::WatchButton watch = ui::AddWatchButton(root, ui::Bottom({0, -74}, {148, 62}), "GET");
  watch.button->on_click.Add([&card] { card.CollectAdButton(); });
  card.buttonAd = watch.holder;
  card.pressMeAnimation = watch.pulse;
  return card;
}

// Returns the object that holds both crest and ribbon, so that one switch shows or hides the whole
// title.
Object& AddTitle(ui::Widget& view) {
  ui::Widget& title = ui::Add(view, "Title", ui::Center({0, 222}, {400, 80}));
  ui::Widget& crest = ui::Add(title, "Crest", ui::Center({0, 82}, {112, 112}));
  ui::AddRays(crest, ui::Sized(250, 250), ui::kSky.WithAlpha(0.3f)).object().Add<BeamsRotation>();
  ui::AddGlow(crest, ui::Sized(190, 190), ui::kBlue);
  ui::AddIcon(crest, ui::Fill(-14), ui::Sprite::Model("doctor"));
  ui::AddRibbon(title, ui::Fill(), "NEW UPGRADE!", ui::kBlue);
  return title.object();
}

/// Five of them start scattered round an unlocked object: any larger, and they lie on top of each other.
constexpr float kXpIconSize = 30;
/// Of its size as it lands: it shrinks into the player's portrait rather than pile up over it and his level.
constexpr float kXpIconLandingScale = 0.45f;

ui::Widget& AddXpIcon(ui::Parent parent) {
  ui::Image& icon = ui::AddPlate(parent, ui::Sized(kXpIconSize, kXpIconSize), ui::kBlue);
  icon.shape = {.radius = ui::kRound, .outline = 2.5f, .lip = 3, .shading = 0.25f};
  ui::AddText(icon, ui::Fill(3, 2, 3, 5), "XP", ui::kSmallLabel.Sized(15));
  return icon;
}

}  // namespace

GambleController& AddCardDrawScreen() {
  ui::Canvas& screen = ui::AddScreen("Upgrade draw", ui::order::kPopup);
  // Sits on the screen and not on the view, so hiding the view does not switch the controller off.
  GambleController& draw = screen.object().Add<GambleController>();
  ui::Widget& view = ui::Add(screen, "View");
  view.SetActive(false);
  view.object().Add<PanelMuffle>();
  draw.gambleBlock = &view.object();
  ui::Image& dimmer = ui::AddDimmer(view);
  dimmer.color.a = 1;
  draw.backgroundGroup = &dimmer;
  draw.upgradeTitle = &AddTitle(view);

  float x = -kCardPitch;
  // The exchange hands over the old x and stores the next, which gives -174, 0, 174 and so on; the
  // row is centred when there are three cards. The loop variable refers to the array's own
  // pointer, so the assignment fills the slot.
  for (UpgradeCard*& card : draw.upgradeItems) card = &AddUpgradeCard(view, std::exchange(x, x + kCardPitch));

  draw.buttonDescription =
      &ui::AddText(view, ui::Center({0, -212}, {420, 44}), "TAP A CARD TO CHOOSE", ui::kLabel.Sized(30)).object();
  ui::Button& close = ui::AddButton(view, "Close", ui::Center({0, -300}, ui::kButtonSize), "CLOSE", ui::kSlate);
  close.on_click.Add([&draw] { draw.OnCloseButton(); });
  draw.closeButton = &close.object();

  const ui::WatchButton again = ui::AddWatchButton(view, ui::Center({-120, -372}, ui::kButtonSize), "PICK AGAIN");
  again.button->on_click.Add([&draw] { draw.OnSpinAdButton(); });
  draw.spinAdButton = again.holder;
  const ui::WatchButton last = ui::AddWatchButton(view, ui::Center({120, -372}, ui::kButtonSize), "LAST CARD");
  last.button->on_click.Add([&draw] { draw.OnLastUpgradeButton(); });
  draw.spinLastButton = last.holder;
  return draw;
}

// The level bar lives on the dial's rim, while the flying icons get a holder of their own in the
// HUD's layer for them.
PlayerLevelProgressionBar& AddPlayerLevelDial(Hud& hud) {
  const ui::Dial dial = ui::AddDial(hud.canvas, Hud::kPlayerLevel, ui::Sprite::Model("doctor_head"), ui::kBlue);
  dial.icon->Place(ui::Fill(-1));
  dial.rim->keeps_labels_out = true;
  auto& bar = dial.rim->object().Add<PlayerLevelProgressionBar>();
  bar.m_Slider = dial.fill;
  bar.m_LevelText = &ui::AddBadge(dial.rim, ui::Bottom({0, -19}, {66, 25}), "", ui::kBlue);

  Object& icons = ui::Add(hud.flyingIcons, "Experience").object();
  auto& flight = icons.Add<PlayerXpUiSpawner>();
  // The landing point is a child of the rim, so it goes wherever the dial goes.
  flight.m_MovePosition = &ui::Add(dial.rim, "Landing").object();
  // The landing point carries the final scale: an icon of 30 arrives at 13.5.
  flight.m_MovePosition->SetLocalScale(kXpIconLandingScale);
  // The pool makes its icons through this function, which captures nothing and so depends on no
  // local of this call.
  flight.pool = &icons.Add<PlayerXpUiPooler>([](Object& parent) -> Object& { return AddXpIcon(parent).object(); });
  return bar;
}

}  // namespace bedside

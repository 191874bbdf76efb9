/*
 * Builds the level-up popup and hands its widgets to the panel, which drives them from then on.
 * The dimmer and the popup start inactive on a screen that is itself left active. The medal, the
 * prizes and the buttons are added in that order, so the ribbon on the prize card lies over the
 * medal's lower edge.
 */
#include "world/screens/level_up_screen.h"

#include "game/audio/panel_muffle.h"
#include "game/effects/rotations.h"
#include "game/hud/label_widgets.h"
#include "game/progression/level_up_panel.h"
#include "world/screens/celebration.h"

namespace bedside {
namespace {

constexpr Vec2 kMedalPlace{0, 236};

Object& AddHorn(ui::Widget& popup, float side) {
  // It swings about its mouthpiece, which is hidden behind the medal.
  ui::Widget& pivot = ui::Add(popup, "Horn", ui::Center(kMedalPlace + Vec2(side * 70, -50), {0, 0}));
  // The picture sits off the pivot, so turning the pivot swings it. For the left horn side is -1,
  // which puts the pivot at (-70, 186) and the horn's centre at (-142, 220).
  ui::Image& horn = ui::AddIcon(pivot, ui::Center({side * 72, 34}, {124, 124}), ui::Sprite::Emoji("🎉"));
  // A side of -1 mirrors the picture. Only the horn is scaled, since its offset from the pivot
  // already carries the sign.
  horn.object().SetLocalScale({side, 1, 1});
  return pivot.object();
}

void AddMedal(LevelUpPanel& panel, ui::Widget& popup) {
  panel.m_LightCanvasGroup = &ui::Add(popup, "Light", ui::Center(kMedalPlace, {400, 400}));
  ui::AddRays(panel.m_LightCanvasGroup, ui::Fill(), ui::kSky.WithAlpha(0.28f), 16).object().Add<BeamsRotation>();
  ui::AddGlow(panel.m_LightCanvasGroup, ui::Fill(40), ui::kBlue);
  panel.m_Beam = &ui::AddRays(popup, ui::Center(kMedalPlace, {420, 420}), ui::kSun).object();
  panel.m_HornL = &AddHorn(popup, -1);
  panel.m_HornR = &AddHorn(popup, 1);

  ui::Image& medal = ui::AddPlate(popup, ui::Center(kMedalPlace, {196, 196}), ui::kSun);
  medal.shape = {.radius = ui::kRound, .outline = 4, .lip = 8, .shadow = 6, .shading = 0.25f};
  ui::Image& inlay = ui::AddPlate(medal, ui::Fill(18, 15, 18, 21), ui::kTeal);
  inlay.shape = {.radius = ui::kRound, .outline = 3, .shading = 0.3f};
  ui::AddIcon(inlay, ui::Center({0, 3}, {160, 160}), ui::kStarIcon);
  panel.m_LevelText = &ui::AddText(inlay, ui::Center({0, -2}, {84, 80}), "", ui::kTitle.Sized(64));
  panel.m_LevelUpMedalImage = &medal.object();
  // The holder has no size, which puts the burst at the medal's centre. Added last, it lies in
  // front of the medal.
  panel.m_MedalUiParticals = &ui::AddBurst(ui::Add(popup, "Confetti", ui::Center(kMedalPlace, {0, 0})), "confetti");
}

// The result only points to widgets that live in the row, so it can be copied into the panel.
// Without a picture and a caption both widgets still exist, blank.
LevelUpPanel::Tile AddTile(ui::Layout& row, Color color, const ui::Sprite& picture = {}, const char* caption = "") {
  ui::Image& tile = ui::AddPlate(row, ui::Sized(108, 150), color, 20);
  tile.shape.shading = 0.25f;
  tile.shape.lip = 5;
  return {.object = &tile.object(),
          .picture = &ui::AddIcon(tile, ui::Top({0, 7}, {92, 88}), picture),
          .caption = &ui::AddText(tile, ui::AcrossBottom(10, 44, 5), caption, ui::kBody.Sized(19)),
          .sparkle = &ui::AddBurst(tile, "sparkle")};
}

void AddPrizes(LevelUpPanel& panel, ui::Widget& popup) {
  ui::Image& card = ui::AddCard(popup, ui::Center({0, -6}, {500, 244}));
  // The card's top edge is at -6 + 122 = 116, so the ribbon reaches up to 152, which is 14 past
  // the medal's lower edge at 236 - 98 = 138.
  ui::AddRibbon(card, ui::AcrossTop(-36, 80, 70), "LEVEL UP!", ui::kCoral);
  ui::Layout& row = ui::AddRow(card, ui::Center({0, -17}, {0, 0}), 9);
  for (LevelUpPanel::Tile& tile : panel.previewTiles) tile = AddTile(row, ui::kSky);
  panel.keyTile = AddTile(row, ui::kLemon, ui::Sprite::Model("key"), "New room");
  panel.moneyTile = AddTile(row, ui::kMint, ui::kCashIcon);
  panel.moneyTile.caption->style = ui::kHeading.style;
}

void AddButtons(LevelUpPanel& panel, ui::Widget& popup) {
  const ui::WatchButton twice = ui::AddWatchButton(popup, ui::Center({0, -218}, {300, 80}), ui::kCashTag + " x2");
  twice.button->on_click.Add([&panel] { panel.GiveRewardWatchAD(); });
  // The panel gets the holder and not the button inside it, so the two can be shown or hidden as
  // one.
  panel.m_Reward2XButton = twice.holder;
  ui::Button& collect = ui::AddButton(popup, "Collect", ui::Center({0, -310}, ui::kButtonSize), "COLLECT");
  collect.on_click.Add([&panel] { panel.ContinueButton(); });
  panel.m_CollectButton = &collect;
}

}  // namespace

LevelUpPanel& AddLevelUpScreen(bool hasFloorAbove) {
  ui::Canvas& screen = ui::AddScreen("Level up", ui::order::kPopup);
  LevelUpPanel& panel = screen.object().Add<LevelUpPanel>();
  ui::Image& dimmer = ui::AddDimmer(screen);
  dimmer.color.a = 0.9f;
  ui::Widget& popup = ui::Add(screen, "Popup", ui::Center({0, -20}, {0, 0}));
  (panel.m_Background = &dimmer.object())->SetActive(false);
  (panel.m_LevelUpPopUp = &popup.object())->SetActive(false);
  popup.object().Add<PanelMuffle>();
  AddMedal(panel, popup);
  AddPrizes(panel, popup);
  AddButtons(panel, popup);
  if (!hasFloorAbove) {
    // The badge spans -113 to -155: it straddles the card's lower edge at -128 and stays clear of
    // the watch button, whose top is at -178.
    ui::Text& note = ui::AddBadge(popup, ui::Center({0, -134}, {340, 42}), "NEXT FLOOR COMING SOON", ui::kGem);
    note.style.size = 21;
    // AddBadge returns the text, so the component goes on the text's parent to act on the whole
    // badge. With a floor above, comingSoon is not set here.
    panel.comingSoon = &note.object().Parent()->Add<CommingSoonLabel>();
  }
  return panel;
}

}  // namespace bedside

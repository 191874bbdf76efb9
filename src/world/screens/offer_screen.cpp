/*
 * Lays out an offer from its look: a banner with the picture, the pitch, a row of tiles and the
 * accept button, from top to bottom. The card's height depends on whether there are tiles. The
 * offer receives the widgets that it fills or hides, and the buttons call back into it, so it must
 * outlive the screen.
 */
#include "world/screens/offer_screen.h"

#include "game/economy/offer_panel.h"
#include "game/effects/rotations.h"
#include "game/hud/ui_animations.h"
#include "world/screens/celebration.h"

namespace bedside {
namespace {

constexpr float kBannerHeight = 230, kTileHeight = 122, kTileGap = 8;

ui::Text& AddTile(ui::Layout& row, float width, ui::Sprite picture, Color color, std::string text = "") {
  ui::Image& tile = ui::AddPlate(row, ui::Sized(width, kTileHeight), color, 20);
  tile.shape.outline = 3;
  tile.shape.lip = 6;
  ui::AddIcon(tile, ui::Top({0, 8}, {70, 70}), std::move(picture));
  return ui::AddText(tile, ui::AcrossBottom(11, 34, 8), std::move(text), ui::kLabel);
}

void AddTiles(OfferPanel& offer, const OfferLook& look, ui::Image& card, float top, int count) {
  // A gap is added before the division and taken off each tile, since n tiles have only n - 1
  // gaps. On a card 460 wide, three tiles get 424 / 3 - 8 = 133.3 each, and two would get 204 but
  // stop at 160. The count must not be zero.
  const float across = (card.size().x - 44 + kTileGap) / static_cast<float>(count) - kTileGap;
  const float width = std::min(across, 160.f);
  ui::Layout& row = ui::AddRow(card, ui::Top({0, top}, {0, 0}), kTileGap);
  if (look.money) offer.m_MoneyCountText = &AddTile(row, width, ui::kCashIcon, ui::kMint);
  if (look.tickets) offer.m_TicketCountText = &AddTile(row, width, ui::kTicketIcon, ui::kPeach);
  if (look.gems) offer.m_GemCountText = &AddTile(row, width, ui::kGemIcon, ui::kLilac);
  // The perk's text is final, so the offer gets no pointer to it.
  if (!look.perk.empty()) AddTile(row, width, ui::Sprite::Model(look.perkPicture), ui::kSky, look.perk);
}

}  // namespace

ui::Widget& AddOfferScreen(OfferPanel& offer, const OfferLook& look, int order) {
  constexpr float kBannerTop = 58, kPitchTop = kBannerTop + kBannerHeight + 8, kTilesTop = kPitchTop + 66;
  // Each flag counts as 0 or 1. The conditions must match those in AddTiles, or the widths will
  // not fit the number of tiles.
  const int tiles = look.money + look.tickets + look.gems + !look.perk.empty();
  // The tiles start at 362, so the card is 604 high with them and 464 without. The last 102 hold
  // the button, which reaches up to 100.
  const float height = kTilesTop + (tiles > 0 ? kTileHeight + 18 : 0) + 102;
  const ui::Modal modal = ui::AddModal(ui::AddScreen(look.title, order), look.title, {460, height}, look.color);
  offer.panel = modal;
  modal.close->on_click.Add([&offer] { offer.DiActivatePanel(); });

  ui::Image& banner =
      ui::AddPlate(modal.card, ui::AcrossTop(kBannerTop, kBannerHeight, 22), Lerp(look.color, ui::kWhite, 0.5f), 22);
  banner.shape.shading = 0.3f;
  ui::AddRays(banner, ui::Sized(220, 220), ui::kWhite.WithAlpha(0.55f)).object().Add<BeamsRotation>();
  ui::AddGlow(banner, ui::Sized(200, 200), ui::kWhite.WithAlpha(0.9f));
  ui::AddIcon(banner, ui::Center({0, -3}, {180, 180}), ui::Sprite::Model(look.picture))
      .object()
      .Add<FloatingAnimation>();
  ui::AddText(modal.card, ui::AcrossTop(kPitchTop, 60, 30), look.pitch, ui::kBody);
  if (tiles > 0) AddTiles(offer, look, *modal.card, kTilesTop, tiles);

  ui::Widget& holder = ui::Add(modal.card, "Accept holder", ui::Bottom({0, 28}, {260, 72}));
  ui::Button& accept = ui::AddButton(holder, "Accept", ui::Fill(), "TAKE IT");
  accept.object().Add<ButtonAnimation>();
  accept.on_click.Add([&offer] { offer.Accept(); });
  // The offer gets the holder, so hiding the button does not interfere with the animation on the
  // button itself.
  offer.acceptButton = &holder.object();
  return banner;
}

}  // namespace bedside

/*
 * Adds the offers, each as a panel with a screen and a side button, along with the ad warning and
 * the billboards. A click on the button opens the panel, and the button is hidden when its timer
 * runs out. Three of the offers hang on one SidebarButtons manager, while the welcome-back and
 * new-floor offers hold their own button. The entries need the game manager and the HUD on the
 * floor already, and a billboard needs the banner manager that AddAds adds.
 */
#include "world/prefabs/offers.h"

#include "engine/model/model.h"
#include "game/economy/offer_timers.h"
#include "game/economy/offers.h"
#include "game/economy/sidebar_buttons.h"
#include "game/foundation/billboards.h"
#include "game/foundation/game_manager.h"
#include "game/hud/ad_warning.h"
#include "game/hud/text_timer.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/screens/ad_warning_screen.h"
#include "world/screens/hud.h"
#include "world/screens/offer_screen.h"
#include "world/screens/side_button.h"

namespace bedside {
namespace {

// One look serves both the offer's screen and its side button, so the two cannot drift apart.
// Fields left out keep OfferLook's defaults.
const OfferLook kStarterPack{.title = "STARTER PACK",
                             .color = ui::kGem,
                             .picture = "gift_box",
                             .pitch = "A head start for your hospital, and no more ad breaks!",
                             .money = true,
                             .tickets = true,
                             .gems = true,
                             .perkPicture = "no_ads_sign",
                             .perk = "NO ADS"};
const OfferLook kNoAds{.title = "NO ADS",
                       .color = ui::kBlue,
                       .picture = "no_ads_sign",
                       .pitch = "No more ad breaks or banners. You can still watch videos for rewards."};
const OfferLook kCashOffer{.title = "CASH OFFER",
                           .color = ui::kCash,
                           .picture = "cash_chest",
                           .pitch = "A chest full of cash to build with!",
                           .money = true};
const OfferLook kWelcomeBack{.title = "WELCOME BACK",
                             .color = ui::kTicket,
                             .picture = "flower_bouquet",
                             .pitch = "Your patients missed you, doctor! This is from all of them.",
                             .money = true,
                             .tickets = true};
const OfferLook kNewFloor{.title = "NEW FLOOR",
                          .color = ui::kTeal,
                          .picture = "elevator",
                          .pitch = "A flying start for your new floor!",
                          .money = true,
                          .tickets = true};

// The click and timer handlers hold the panel and the OfferButton by reference, so both have to
// live as long as the button and its timer.
OfferButton& AddOfferButton(Floor& floor, OfferPanel& offer, const OfferLook& look, const char* name,
                            const char* caption) {
  // The look's colour goes 45% of the way to white: a channel at 0.2 becomes 0.56.
  const auto [button, timer] = AddSideButton(*floor.The<Hud>().right, name, ui::Sprite::Model(look.picture),
                                             Lerp(look.color, ui::kWhite, 0.45f), caption);
  button->on_click.Add([&offer] { offer.ActivatePanel(); });
  auto& side = button->object().Add<OfferButton>();
  side.timer = timer;
  timer->OnTimerUp.Add([&side] { side.Hide(); });
  return side;
}

void AddSidebarOffers(Floor& floor) {
  auto& sidebar = floor.AddManager<SidebarButtons>();
  sidebar.m_OfflineTimeManager = &floor.AddSharedManager<OfferTimerManager>();
  // Sets the offer's way back to the sidebar, builds its screen, then its button, and returns the
  // button's address for the matching sidebar field.
  const auto add = [&](SidebarOffer& offer, const OfferLook& look, const char* name, const char* caption) {
    offer.sidebar = &sidebar;
    AddOfferScreen(offer, look);
    return &AddOfferButton(floor, offer, look, name, caption);
  };
  // Kept in a variable because the sidebar takes this panel as well as its button; of the other
  // two it takes the button alone.
  auto& starterPack = floor.AddManager<StartedPack>();
  sidebar.starterPack = &starterPack;
  sidebar.starterPackButton = add(starterPack, kStarterPack, "Starter offer", "STARTER");
  sidebar.noAdsButton = add(floor.AddManager<NoAdsPack>(), kNoAds, "No-ads offer", "NO ADS");
  sidebar.cashButton = add(floor.AddManager<CashOfferPanel>(), kCashOffer, "Cash offer", "CASH");
}

// The offer holds its button itself, with no sidebar between them.
void AddWelcomeBack(Floor& floor) {
  auto& offer = floor.AddSharedManager<WelcomeBackOffer>();
  AddOfferScreen(offer, kWelcomeBack);
  offer.m_Button = &AddOfferButton(floor, offer, kWelcomeBack, "Welcome-back offer", "GIFT");
}

void AddNewFloor(Floor& floor) {
  auto& offer = floor.AddManager<NewFloorOffer>();
  floor.MakeSaved(offer.object(), offer.object().name);
  offer.m_FloorIndex = floor.Number();
  offer.m_Button = &AddOfferButton(floor, offer, kNewFloor, "New-floor offer", "FLOOR");

  // The panel's own timer would stand still while the panel is closed, so this one only borrows its label.
  UITextTimer& chip =
      AddCountdownChip(AddOfferScreen(offer, kNewFloor), ui::BottomRight({8, 8}, {132, 36}), ui::kCoral);
  offer.m_PanelUITextTimer = &offer.object().Add<UITextTimer>();
  offer.m_PanelUITextTimer->format = UITextTimer::Format::HOURS;
  offer.m_PanelUITextTimer->buttonLabel = chip.buttonLabel;
}

void AddAds(Floor& floor) {
  floor.AddManager<AdBannerManager>().m_FloorNumber = floor.Number();
  // GameManager must be on the floor by now; the foundation's first manager entry adds it.
  floor.The<GameManager>().m_AdWarning = &AddAdWarningScreen();
}

void BuildBillboard(Floor& floor, Fixture& fixture) {
  constexpr const char* kAdverts[] = {"billboard_juice", "billboard_smile", "billboard_holiday"};
  // A reference, not a copy: the list's length picks the advert, and this banner joins the list at
  // the end.
  std::vector<AdBanner*>& all = floor.The<AdBannerManager>().m_AdBannerList;
  // A child carries all that is seen, so that the board can be switched off while the fixture's
  // root stays as it is. The block hangs on the child too, not on the root as a prop's does.
  Object& board = fixture.root.AddChild("Board");
  board.SetActive(false);
  Floor::Block(board, {2.2f, 0.3f});
  auto& banner = board.Add<AdBanner>();
  // This banner is not in the list yet, so the size is the number built before it: the first three
  // take adverts 0, 1 and 2, and the fourth gets 3 % 3 = 0 and starts again.
  banner.m_Renderer = &board.Add<Model>(kAdverts[all.size() % std::size(kAdverts)]);
  banner.m_Renderer->is_static = true;
  banner.decorations = {&board.AddChild("Lamps").Add<Model>("billboard_lamps").object()};
  all.push_back(&banner);
}

}  // namespace

void RegisterOffers(Catalog& catalog) {
  // Appended behind what the catalog already holds. Run in this order, the entries add the side
  // buttons as starter, no-ads, cash, gift and floor.
  catalog.managers.insert(catalog.managers.end(), {AddAds, AddSidebarOffers, AddWelcomeBack, AddNewFloor});
  catalog.prefabs["billboard"] = {{}, BuildBillboard};
}

}  // namespace bedside

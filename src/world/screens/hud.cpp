/*
 * Assembles the HUD of a floor: joystick, currency counters with their flying coins, the columns
 * for side buttons, the storage notice, the movement hint and the settings button. The canvases
 * and columns are stored in the Hud component first, because the helpers and other features attach
 * their widgets to them. The counters' texts and plates then go to the UI manager, which is
 * finally handed to the game manager and its save component. Both of these must already exist on
 * the floor.
 */
#include "world/screens/hud.h"

#include "engine/graphics/particle_emitter.h"
#include "game/currency/currency_flight.h"
#include "game/currency/ticket_flight.h"
#include "game/foundation/game_manager.h"
#include "game/hud/option_panel.h"
#include "game/hud/storage_notice.h"
#include "game/hud/ui_manager.h"
#include "world/floor/floor.h"
#include "world/screens/settings_screen.h"

namespace bedside {
namespace {

constexpr Vec2 kCounterSize{132, 40};
// Rows start at 24, 74 and 124, so the third counter ends at 164, above the right-hand buttons at
// 182.
constexpr float kCounterPitch = 50;
constexpr float kMargin = 12;
// The side buttons begin below the settings and the counters, and stay out of the lower half.
constexpr float kLeftButtonsTop = 102, kRightButtonsTop = 182, kSideButtonsBottom = ui::kReferenceSize.y / 2;

template <class Spawner>
ui::Counter AddCurrency(Floor& floor, Hud& hud, ParticleType currency, int row, const ui::Sprite& icon) {
  constexpr size_t kMaxCoins = 10'000;
  const Vec2 margin(kMargin, 24 + kCounterPitch * static_cast<float>(row));
  const ui::Counter counter = ui::AddCounter(hud.canvas, ui::TopRight(margin, kCounterSize), icon);
  counter.plate->keeps_labels_out = true;
  // Only cash shows from the start. The plates of the other currencies are handed to the UI
  // manager as holders, so that they can be switched on later.
  counter.plate->SetActive(currency == ParticleType::CASH);

  Spawner& spawner = floor.AddManager<Spawner>();
  // The spawner's type depends on the template parameter, so the word template is needed for the
  // compiler to read the angle brackets as template arguments.
  ParticleEmitter& coins = spawner.object().template Add<ParticleEmitter>();
  coins.space = ParticleEmitter::Space::Ui;
  coins.max_particles = kMaxCoins;
  coins.settings = {.icon = icon.name, .lifetime = Vec2(2), .size = Vec2(0.5f), .spin = 120};
  spawner.currencyType = currency;
  spawner.cashParticleEmitter = &coins;
  spawner.particleDestination = &counter.icon->object();
  spawner.randomSpawnRadius = 1.5f;
  spawner.defaultParticalSpeed = 3;
  return counter;
}

void AddTicketFlight(Hud& hud, const ui::Counter& tickets) {
  Object& icons = ui::Add(hud.flyingIcons, "Tickets").object();
  auto& spawner = icons.Add<MoneyTicketUiSpawner>();
  spawner.m_MovePosition = &tickets.icon->object();
  // The size is copied into the lambda because the counter is a local of the caller, gone by the
  // time the pool asks for another icon. New icons match the counter's own icon in size.
  spawner.m_MoneyUIPooler = &icons.Add<MoneyUIPooler>([size = tickets.icon->size()](Object& parent) -> Object& {
    return ui::AddIcon(parent, ui::Center({0, 0}, size), ui::kTicketIcon).object();
  });
}

/// A hand that circles over a ring, as a thumb on the joystick would.
Tutorials& AddJoystickHint(Hud& hud) {
  // The knob's radius of 31 plus this 44 makes 75, half the ring's 150, so the knob runs along the
  // inside of the rim.
  constexpr float kRadius = 44, kLapSeconds = 2;
  ui::Widget& hint = ui::Add(hud.canvas, "Joystick hint", ui::Bottom({0, 110}, {150, 150}));
  ui::Image& ring = ui::AddPlate(hint, ui::Fill(), ui::kInk.WithAlpha(0.3f), ui::kRound);
  ring.shape.outline = 5;
  ring.shape.outline_color = ui::kWhite;
  ui::Image& knob = ui::AddPlate(hint, ui::Sized(62, 62), ui::kWhite, ui::kRound);
  ui::AddIcon(knob, ui::Center({6, -34}, {84, 84}), ui::Sprite::Emoji("👆"));
  ui::AddText(hint, ui::Top({0, -48}, {300, 40}), "DRAG TO MOVE");
  const auto circle = [&thumb = knob.object()](float lap) {
    // Lap 0 gives (0, 44), lap 0.25 gives (44, 0), and lap 1 is back at (0, 44), so the loop
    // restarts without a jump.
    thumb.SetLocalPosition(Vec3(std::sin(2 * kPi * lap), std::cos(2 * kPi * lap), 0) * kRadius);
  };
  // Linear easing keeps the speed even; any other would make the hand slow down or rush at the
  // same point of each lap.
  tween::Custom(knob, kLapSeconds, [circle] { return circle; }).SetEase(Ease::Linear).SetLoops(Tween::kForever);

  Tutorials& tutorials = hud.object().Add<Tutorials>();
  tutorials.m_Tutorial = &hint.object();
  return tutorials;
}

void AddStorageNotice(Hud& hud) {
  ui::Image& card = ui::AddCard(hud.flyingIcons, ui::AcrossBottom(40, 130, 24), ui::kLemon);
  // The notice lies on the canvas above the panels, so it lets touches through to what it covers.
  // Its component sits on the HUD's object and can therefore show the card again after hiding it.
  card.blocks_touches = false;
  card.SetActive(false);
  auto& notice = hud.object().Add<StorageNotice>();
  notice.card = &card.object();
  notice.text = &ui::AddText(card, ui::Fill(18), "", ui::kBody);
}

}  // namespace

// Children without a widget are skipped. Both columns are used unchecked, so they must be set
// before the first frame. The flag is only ever switched on, which makes repeating this harmless.
void Hud::OnFrame() {
  for (ui::Layout* column : {left, right}) {
    for (Object* member : column->object().Children()) {
      if (ui::Widget* button = member->Get<ui::Widget>()) button->keeps_labels_out = true;
    }
  }
}

void AddHud(Floor& floor) {
  ui::AddJoystick();
  Hud& hud = floor.AddManager<Hud>();
  hud.canvas = &ui::AddScreen("HUD", ui::order::kHud);
  hud.flyingIcons = &ui::AddScreen("Flying icons", ui::order::kFlyingIcons);
  hud.left = &ui::AddColumn(hud.canvas, ui::TopLeft({kMargin, kLeftButtonsTop}, {0, 0}), 14);
  hud.right = &ui::AddColumn(hud.canvas, ui::TopRight({kMargin, kRightButtonsTop}, {0, 0}), 14);
  // Each length is measured from its column's own top, so both columns wrap at the same height,
  // the middle of the screen.
  hud.left->wrap_length = kSideButtonsBottom - kLeftButtonsTop;
  hud.right->wrap_length = kSideButtonsBottom - kRightButtonsTop;

  const ui::Counter cash = AddCurrency<CashUISpawner>(floor, hud, ParticleType::CASH, 0, ui::kCashIcon);
  const ui::Counter tickets = AddCurrency<TicketUISpawner>(floor, hud, ParticleType::TICKETS, 1, ui::kTicketIcon);
  const ui::Counter gems = AddCurrency<GemUISpawner>(floor, hud, ParticleType::GEMS, 2, ui::kGemIcon);
  AddTicketFlight(hud, tickets);
  AddStorageNotice(hud);

  UIManager& manager = hud.object().Add<UIManager>();
  manager.m_Tutorials = &AddJoystickHint(hud);
  manager.m_MoneyText = cash.text;
  manager.m_TicketText = tickets.text;
  manager.m_TicketHolder = &tickets.plate->object();
  manager.m_GemText = gems.text;
  manager.m_GemHolder = &gems.plate->object();

  OptionPanel& settings = AddSettingsScreen();
  ui::Button& settingsButton = ui::AddIconButton(
      hud.canvas, "Settings", ui::TopLeft({kMargin, 14}, ui::kIconButtonSize), ui::Sprite::Symbol("settings"));
  settingsButton.on_click.Add([&settings] { settings.ActivatePanel(); });
  settingsButton.keeps_labels_out = true;

  GameManager& game = floor.The<GameManager>();
  // The save component is reached through the game manager, so that link must be set before the
  // HUD is built.
  game.m_UiManager = game.m_SaveProgression->m_UiManager = &manager;
  game.m_OptionPanel = &settings;
}

}  // namespace bedside

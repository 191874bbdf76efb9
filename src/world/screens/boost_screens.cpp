/*
 * Lays out the boost offer twice, as a modal panel and as a bubble in the world, and adds an offer
 * button and a countdown to the HUD for each boost in the manager's table. The texts start blank,
 * and the components get pointers through which to fill them. Clicks and timers call back into the
 * offer or the row of buttons, so those must outlive the widgets.
 */
#include "world/screens/boost_screens.h"

#include "game/effects/rotations.h"
#include "game/hud/text_timer.h"
#include "game/progression/boost_buttons.h"
#include "game/progression/boost_manager.h"
#include "game/progression/boost_panels.h"
#include "world/screens/celebration.h"
#include "world/screens/hud.h"

namespace bedside {
namespace {

// Both buttons get the same placement, so just one of them should show at a time. The offer keeps
// the object of each in order to switch between them.
void AddTakeButtons(BoostOffer& offer, ui::Parent parent, const ui::Placement& placement) {
  ui::Button& collect = ui::AddButton(parent, "Collect", placement, "FREE");
  collect.on_click.Add([&offer] { offer.FreeSpetcialUpgrade(); });
  offer.m_FreeButton = &collect.object();
  const ui::WatchButton watch = ui::AddWatchButton(parent, placement, "GET");
  watch.button->on_click.Add([&offer] { offer.WatchAdForSpetcialUpgrade(); });
  offer.m_WatchAdButton = watch.holder;
}

SpetcialUpgradesPanels& AddPanel() {
  ui::Canvas& screen = ui::AddScreen("Boost offer", ui::order::kPanel);
  const ui::Modal modal = ui::AddModal(screen, "", {430, 530}, ui::kTicket);
  auto& panel = screen.object().Add<SpetcialUpgradesPanels>();
  panel.panel = modal;
  panel.header = modal.title;
  panel.m_CloseButton = &modal.close->object();
  modal.close->on_click.Add([&panel] { panel.DiActivatePanel(); });

  ui::Image& stage = ui::AddPlate(modal.card, ui::AcrossTop(62, 258, 26), ui::kSky, 24);
  stage.shape.shading = 0.2f;
  ui::AddRays(stage, ui::Sized(250, 250), ui::kWhite.WithAlpha(0.6f)).object().Add<BeamsRotation>();
  ui::AddGlow(stage, ui::Sized(220, 220), ui::kWhite);
  panel.picture = &ui::AddIcon(stage, ui::Center({0, 6}, {204, 204}), {});
  ui::Image& time = ui::AddPlate(stage, ui::Bottom({0, -18}, {164, 42}), ui::kInk, ui::kRound);
  ui::AddIcon(time, ui::Left({10, 0}, {28, 28}), ui::Sprite::Symbol("timer"), ui::kSun);
  panel.duration = &ui::AddText(time, ui::Fill(40, 2, 14, 2), "", ui::kHeading.Sized(25).Colored(ui::kWhite));
  panel.m_SpetcialUpgradeDescription = &ui::AddText(modal.card, ui::AcrossTop(348, 64, 30), "", ui::kBody.Sized(24));
  AddTakeButtons(panel, modal.card, ui::Bottom({0, 30}, {260, 76}));
  return panel;
}

// Unlike AddPanel, hangs the bubble on a canvas of its own object, which starts inactive, and sets
// neither a close button nor a description.
SpetcialUpgradeWorldPanel& AddWorldPanel() {
  Object& root = Object::Create("Boost bubble");
  root.SetActive(false);
  auto& panel = root.Add<SpetcialUpgradeWorldPanel>();
  ui::Image& bubble = ui::AddBubble(ui::AddWorldCanvas(root), ui::Bottom({0, ui::kBubbleTail}, {196, 140}));
  panel.picture = &ui::AddIcon(bubble, ui::TopLeft({9, 6}, {64, 64}), {});
  panel.header = &ui::AddText(bubble, ui::TopRight({10, 10}, {110, 30}), "", ui::kHeading.Sized(23));
  panel.duration = &ui::AddText(bubble, ui::TopRight({10, 40}, {110, 26}), "", ui::kCaption.Sized(20));
  AddTakeButtons(panel, bubble, ui::AcrossBottom(11, 54, 16));
  return panel;
}

// Starts hidden with a full dial. When the time is up, the timer tells the row to disable this
// boost, and the row's record ties together the type, the object to show and the timer.
void AddCountdown(SpetcialUpgradeButtons& row, Hud& hud, const BoostRecord& boost) {
  ui::Widget& holder = ui::Add(hud.left, "Boost countdown", ui::Sized(ui::kIconButtonSize.x, 72));
  holder.SetActive(false);
  const ui::Sprite picture = ui::Sprite::Model(boost.m_SpetcialUpgradeMesh);
  ui::AddDial(holder, ui::Top({0, 0}, Vec2(ui::kIconButtonSize.x)), picture, ui::kTicket).fill->fill = 1;
  auto& timer = holder.object().Add<UITextTimer>();
  timer.buttonLabel = &ui::AddBadge(holder, ui::Bottom({0, 0}, {62, 25}), "", ui::kSlate);
  // Copies the type but refers to the row, so the handler does not hold on to the table's record.
  timer.OnTimerUp.Add([&row, type = boost.m_SpetcialUpgradeType] { row.DisableSpetcialUpgrade(type); });
  row.m_SpetcialUpgradeButton.push_back({boost.m_SpetcialUpgradeType, &holder.object(), &timer});
}

void AddOfferButton(SpetcialUpgradeButtons& row, Hud& hud, const BoostRecord& boost) {
  ui::Button& button = ui::AddIconButton(hud.left, "Boost", ui::Center({0, 0}, ui::kIconButtonSize),
                                         ui::Sprite::Model(boost.m_SpetcialUpgradeMesh), ui::kLemon);
  button.on_click.Add([&row, type = boost.m_SpetcialUpgradeType] { row.ActivateOfferPanel(type); });
  // The list holds bare objects without their type. Its order, which is the table's, is all that
  // links a button here to its boost.
  row.m_AppleofferButtons.push_back(&button.object());
}

}  // namespace

void AddBoostScreens(SpetcialUpgradesManager& manager, Hud& hud) {
  manager.m_SpetcialUpgradePanel = &AddPanel();
  manager.m_SpetcialUpgradeWorldPanel = &AddWorldPanel();
  auto& row = manager.object().Add<SpetcialUpgradeButtons>();
  manager.m_SpetcialUpgradeButtons = &row;
  const std::vector<BoostRecord>& boosts = manager.m_SpetcialUpgradeDatabase.m_SpetcialUpgradeData;
  // Two passes put all the offer buttons into the HUD's left column ahead of the countdowns; a
  // single loop would mix them.
  for (const BoostRecord& boost : boosts) AddOfferButton(row, hud, boost);
  for (const BoostRecord& boost : boosts) AddCountdown(row, hud, boost);
}

}  // namespace bedside

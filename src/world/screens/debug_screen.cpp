/*
 * Builds a small card of developer tools over the HUD and registers it in the catalog as a step of
 * building a floor. The build step lays out the buttons and read-outs first and then hands
 * pointers to them to the debug components, which do the actual work when a button is pressed. The
 * card starts hidden, and a button in the HUD's left column toggles it, so the HUD and its left
 * column have to exist before this step runs.
 */
#include "world/screens/debug_screen.h"

#include "engine/model/model.h"
#include "game/debug/crash_reporter.h"
#include "game/debug/debug_panel.h"
#include "game/debug/progress_tools.h"
#include "game/progression/progression_manager.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/screens/hud.h"

namespace bedside {
namespace {

constexpr float kMargin = 8, kGridTop = 50;
constexpr Vec2 kCell{84, 56}, kPitch{88, 60};

/// Cells run in rows of two.
ui::Button& AddTool(ui::Parent card, int cell, const char* name, const char* caption, Color color,
                    std::function<void()> use) {
  // Cell 5 gives column 1 and row 2 by whole-number division, so its corner is (8 + 88, 50 + 120)
  // = (96, 170). A cell there ends at x = 180, which leaves the same margin of 8 on a card 188
  // wide.
  const Vec2 corner = Vec2(kMargin, kGridTop) + kPitch * Vec2(cell % 2, cell / 2);
  ui::Button& button = ui::AddButton(card, name, ui::TopLeft(corner, kCell), caption, color);
  ui::CaptionOf(button).style = ui::kSmallLabel.Sized(11.5f).Wrapped().style;
  ui::CaptionOf(button).Place(ui::Fill(3, 4, 3, 9));
  button.on_click.Add(std::move(use));
  return button;
}

// The two read-outs sit at 10 and 28, each 18 high, so they end at 46, just above the grid at 50.
ui::Text& AddReadOut(ui::Parent card, float top) {
  return ui::AddText(card, ui::AcrossTop(top, 18, kMargin), "", ui::kHeading.Sized(14));
}

ProgressionDebugElement::Row AddProgressRow(Object& list) {
  ui::Button& row = ui::AddButton(list, "Progress entry", ui::Sized(168, 46), "", ui::kTeal);
  const ui::Type type = ui::kSmallLabel.Sized(15);
  // The first and last texts share one band, one aligned left and the other right, so long strings
  // in both would meet in the middle. The values fill the row by position and must keep the order
  // of its fields.
  return {&row, &ui::FaceOf(row), &ui::AddText(row, ui::AcrossTop(4, 18, 11), "", type.Left()),
          &ui::AddText(row, ui::AcrossTop(21, 16, 11), "", type.Sized(12).Left()),
          &ui::AddText(row, ui::AcrossTop(4, 18, 11), "", type.Right())};
}

void AddSwitches(ui::Parent card, DebugPanel& panel) {
  int cell = 0;
  const auto add = [&](const char* name, void (DebugPanel::*flip)()) -> DebugPanel::Switch {
    // The member pointer is captured by value because it is a parameter that is gone once this
    // lambda returns; the panel is captured by reference and must outlive the button.
    const ui::Button& button = AddTool(card, cell++, name, "", ui::kCash, [&panel, flip] { (panel.*flip)(); });
    return {&ui::FaceOf(button), &ui::CaptionOf(button)};
  };
  panel.m_ButtonNoAds = add("Ads switch", &DebugPanel::OnAdDisableEnable);
  panel.m_ButtonRewardVIdeoDisable = add("Video switch", &DebugPanel::OnVideoRewardDisableEnable);
  panel.m_ButtonIncreaseProjectSpeed = add("Speed switch", &DebugPanel::OnIncreaseProjectSpeedDisableEnable);
  panel.m_ButtonBannerDisable = add("Billboard switch", &DebugPanel::ChangeBannerAd);
}

void AddPalettes(Floor& floor, DebugPanel& panel) {
  panel.m_Textures = {{ui::kWhite, ui::kWhite},
                      {Color::Hex(0xFFC890), Color::Hex(0xFFB070)},
                      {Color::Hex(0xA8E0FF), Color::Hex(0xB8E0FF)},
                      {Color::Hex(0xB8C8A8), Color::Hex(0xD8D8C0)}};
  // A model named Lawn that also sits directly under Greenery would go into both lists. Only the
  // direct parent is checked, so a model nested deeper is not picked up.
  for (Model* model : floor.All<Model>()) {
    const Object& object = model->object();
    if (object.name == "Lawn") panel.m_GroundMaterial.push_back(model);
    if (object.Parent() && object.Parent()->name == "Greenery") panel.m_ColorPalateMaterial.push_back(model);
  }
}

/// It covers all of the grid but its last row.
ProgressionDebugElement& AddProgressList(Floor& floor, ui::Image& card) {
  // The block runs from 48 to 228, while the last row of tools starts at 50 + 3 * 60 = 230. The
  // button that opens the list therefore stays within reach while the list shows.
  ui::Image& block = ui::AddPlate(card, ui::AcrossTop(kGridTop - 2, 3 * kPitch.y, kMargin - 2), ui::kMist, 12);
  block.blocks_touches = true;
  // The component sits on the card and not on the block, so hiding the block does not switch it
  // off.
  auto& progress = card.object().Add<ProgressionDebugElement>();
  progress.progressionManager = &floor.The<GameProgressionManager>();
  progress.progressButtonPrefab = AddProgressRow;
  progress.contentBlock = &block.object();
  progress.list = &ui::AddScrollList(block, ui::Fill(2), 3);
  block.SetActive(false);
  return progress;
}

void AddDebugScreen(Floor& floor) {
  Hud& hud = floor.The<Hud>();
  // Over the HUD, so that a task's label that springs up meanwhile passes under the open card.
  ui::Widget& holder =
      ui::Add(ui::AddScreen("Developer tools", ui::order::kHud + 1), "Developer tools", Hud::kDeveloperTools);
  holder.object().Add<DebugOnOFf>();
  DebugPanel& panel = holder.object().Add<DebugPanel>();
  // The search for models is put off instead of being done here in the middle of building. Both
  // references are used when it runs, so the floor and the panel must still exist then.
  floor.Later([&floor, &panel] { AddPalettes(floor, panel); });

  ui::Image& card = ui::AddCard(holder, ui::Fill());
  card.shape.radius = 18;
  card.SetActive(false);
  card.object().Add<Unlockobecjtcount>().m_UnlockObjectText = &AddReadOut(card, 10);
  holder.object().Add<QuitTImeDebug>().m_Text = &AddReadOut(card, 28);
  AddSwitches(card, panel);
  AddTool(card, 4, "Palette", "NEXT PALETTE", ui::kGem, [&panel] { panel.ButtonChangePalleteGame(); });
  AddTool(card, 5, "Finish level", "FINISH LEVEL", ui::kBlue, DebugUnlockLevel::UnlockLeve);
  ProgressionDebugElement& progress = AddProgressList(floor, card);
  AddTool(card, 6, "Progress list", "JUMP TO...", ui::kBlue, [&progress] { progress.OnButtonPressed(); });
  AddTool(card, 7, "Reset", "RESET PROGRESS", ui::kTicket, ResetProgress::ResetProgres);

  ui::Button& opener = ui::AddIconButton(hud.left, "Developer", ui::Center({0, 0}, ui::kIconButtonSize),
                                         ui::Sprite::Symbol("build"), ui::kSlate);
  opener.object().Add<DebugOnOFf>();
  // The toggle reads the card's own flag, not whether its parents are active, so each press flips
  // exactly what the last one set.
  opener.on_click.Add([&card = card.object()] { card.SetActive(!card.IsActiveSelf()); });
}

}  // namespace

void RegisterDebugScreen(Catalog& catalog) {
  catalog.managers.push_back([](Floor& floor) { floor.AddManager<RunCs>(); });
  catalog.managers.push_back(AddDebugScreen);
}

}  // namespace bedside

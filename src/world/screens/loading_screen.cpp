/*
 * Builds two full-screen pages with the same heading: the one shown while a scene loads, and the
 * one shown when the game cannot start. The first hands its bar, canvas and pill to the scene
 * loader. The second is registered as a scene and opened at once, and uses only plates, a card and
 * text.
 */
#include "world/screens/loading_screen.h"

#include "engine/core/application.h"
#include "engine/ui/theme.h"
#include "game/foundation/medicine_type.h"
#include "game/foundation/scene_loader.h"

namespace bedside {
namespace {

ui::Sprite IconOf(MedicineType type) { return ui::Sprite::Model(ModelNameOf(type)); }

/// The doctor on a sunny disc, with his medicines around him.
void AddEmblem(ui::Widget& page) {
  ui::Image& halo = ui::AddPlate(page, ui::Center({0, 0}, {420, 420}), ui::kWhite.WithAlpha(0.16f), ui::kRound);
  ui::Image& disc = ui::AddPlate(halo, ui::Fill(44), ui::kLemon, ui::kRound);
  disc.shape.shading = 0.2f;
  ui::AddIcon(disc, ui::Fill(14), ui::Sprite::Model("doctor"));

  // Each badge's centre is about 204 from the middle, just inside the halo's rim at 210. With a
  // radius of 52 it reaches in to 152, so it laps over the edge of the disc, whose radius is 210 -
  // 44 = 166.
  const std::pair<MedicineType, Vec2> medicines[] = {{MedicineType::Pill, {-172, 110}},
                                                     {MedicineType::Syrup, {172, 110}},
                                                     {MedicineType::Bandage, {-172, -110}},
                                                     {MedicineType::Syringe, {172, -110}}};
  for (const auto& [type, at] : medicines) {
    ui::Image& badge = ui::AddCard(halo, ui::Center(at, {104, 104}), ui::kWhite);
    badge.shape.radius = ui::kRound;
    ui::AddIcon(badge, ui::Fill(14), IconOf(type));
  }
}

}  // namespace

SceneLoader& AddLoadingScreen() {
  Object& root = Object::Create("Loading screen");
  // The loader is on the root, above the canvas that it gets as bgCanvasGroup, so a change to the
  // canvas leaves the loader's own object alone.
  SceneLoader& loader = root.Add<SceneLoader>();
  ui::Canvas& screen = ui::AddScreen("Screen", ui::order::kLoading, &root);
  screen.IgnoreInset();

  // The plate goes 2 units past each edge, so no strip of what lies behind shows there.
  ui::Image& page = ui::AddPlate(screen, ui::Fill(-2), ui::kTeal, 0);
  page.shape.shading = 0.25f;
  page.blocks_touches = true;
  ui::AddText(page, ui::Center({0, 330}, {480, 120}), "BEDSIDE", ui::kTitle.Sized(104));
  ui::AddText(page, ui::Center({0, 256}, {480, 40}), "Run your own hospital", ui::kLabel.Colored(ui::kLemon));
  AddEmblem(page);

  const ui::Bar bar = ui::AddBar(page, ui::Center({0, -310}, {400, 40}), ui::kSun);
  ui::AddText(page, ui::Center({0, -362}, {300, 36}), "LOADING...");
  loader.fillImage = bar.fill;
  loader.bgCanvasGroup = &screen;
  // The pill's parent is the track and not the fill, so its size does not depend on how full the
  // bar is.
  loader.m_Fatty = &ui::AddIcon(bar.track, ui::Center({0, 4}, {68, 68}), IconOf(MedicineType::Pill));
  return loader;
}

void OpenStartFailureScreen(const std::string& message) {
  // The message is captured by value because the scene keeps this function, and the caller's
  // string may be gone when it runs.
  App().scenes.Register("Start failure", [message] {
    ui::Canvas& screen = ui::AddScreen("Screen", ui::order::kLoading);
    screen.IgnoreInset();
    ui::Image& page = ui::AddPlate(screen, ui::Fill(-2), ui::kTeal, 0);
    page.shape.shading = 0.25f;
    page.blocks_touches = true;
    ui::AddText(page, ui::Center({0, 330}, {480, 120}), "BEDSIDE", ui::kTitle.Sized(104));
    ui::AddText(page, ui::Center({0, 240}, {480, 40}), "cannot start", ui::kLabel.Colored(ui::kLemon));
    ui::Image& card = ui::AddCard(page, ui::Center({0, -20}, {480, 420}), ui::kWhite);
    ui::AddText(card, ui::Fill(24), message, ui::kBody.Sized(20));
    ui::AddText(page, ui::Center({0, -320}, {480, 60}),
                "Mend the file, or install the game again. Close the window to quit.",
                ui::kCaption.Colored(ui::kWhite));
  });
  // The scene must be registered first, as it is opened by name.
  App().scenes.Open("Start failure");
}

}  // namespace bedside

/// Gallery pages for the pieces that screens are made of.
#include "engine/ui/theme.h"

#include "playtest/gallery/gallery.h"

namespace bedside {
namespace {

// Lays out samples of the interface pieces on one screen and a dialog on another, then shoots them
// at two screen shapes. The values are fixed samples with no game behind them, so a change in a
// picture comes from the pieces or their drawing. The page opens the pieces with a joystick, drags
// it for the first shot, then lets go and adds the dialog for the second.
void AddHudPieces(ui::Canvas& screen) {
  ui::AddPlate(screen, ui::Fill(), ui::kMint, 0);
  ui::AddIconButton(screen, "Settings", ui::TopLeft({14, 14}, ui::kIconButtonSize), ui::Sprite::Symbol("settings"));
  ui::Button& gift =
      ui::AddIconButton(screen, "Gift", ui::TopLeft({14, 90}, {70, 72}), ui::Sprite::Emoji("🎁"), ui::kSun);
  // The negative offsets push the badge 8 units out past the button's corner.
  ui::AddBadge(gift, ui::TopRight({-8, -8}, {28, 28}), "3");

  const ui::Bar stars = ui::AddBar(screen, ui::Top({-20, 26}, {190, 32}), ui::kSun);
  // Fill and text are set apart and have to be kept in step by hand: 45 / 75 = 0.6.
  stars.fill->fill = 0.6f;
  stars.text->text = "45/75";
  ui::AddIcon(stars.track, ui::Left({-30, 2}, {56, 56}), ui::kStarIcon);

  ui::Layout& wallet = ui::AddColumn(screen, ui::TopRight({14, 22}, {0, 0}), 14);
  ui::AddCounter(wallet, ui::Sized(130, 38), ui::kCashIcon).text->text = "12.3K";
  ui::AddCounter(wallet, ui::Sized(130, 38), ui::kTicketIcon).text->text = "4";
  ui::AddCounter(wallet, ui::Sized(130, 38), ui::kGemIcon).text->text = "100";

  ui::AddText(screen, ui::AcrossTop(190, 50), "LEVEL UP! Wavy 0123456789", ui::kTitle);
  // Accented Latin, Cyrillic, Greek, an emoji and a size tag share one line, so a glyph the fonts
  // lack shows up in the picture.
  ui::AddText(screen, ui::AcrossTop(245, 36, 20),
              "Größe · Привет · Γειά · Čaj 🙂 2<size=60%>MIN</size>");
  ui::Layout& buttons = ui::AddRow(screen, ui::Top({0, 300}, {0, 0}));
  ui::AddButton(buttons, "Buy", ui::Sized(160, 68), ui::kCashTag + " 120");
  ui::AddButton(buttons, "Free", ui::Sized(160, 68), ui::kVideoTag + " FREE", ui::kBlue);
  ui::AddButton(buttons, "Most", ui::Sized(160, 68), "MAX").interactable = false;

  ui::Image& card = ui::AddCard(screen, ui::AcrossTop(390, 250, 30));
  ui::ScrollList& list = ui::AddScrollList(card, ui::Fill(8, 8, 8, 14));
  // Four rows of 84 need 336 units, more than the 250 of the card, so the list has something to
  // scroll and cut off.
  for (const char* item : {"item_pill", "item_syrup", "item_bandage", "item_syringe"}) {
    ui::Image& row = ui::AddPlate(list.content, ui::AcrossTop(0, 84, 10));
    ui::AddIcon(row, ui::Left({8, 0}, {68, 68}), ui::Sprite::Model(item));
    // The insets keep clear of the neighbours: 86 on the left passes the icon, which ends at 8 +
    // 68 = 76, and 140 on the right passes the button, which takes 10 + 120. The heading ends 44
    // above the bottom of the row, at 84 - 44 = 40, where the caption below starts.
    ui::AddText(row, ui::Fill(86, 8, 140, 44), "Medicine value", ui::kHeading.Sized(23).Left());
    ui::AddText(row, ui::Fill(86, 40, 140, 6), "Patients pay <color=#2FA53D>10% more</color> for every dose",
                ui::kCaption.Left());
    ui::AddButton(row, "Upgrade", ui::Right({10, 0}, {120, 56}), ui::kGemTag + " 25", ui::kTeal);
  }
}

void AddSampleModal(ui::Canvas& screen) {
  const ui::Modal modal = ui::AddModal(screen, "WELCOME BACK", {430, 440});
  ui::AddText(modal.card, ui::AcrossTop(64, 70, 30), "Your staff kept the wards running while you were away.",
              ui::kBody);
  ui::Layout& rows = ui::AddColumn(modal.card, ui::AcrossTop(150, 0, 28));
  // One flag picks the icon, the caption and the switch position, giving Sound switched on and
  // Music switched off.
  for (const bool on : {true, false}) {
    ui::Image& row = ui::AddPlate(rows, ui::AcrossTop(0, 72));
    ui::AddIcon(row, ui::Left({16, 0}, {40, 40}), ui::Sprite::Symbol(on ? "volume_up" : "music_note"), ui::kBlue);
    ui::AddText(row, ui::Fill(70, 0, 120, 0), on ? "Sound" : "Music", ui::kHeading.Left());
    ui::AddToggle(row, "Switch", ui::Right({14, 0}, ui::kToggleSize), on);
  }
  ui::AddButton(modal.card, "Collect", ui::Bottom({0, 34}, ui::kButtonSize), "COLLECT");
}

const GalleryPage kTheme("theme", [](Studio& studio) {
  studio.Open([] {
    AddHudPieces(ui::AddScreen("Pieces", -1));
    ui::AddJoystick();
  });
  // The first touch puts the thumb down and the second drags it by (35, 30); the time run between
  // them makes the joystick see a press and then a move.
  for (const Vec2 thumb : {Vec2(270, 150), Vec2(305, 180)}) {
    App().Touch(true, thumb);
    studio.Run(0.1f);
  }
  studio.Shoot("theme");

  // The thumb is lifted before the dialog opens, so no drag is still held under it.
  App().Touch(false, {});
  AddSampleModal(ui::AddScreen("Modal", ui::order::kPanel));
  // Resizing after the dialog is built makes the second shot show an existing layout adapting to
  // the new shape.
  App().Resize({900, 2100});
  studio.Run(0.1f);
  studio.Shoot("theme_modal_tall");
});

}  // namespace
}  // namespace bedside

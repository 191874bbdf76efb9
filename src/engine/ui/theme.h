/// The game's one look, as functions that each add a finished piece. A screen is a few lines:
///
///     ui::Canvas& screen = ui::AddScreen("Shop", ui::order::kPanel);
///     ui::Modal modal = ui::AddModal(screen, "SHOP", {420, 320});
///     ui::AddText(modal.card, ui::AcrossTop(70, 90, 30), "Carry one more item", ui::kBody);
///     ui::Button& buy = ui::AddButton(modal.card, "Buy", ui::Bottom({0, 30}, ui::kButtonSize), ui::kCashTag + " 120");
///     buy.on_click.Add([this] { Buy(); });
#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/layout.h"
#include "engine/ui/text.h"

namespace bedside::ui {

inline constexpr Color kInk = Color::Hex(0x27304A);
inline constexpr Color kWhite = Color::Hex(0xFFFFFF);
inline constexpr Color kPaper = Color::Hex(0xF7F9FC);
inline constexpr Color kMist = Color::Hex(0xE1E9F5);
inline constexpr Color kSteel = Color::Hex(0xAEB9CC);
inline constexpr Color kSlate = Color::Hex(0x5B6785);
inline constexpr Color kTeal = Color::Hex(0x19B5A5);
inline constexpr Color kCoral = Color::Hex(0xFF6B6B);
inline constexpr Color kSun = Color::Hex(0xFFC53D);
inline constexpr Color kBlue = Color::Hex(0x3D8BFF);
inline constexpr Color kCash = Color::Hex(0x4CCB5A);
inline constexpr Color kGem = Color::Hex(0xB45CFF);
inline constexpr Color kTicket = Color::Hex(0xFF8A3D);
inline constexpr Color kMint = Color::Hex(0xBFEBDD);
inline constexpr Color kSky = Color::Hex(0xC4E3FA);
inline constexpr Color kPeach = Color::Hex(0xFFDCC4);
inline constexpr Color kLilac = Color::Hex(0xDCD2F7);
inline constexpr Color kLemon = Color::Hex(0xFFF1B8);

inline const Sprite kCashIcon = Sprite::Model("cash_stack");
inline const Sprite kGemIcon = Sprite::Model("gem");
inline const Sprite kTicketIcon = Sprite::Model("ticket");
inline const Sprite kStarIcon = Sprite::Model("star");
inline const Sprite kVideoIcon = Sprite::Symbol("smart_display");
// The same, to put inside a text.
inline const std::string kCashTag = "<model=cash_stack>";
inline const std::string kGemTag = "<model=gem>";
inline const std::string kTicketTag = "<model=ticket>";
inline const std::string kStarTag = "<model=star>";
inline const std::string kVideoTag = "<symbol=smart_display>";

/// For AddScreen.
namespace order {
inline constexpr int kJoystick = 0, kHud = 100, kPanel = 200, kPopup = 300, kFlyingIcons = 400, kLoading = 500,
                     kAd = 600;
}

inline constexpr Vec2 kButtonSize{220, 68};
inline constexpr Vec2 kIconButtonSize{58, 60};
inline constexpr Vec2 kToggleSize{92, 48};

/// A kind of text; `kBody.Sized(18).Left()` varies it.
struct Type {
  TextStyle style;
  Color color;

  Type Sized(float size) const;
  Type Colored(Color other) const { return {style, other}; }
  Type Left() const;
  Type Right() const;
  Type Wrapped() const;
};

// White with an ink outline: these read on anything.
inline constexpr Type kTitle{{.size = 38, .outline = 0.085f}, kWhite};
inline constexpr Type kLabel{{.size = 26, .outline = 0.09f}, kWhite};
inline constexpr Type kSmallLabel{{.size = 18, .outline = 0.11f}, kWhite};
// For cards and bubbles.
inline constexpr Type kHeading{{.size = 28}, kInk};
inline constexpr Type kBody{{.size = 22, .wrap = true}, kInk};
inline constexpr Type kCaption{{.size = 17, .wrap = true}, kSlate};

Text& AddText(Parent parent, const Placement& placement, std::string text, const Type& type = kLabel);
/// A symbol comes white with an ink outline, or plain in any other colour.
Image& AddIcon(Parent parent, const Placement& placement, Sprite sprite, Color color = kWhite);
/// A flat patch of colour: a row's background, a well behind an icon.
Image& AddPlate(Parent parent, const Placement& placement, Color color = kMist, float radius = 16);
/// Thick and outlined, with a shadow. Blocks touches.
Image& AddCard(Parent parent, const Placement& placement, Color color = kPaper);
/// A speech bubble; its tail hangs `kBubbleTail` below the rectangle.
inline constexpr float kBubbleTail = 10;
Image& AddBubble(Parent parent, const Placement& placement, Color color = kWhite);
/// A small capsule with a count or a word; returns its text, whose parent object is the capsule.
Text& AddBadge(Parent parent, const Placement& placement, std::string text, Color color = kCoral);
/// Darkens the whole screen and blocks touches.
Image& AddDimmer(Parent parent);

/// Its children are "Face" and "Caption"; add more to the button itself.
Button& AddButton(Parent parent, std::string name, const Placement& placement, std::string caption = "",
                  Color color = kCash);
Button& AddIconButton(Parent parent, std::string name, const Placement& placement, Sprite icon, Color color = kBlue);
Image& FaceOf(const Button& button);
Text& CaptionOf(const Button& button);
Toggle& AddToggle(Parent parent, std::string name, const Placement& placement, bool on);

struct Bar {
  Image* track;
  Image* fill;  ///< Drive its `fill`, which starts at 0.
  Text* text;   ///< Over the middle; starts empty.
};
Bar AddBar(Parent parent, const Placement& placement, Color color = kCash);

/// A round timer with a picture in its middle.
struct Dial {
  Image* rim;
  Image* fill;  ///< Drive its `fill`, which starts at 0.
  Image* icon;
};
Dial AddDial(Parent parent, const Placement& placement, Sprite icon, Color color = kCash);

/// A currency's capsule, with the icon over its left end.
struct Counter {
  Image* plate;
  Image* icon;
  Text* text;
};
Counter AddCounter(Parent parent, const Placement& placement, Sprite icon);

/// A card in the middle of a dimmed screen, with a title on its upper edge. Leave its top 56 units free.
struct Modal {
  Widget* root;  ///< Show and hide this, and pop the card.
  Image* dimmer;
  Image* card;
  Text* title;
  Button* close;  ///< Not wired; deactivate it if the card has no way out but its own buttons.
};
Modal AddModal(Parent parent, std::string title, Vec2 size, Color color = kTeal);

/// These take the size of their members, so the placement's own size does not matter.
Layout& AddRow(Parent parent, const Placement& placement, float spacing = 10);
Layout& AddColumn(Parent parent, const Placement& placement, float spacing = 10);
/// Add the members to its `content`.
ScrollList& AddScrollList(Parent parent, const Placement& placement, float spacing = 10,
                          Direction direction = Direction::Column);

/// On a screen canvas of its own, under the HUD.
Joystick& AddJoystick(Object* parent = nullptr);

}  // namespace bedside::ui

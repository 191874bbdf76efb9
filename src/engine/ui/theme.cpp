/*
 * Assembles the pieces of the interface out of images, texts and layouts, and hands back
 * references or small bundles of pointers into the tree it has just built. Shapes go through
 * AddShape, lettering through AddText, and rows, columns and scrolled content through AddLayout.
 * Many proportions are worked out from a piece's height, read once just after it is added, so a
 * later resize does not rescale its lettering or corners. Some children are found again by name,
 * which makes those names part of the contract.
 */
#include "engine/ui/theme.h"

#include "engine/ui/button_scale_anim.h"

namespace bedside::ui {
namespace {

constexpr float kLine = 3;  ///< The ink outline of everything that stands out from the screen.

Image& AddShape(Parent parent, std::string name, const Placement& placement, Color color, const Shape& shape) {
  Image& image = Add<Image>(parent, std::move(name), placement);
  image.color = color;
  image.shape = shape;
  return image;
}

Layout& AddLayout(Parent parent, const Placement& placement, Direction direction, float spacing) {
  Layout& layout = Add<Layout>(parent, direction == Direction::Row ? "Row" : "Column", placement);
  layout.direction = direction;
  layout.spacing = spacing;
  return layout;
}

/// The thickness of a button, which leaves its face a little above its centre.
float LipFor(const Widget& button) { return std::clamp(button.size().y * 0.1f, 4.0f, 7.0f); }

}  // namespace

// Works on a copy, as do the other variations, so they can be chained from the shared constants
// without changing them.
Type Type::Sized(float size) const {
  Type varied = *this;
  varied.style.size = size;
  return varied;
}

Type Type::Left() const {
  Type varied = *this;
  varied.style.align = Align::Left;
  return varied;
}

Type Type::Right() const {
  Type varied = *this;
  varied.style.align = Align::Right;
  return varied;
}

Type Type::Wrapped() const {
  Type varied = *this;
  varied.style.wrap = true;
  return varied;
}

Text& AddText(Parent parent, const Placement& placement, std::string text, const Type& type) {
  Text& widget = Add<Text>(parent, "Text", placement);
  widget.text = std::move(text);
  widget.style = type.style;
  widget.color = type.color;
  return widget;
}

Image& AddIcon(Parent parent, const Placement& placement, Sprite sprite, Color color) {
  // The outline depends on the colour being exactly kWhite; a white with another alpha comes out
  // plain.
  Image& icon = AddShape(parent, "Icon", placement, color, {.outline = color == kWhite ? 2.5f : 0});
  icon.sprite = std::move(sprite);
  // Without a sprite the shape would show, so an icon that waits for its picture gets one that draws nothing.
  if (!icon.sprite) icon.sprite = Sprite::Emoji("");
  return icon;
}

Image& AddPlate(Parent parent, const Placement& placement, Color color, float radius) {
  return AddShape(parent, "Plate", placement, color, {.radius = radius});
}

Image& AddCard(Parent parent, const Placement& placement, Color color) {
  Image& card = AddShape(parent, "Card", placement, color, {.radius = 28, .outline = kLine, .lip = 8, .shadow = 8});
  card.blocks_touches = true;
  return card;
}

Image& AddBubble(Parent parent, const Placement& placement, Color color) {
  return AddShape(parent, "Bubble", placement, color,
                  {.radius = 17, .outline = 2.5f, .shadow = 4, .tail = kBubbleTail, .shading = 0.1f});
}

// The lettering follows the capsule's height: 30 units give a size of 18.6. What comes back is the
// text, so the capsule has to be reached through its parent.
Text& AddBadge(Parent parent, const Placement& placement, std::string text, Color color) {
  Image& badge = AddShape(parent, "Badge", placement, color, {.radius = kRound, .outline = 2.5f, .shading = 0.2f});
  return AddText(badge, Fill(4, 1, 4, 1), std::move(text), kSmallLabel.Sized(badge.size().y * 0.62f));
}

Image& AddDimmer(Parent parent) {
  // A negative inset grows the rectangle: it reaches 200 units past each side of the parent, so a
  // parent 400 wide gets a dimmer 800 wide.
  constexpr float kBeyondInset = -200;
  Image& dimmer = AddShape(parent, "Dimmer", Fill(kBeyondInset), Color::Hex(0x171C4A, 0.72f), {});
  dimmer.blocks_touches = true;
  return dimmer;
}

Button& AddButton(Parent parent, std::string name, const Placement& placement, std::string caption, Color color) {
  Button& button = AddPressable(parent, std::move(name), placement);
  const float height = button.size().y, lip = LipFor(button);
  AddShape(button, "Face", Fill(), color,
           {.radius = std::min(height * 0.3f, 20.0f),
            .outline = kLine,
            .lip = lip,
            .shadow = 3,
            .shading = 0.16f,
            .glossy = true});
  const Type type = kLabel.Sized(std::min(height * 0.44f, 30.0f));
  // CaptionOf looks for this name, as FaceOf does for "Face"; renaming either child breaks them.
  AddText(button, Fill(10, kLine, 10, kLine + lip), std::move(caption), type).object().name = "Caption";
  return button;
}

// Keeps the empty caption, so CaptionOf works here too. On a button 60 high a symbol is inset by
// 9.6 and other pictures by 6, with the lip of 6 added below so that the picture centres on the
// face.
Button& AddIconButton(Parent parent, std::string name, const Placement& placement, Sprite icon, Color color) {
  Button& button = AddButton(parent, std::move(name), placement, "", color);
  const float margin = button.size().y * (icon.kind == Sprite::Kind::Symbol ? 0.16f : 0.1f);
  AddIcon(button, Fill(margin, margin, margin, margin + LipFor(button)), std::move(icon));
  return button;
}

// The child is dereferenced at once, so the button must have one of that name.
Image& FaceOf(const Button& button) { return *button.object().FindChild("Face")->Get<Image>(); }
Text& CaptionOf(const Button& button) { return *button.object().FindChild("Caption")->Get<Text>(); }

Toggle& AddToggle(Parent parent, std::string name, const Placement& placement, bool on) {
  constexpr float kSlideSeconds = 0.15f;
  Toggle& toggle = AddPressable<Toggle>(parent, std::move(name), placement);
  toggle.SetOnWithoutNotify(on);
  // The knob is as wide as the toggle is high, so its centre moves by half of what remains: 22
  // units either way on a toggle of 92 by 48.
  const float height = toggle.size().y, travel = (toggle.size().x - height) / 2;
  Image& track = AddShape(toggle, "Face", Fill(0, 4, 0, 4), on ? kCash : kSteel, {.radius = kRound, .outline = kLine});
  Image& knob = AddShape(toggle, "Knob", Center({on ? travel : -travel, 0}, Vec2(height)), kWhite,
                         {.radius = kRound, .outline = kLine, .lip = 4, .shadow = 2});
  // The handler holds references to two children of the toggle, so they must stay for as long as
  // it can be called.
  toggle.on_shown.Add([&track, &knob, travel](bool now_on) {
    const float seconds = knob.object().IsActive() ? kSlideSeconds : 0;
    // Running tweens are killed first, or a quick second tap would leave two pulling at the same
    // knob. A hidden toggle gets no slide: its tweens last 0 seconds and are ended on the spot
    // below.
    tween::Kill(track);
    tween::Kill(knob.object());
    Tween tint = tween::To(track, track.color, now_on ? kCash : kSteel, seconds).SetRealTime();
    Tween slide = tween::LocalMove(knob.object(), {now_on ? travel : -travel, 0, 0}, seconds).SetRealTime();
    if (seconds > 0) return;
    tint.Kill(true);
    slide.Kill(true);
  });
  return toggle;
}

Bar AddBar(Parent parent, const Placement& placement, Color color) {
  Image& track = AddShape(parent, "Bar", placement, Color::Hex(0x46527A), {.radius = kRound, .outline = kLine});
  // Inset by the width of the track's outline, so that the fill leaves the ink visible.
  Image& fill = AddShape(track, "Fill", Fill(kLine), color, {.radius = kRound, .shading = 0.25f, .glossy = true});
  fill.fill = 0;
  return {&track, &fill, &AddText(track, Fill(8, 0, 8, 0), "", kSmallLabel.Sized(track.size().y * 0.66f))};
}

Dial AddDial(Parent parent, const Placement& placement, Sprite icon, Color color) {
  Image& rim =
      AddShape(parent, "Dial", placement, Color::Hex(0x46527A), {.radius = kRound, .outline = 2.5f, .shadow = 4});
  // The ring that shows is what the face leaves of the fill. On a dial of 60 the face is inset by
  // 9.6 and the fill by 2.5, so the ring is 7.1 wide.
  const float band = rim.size().y * 0.16f;
  Image& fill = AddShape(rim, "Fill", Fill(2.5f), color, {.radius = kRound, .shading = 0.25f});
  fill.fill = 0;
  fill.fill_mode = FillMode::Radial;
  Image& face = AddShape(rim, "Face", Fill(band), kWhite, {.radius = kRound, .shading = 0.1f});
  // The face is white, so a symbol is drawn in ink, which also drops the outline that AddIcon
  // gives to white.
  const Color tint = icon.kind == Sprite::Kind::Symbol ? kInk : kWhite;
  return {&rim, &fill, &AddIcon(face, Fill(band * 0.55f), std::move(icon), tint)};
}

Counter AddCounter(Parent parent, const Placement& placement, Sprite icon) {
  // Solid, like the bars beside it, so that nothing of the world shows through the figures.
  Image& plate = AddShape(parent, "Counter", placement, Color::Hex(0x46527A), {.radius = kRound, .outline = kLine});
  const float height = plate.size().y;
  // The icon starts 0.3 of the height left of the plate and is 1.35 wide, so it ends at 1.05, just
  // where the text begins. At a height of 40 that is from -12 to 42.
  return {&plate, &AddIcon(plate, Left({-height * 0.3f, 0}, Vec2(height * 1.35f)), std::move(icon)),
          &AddText(plate, Fill(height * 1.05f, 0, height * 0.3f, 0), "0", kLabel.Sized(height * 0.66f))};
}

// The dimmer and the card are siblings under the root, so the card can be animated without moving
// the dimmer.
Modal AddModal(Parent parent, std::string title, Vec2 size, Color color) {
  Widget& root = Add(parent, "Modal");
  Image& dimmer = AddDimmer(root);
  Image& card = AddCard(root, Sized(size.x, size.y));
  // Rises 30 units above the card and reaches 44 down into it, 52 short of each side: on a card
  // 420 wide it is 316 wide.
  Image& ribbon = AddShape(card, "Ribbon", AcrossTop(-30, 74, 52), color,
                           {.radius = 24, .outline = kLine, .lip = 7, .shadow = 4, .shading = 0.16f, .glossy = true});
  Text& heading = AddText(ribbon, Fill(16, 4, 16, 11), std::move(title), kTitle.Sized(34));
  // Negative margins push the button past the corner, 12 units to the right and 18 up.
  Button& close = AddIconButton(card, "Close", TopRight({-12, -18}, {52, 54}), Sprite::Symbol("close"), kCoral);
  FaceOf(close).shape.radius = kRound;
  return {&root, &dimmer, &card, &heading, &close};
}

Layout& AddRow(Parent parent, const Placement& placement, float spacing) {
  return AddLayout(parent, placement, Direction::Row, spacing);
}

Layout& AddColumn(Parent parent, const Placement& placement, float spacing) {
  return AddLayout(parent, placement, Direction::Column, spacing);
}

ScrollList& AddScrollList(Parent parent, const Placement& placement, float spacing, Direction direction) {
  ScrollList& list = Add<ScrollList>(parent, "List", placement);
  // The content is pinned to the edge where scrolling starts and has no length of its own yet.
  // Hugging its members, a row then grows to the right and a column downwards, as ScrollList
  // expects.
  const Placement down_the_left{.anchor_low = {0, 0}, .anchor_high = {0, 1}};
  list.content = &AddLayout(list, direction == Direction::Row ? down_the_left : AcrossTop(0, 0), direction, spacing);
  list.content->padding = Vec2(spacing);
  constexpr Vec2 kMoreSize{60, 32};
  constexpr float kMoreInset = 6;
  const bool row = direction == Direction::Row;
  // A child of the list and not of the content, so it stays put while the content moves. For a row
  // its sides are swapped, and half the short side as radius makes it a capsule either way.
  const Placement end = row ? Right({kMoreInset, 0}, {kMoreSize.y, kMoreSize.x}) : Bottom({0, kMoreInset}, kMoreSize);
  Image& more = AddPlate(list, end, kTeal, kMoreSize.y / 2);
  AddIcon(more, Center({0, 0}, Vec2(kMoreSize.y)), Sprite::Symbol(row ? "chevron_right" : "expand_more"));
  list.more = &more;
  more.object().SetActive(false);
  return list;
}

Joystick& AddJoystick(Object* parent) {
  constexpr float kKnobSize = 62, kBaseSize = 2 * Joystick::kReach + 28;
  Joystick& joystick = Add<Joystick>(AddScreen("Joystick", order::kJoystick, parent), "Stick");
  joystick.base = &AddShape(joystick, "Base", Sized(kBaseSize, kBaseSize), kInk.WithAlpha(0.22f),
                            {.radius = kRound, .outline = 4, .outline_color = kWhite.WithAlpha(0.8f)});
  joystick.knob = &AddShape(joystick.base, "Knob", Sized(kKnobSize, kKnobSize), kWhite,
                            {.radius = kRound, .lip = 5, .shadow = 4, .shading = 0.1f});
  // Comes last, once both the base and the knob are set.
  joystick.Reset();
  return joystick;
}

}  // namespace bedside::ui

/*
 * Tests the user interface from the outside: widgets are built in a running test app, a simulated
 * thumb or the world under the labels is moved, and the tests look at what a player would see or
 * hit. The fixture they share supplies a HUD canvas, a joystick that competes with the buttons for
 * the thumb, and a log of clicks. Columns, lists and labels are arranged during a step, so a test
 * steps between a change and its effect, while the label checks can also be asked beforehand to
 * show that there was a fault to clear. The rich text test needs no app and calls the parser
 * directly.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/ui/label_layout.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/theme.h"
#include "engine/ui/touch.h"
#include "support/test_app.h"

namespace bedside::ui {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Converting to Vec2 lets a screen point that carries a depth match on x and y alone.
MATCHER_P(IsNear, wanted, "") { return glm::distance(Vec2(arg), wanted) < 0.01f; }

class UiTest : public AppTest {
 protected:
  void OnStart() override {
    screen = &AddScreen("Hud", order::kHud);
    joystick = &AddJoystick();
  }

  Button& AddLoggedButton(Parent parent, const std::string& name, const Placement& placement) {
    Button& button = AddButton(parent, name, placement);
    // The name is captured by copy, because the handler outlives the reference passed in.
    button.on_click.Add([this, name] { clicks.push_back(name); });
    return button;
  }

  // Keeps the order of ReachableButtons, which the tests rely on: of two list rows, the one added
  // later comes first.
  static std::vector<std::string> Reachable() {
    std::vector<std::string> names;
    for (const ReachableButton& reachable : ReachableButtons()) names.push_back(reachable.button->object().name);
    return names;
  }

  Canvas* screen = nullptr;
  Joystick* joystick = nullptr;
  std::vector<std::string> clicks;
};

TEST_F(UiTest, AnchorsHoldOnAnyScreenAndAgreeWithTheUiCamera) {
  Widget& corner = Add(Add(screen, "Group"), "Corner", TopRight({10, 20}, {100, 40}));
  Widget& footer = Add(screen, "Footer", AcrossBottom(0, 60));
  SetBottomInset(50);
  // The scale is the smaller of width / 540 and height / 960: 1080 x 2520 gives min(2, 2.625) = 2,
  // and 1200 x 480 gives min(2.22, 0.5) = 0.5.
  const std::pair<Vec2, float> kScreens[] = {{{540, 960}, 1}, {{1080, 2520}, 2}, {{1200, 480}, 0.5f}};
  for (const auto& [pixels, scale] : kScreens) {
    App().Resize(pixels);
    Step();
    // The centre lies 10 + 100 / 2 = 60 units from the right and 20 + 40 / 2 = 40 from the top.
    EXPECT_THAT(corner.ScreenPosition(), IsNear(pixels - Vec2(60, 40) * scale));
    EXPECT_THAT(Camera::Ui()->WorldToScreen(corner.object().Position()), IsNear(corner.ScreenPosition()));
    // The inset lifts the footer, so its centre is at 50 + 60 / 2 = 80 units.
    EXPECT_THAT(footer.ScreenPosition(), IsNear(Vec2(pixels.x / 2, 80 * scale)));
    EXPECT_FLOAT_EQ(footer.size().x, pixels.x / scale);
  }
}

TEST_F(UiTest, AColumnClosesTheGapOfAHiddenMember) {
  Layout& column = AddColumn(screen, Top({0, 0}, {0, 0}), 10);
  Widget& background = Add(column, "Background");
  Widget& first = Add(column, "First", Sized(80, 40));
  Widget& second = Add(column, "Second", Sized(60, 20));
  Step();
  // From the top at 960: 40 for the first, a gap of 10, then half of 20 puts the second's centre
  // at 900. With the first hidden, its gap goes too and the centre is 960 - 10 = 950.
  EXPECT_THAT(second.ScreenPosition(), IsNear(Vec2(270, 900)));
  first.SetActive(false);
  Step();
  EXPECT_THAT(second.ScreenPosition(), IsNear(Vec2(270, 950)));
  // The background takes no place in the column but fills it, so it shrinks to the one member
  // left.
  EXPECT_EQ(background.size(), Vec2(60, 20));
}

TEST_F(UiTest, AButtonClicksOnlyWhenLiftedOnItWhileItStillAnswers) {
  Button& button = AddLoggedButton(screen, "Buy", Sized(200, 60));
  // 200 units up is well clear of the button, which reaches only 30 above its centre.
  const Vec2 on = button.ScreenPosition(), off = on + Vec2(0, 200);
  Drag(on, off);
  // The press began on the button, so the joystick must not take it even once the thumb has left.
  EXPECT_EQ(joystick->Direction(), Vec2(0));
  Release();
  // A press that began elsewhere does not become the button's by ending on it.
  Drag(off, on);
  Release();
  Press(on);
  // The canvas stops answering between press and release, and it is the state at the release that
  // counts.
  screen->interactable = false;
  Release();
  screen->interactable = true;
  Press(on);
  // Losing focus with the thumb down must end the press without a click.
  App().SetFocus(false);
  Step();
  App().SetFocus(true);
  EXPECT_THAT(clicks, IsEmpty());

  // Runs after the logging handler and destroys the canvas, the button included, in the middle of
  // its own click.
  button.on_click.Add([&] { screen->object().Destroy(); });
  // There is no release between the two drags, so this is one press that leaves the button and
  // returns, which does click.
  Drag(on, off);
  Drag(off, on);
  Release();
  EXPECT_THAT(clicks, ElementsAre("Buy"));
}

TEST_F(UiTest, AButtonIsDippedOnlyWhileTheThumbIsOnIt) {
  Button& button = AddButton(screen, "Buy", Sized(200, 60));
  const Vec2 on = button.ScreenPosition(), off = on + Vec2(0, 200);
  const auto scaleAt = [&](Vec2 thumb) {
    Press(thumb);
    // Gives the squash time to settle before it is read.
    Run(0.2);
    return button.Squash();
  };
  EXPECT_FLOAT_EQ(scaleAt(on), 0.9f);
  EXPECT_FLOAT_EQ(scaleAt(off), 1);
  EXPECT_FLOAT_EQ(scaleAt(on), 0.9f);
  button.SetActive(false);
  Release();
  button.SetActive(true);
  // Read with no time run since it was shown again, so the dip must have been dropped at once and
  // not eased out.
  EXPECT_FLOAT_EQ(button.Squash(), 1) << "it was hidden under the thumb";
}

TEST_F(UiTest, AWorldButtonComesBeforeTheJoystickAndAfterAPanel) {
  AddGameCamera(Object::Create("Rig"));
  Object& label = Object::Create("Room").AddChild("Label", {2, 1, 3}, 135);
  AddLoggedButton(AddWorldCanvas(label), "Claim", Sized(100, 50));
  const Vec2 pixel = Camera::Main()->WorldToScreen(label.Position());
  // The thumb moves, but stays on the button: the joystick gets nothing and the release still
  // clicks.
  Drag(pixel, pixel + Vec2(30, 0));
  EXPECT_EQ(joystick->Direction(), Vec2(0));
  Release();
  EXPECT_THAT(clicks, ElementsAre("Claim"));

  const Modal modal = AddModal(AddScreen("Panel", order::kPanel), "Title", {200, 200});
  EXPECT_THAT(Reachable(), ElementsAre("Close"));
  Tap(pixel);
  // Still the one click from before, since the open panel keeps the tap from the world button
  // behind it.
  EXPECT_EQ(clicks.size(), 1u);

  modal.root->SetActive(false);
  EXPECT_THAT(Reachable(), ElementsAre("Claim"));
  // Scaled to nothing, the label leaves no area to hit, though it is still active.
  label.SetLocalScale(0);
  EXPECT_FALSE(IsOverUi(pixel));
}

TEST_F(UiTest, WorldLabelsShowWholeClearOfTheHudAndOfEachOtherAndAPinnedOneStays) {
  AddGameCamera(Object::Create("Rig"));
  AddPlate(screen, TopLeft({12, 14}, {120, 80}), kBlue, 10).keeps_labels_out = true;
  // The depth of the world's origin; placing the anchors at this one depth makes their labels show
  // at the same size.
  const float depth = Camera::Main()->WorldToScreen(Vec3(0)).z;
  const auto labelAt = [&](const char* name, Vec2 pixel, bool pinned = false) -> Canvas& {
    Object& anchor = Object::Create(name);
    anchor.SetPosition(Camera::Main()->ScreenToWorld({pixel, depth}));
    Canvas& canvas = AddWorldCanvas(anchor);
    canvas.pinned = pinned;
    AddPlate(canvas, Sized(100, 40), kWhite, 8);
    return canvas;
  };
  // From here on this name is the size in pixels and hides the fixture's canvas, so the badge had
  // to be added above.
  const Vec2 screen = Screen::Size();
  const float unit = PixelsPerUnit();
  Canvas& edge = labelAt("Half off the right edge", {screen.x - 5, screen.y / 2});
  Canvas& under = labelAt("Under the badge", Vec2(60, 960 - 50) * unit);
  Canvas& price = labelAt("Price", screen / 3.f, true);
  // Only 20 by 10 units from the price, for plates of 100 by 40. As the price is pinned, the count
  // has to do all the moving.
  Canvas& count = labelAt("Count on the price", screen / 3.f + Vec2(20, 10) * unit);
  Canvas& left = labelAt("Left bed", Vec2(screen.x / 2, screen.y * 0.6f));
  Canvas& right = labelAt("Right bed", Vec2(screen.x / 2 + 30 * unit, screen.y * 0.6f));
  // Wholly off the screen, so it is neither reported nor pulled into view.
  Canvas& away = labelAt("Out of sight", {screen.x * 3, screen.y / 2});
  // A label shows 48 units high at that distance: this one is 3 over the other.
  labelAt("Just over the right bed", Vec2(screen.x / 2 + 30 * unit, screen.y * 0.6f + 51 * unit));
  // A plate on the floor, half off the left edge, with its price along its near edge.
  Object& zone = Object::Create("Zone");
  zone.SetPosition(Camera::Main()->ScreenToWorld({Vec2(0, screen.y * 0.25f), depth}));
  Widget& plate = AddPlate(AddWorldCanvas(zone, Space::Floor), Sized(190, 190), kBlue, 10);
  Widget& tag = AddPlate(plate, Bottom({0, -5}, {84, 27}), kWhite, 8);
  // Lets the price move along its plate, while the plate keeps its place on the floor.
  tag.slides_into_view = true;
  const auto faults = [] {
    std::map<std::string, int> kinds;
    for (const std::string& fault : LabelLayoutFaults()) {
      for (const char* kind :
           {"outside the margin", "under the HUD", "overlaps", "almost touches", "its plate has room"}) {
        // A fault text raises the count of each phrase it contains, and a phrase never found gets
        // no entry, so the whole map can be compared at once.
        if (fault.find(kind) != std::string::npos) ++kinds[kind];
      }
    }
    return kinds;
  };
  // The two overlaps are the count on the price and the two beds; the label 3 units above the beds
  // almost touches both. Asking before the step proves that the empty list after it is the
  // layout's doing.
  EXPECT_EQ(faults(), (std::map<std::string, int>{{"almost touches", 2},
                                                  {"its plate has room", 1},
                                                  {"outside the margin", 2},
                                                  {"overlaps", 2},
                                                  {"under the HUD", 2}}))
      << "the check sees what is wrong before the layout has run";

  Step();
  EXPECT_THAT(LabelLayoutFaults(), IsEmpty());
  EXPECT_GT(tag.slid.x, 0) << "the price slides along its plate, which stays";
  EXPECT_LT(edge.Nudge().x, 0);
  EXPECT_LT(under.Nudge().y, 0) << "down, rather than off the screen";
  EXPECT_EQ(price.Nudge(), Vec2(0));
  EXPECT_NE(count.Nudge(), Vec2(0));
  EXPECT_NE(left.Nudge(), right.Nudge()) << "both make way, so that both can be read";
  EXPECT_EQ(away.Nudge(), Vec2(0));
}

TEST_F(UiTest, OthersLabelsMakeWayForThePlayerAndWhatHeCarriesButHisOwnAndPinnedOnesStay) {
  AddGameCamera(Object::Create("Rig"));
  const float depth = Camera::Main()->WorldToScreen(Vec3(0)).z;
  const Vec3 middle = Camera::Main()->ScreenToWorld({Screen::Size() / 2.f, depth});
  Object& player = Object::Create("Player");
  player.SetPosition(middle);
  // The second argument names whom the box belongs to: labels anchored under the player are exempt
  // from it.
  player.AddChild("Body").Add<LabelKeepOut>(Bounds{Vec3(-0.4f, 0, -0.4f), Vec3(0.4f, 1.6f, 0.4f)}, &player);
  // What he carries sits apart from him, above his head, and starts empty.
  auto& stack = player.AddChild("Stack", {0, 3, 0}).Add<LabelKeepOut>(Bounds{}, &player);
  const auto at = [](const char* name, Vec3 position) -> Object& {
    Object& object = Object::Create(name);
    object.SetPosition(position);
    return object;
  };
  const auto labelOn = [&](Object& anchor, bool pinned = false) -> Canvas& {
    Canvas& canvas = AddWorldCanvas(anchor);
    canvas.pinned = pinned;
    AddPlate(canvas, Sized(80, 30), kWhite, 8);
    return canvas;
  };
  // About 60 pixels to the metre across and 40 up: each label lies over one side or end of him, clear of the others.
  Canvas& own = labelOn(player.AddChild("Hint", {-1.1f, 1.2f, 0}));
  Canvas& other = labelOn(at("Patient's need", middle + Vec3(1.1f, 0.9f, 0)));
  Canvas& pinned = labelOn(at("Price", middle + Vec3(0, -0.3f, 0)), true);
  Canvas& overStack = labelOn(at("Over the stack", middle + Vec3(0, 3.2f, 0)));
  const auto liesOver = [] {
    // The fault names the owner of the box, not the child that holds it, so body and stack both
    // count as Player.
    return std::ranges::count_if(LabelLayoutFaults(),
                                 [](const std::string& fault) { return fault.ends_with("lies over Player"); });
  };
  EXPECT_EQ(liesOver(), 1) << "the other's label, not his own nor the pinned one, nor one where he carries nothing";

  Step();
  EXPECT_EQ(liesOver(), 0);
  EXPECT_NE(other.Nudge(), Vec2(0));
  EXPECT_EQ(own.Nudge(), Vec2(0));
  EXPECT_EQ(pinned.Nudge(), Vec2(0));
  // The stack's box is still empty, so the label above his head has nothing to avoid.
  EXPECT_EQ(overStack.Nudge(), Vec2(0));

  // In the stack's own space, which starts 3 up: the box spans 2.8 to 3.6 above the player's
  // origin and so covers the label at 3.2. The check sees it at once, but the label moves only in
  // the next step.
  stack.box = Bounds{Vec3(-0.3f, -0.2f, -0.3f), Vec3(0.3f, 0.6f, 0.3f)};
  EXPECT_EQ(liesOver(), 1) << "once he carries something there";
  Step();
  EXPECT_EQ(liesOver(), 0);
  EXPECT_NE(overStack.Nudge(), Vec2(0));
}

TEST_F(UiTest, APriceKeptInViewAsItsPlateCreepsOffTheEdgeStaysPutFromFrameToFrame) {
  AddGameCamera(Object::Create("Rig"));
  const float depth = Camera::Main()->WorldToScreen(Vec3(0)).z;
  const Vec2 screen = Screen::Size();
  Object& zone = Object::Create("Zone");
  Widget& plate = AddPlate(AddWorldCanvas(zone, Space::Floor), Sized(190, 190), kBlue, 10);
  Widget& tag = AddPlate(plate, Bottom({0, -5}, {84, 27}), kWhite, 8);
  tag.slides_into_view = true;
  // Down the left edge until little of it shows, a fraction of a pixel each frame, as when the camera follows him.
  const Vec3 from = Camera::Main()->ScreenToWorld({Vec2(40, screen.y * 0.8f), depth});
  const Vec3 to = Camera::Main()->ScreenToWorld({Vec2(-5, screen.y * 0.2f), depth});
  constexpr int kFrames = 600;
  int flips = 0;
  // Where the tag was two frames ago and one frame ago.
  Vec2 before{0}, last{0};
  for (int frame = 0; frame <= kFrames; ++frame) {
    // Sideways this is 45 pixels in 600 frames, about 0.075 a frame, so a layout that wavers
    // between two answers would have many chances to show it.
    zone.SetPosition(glm::mix(from, to, static_cast<float>(frame) / kFrames));
    Step();
    ASSERT_THAT(LabelLayoutFaults(), IsEmpty()) << "frame " << frame;
    // Away from where it was and straight back: it flips between two places.
    flips += glm::distance(tag.slid, last) > 1 && glm::distance(tag.slid, before) < 1;
    // Shifts the history by one frame. Slides of 0, 5 and 0 count as one flip: the third is 5 from
    // the last but 0 from the one before.
    before = std::exchange(last, tag.slid);
  }
  EXPECT_GT(tag.slid.x, 0) << "the price was kept in view";
  EXPECT_EQ(flips, 0);
}

TEST_F(UiTest, EdgeIndicatorsKeepLabelsOffAndAPriceWithNoRoomToShowWholeIsNotDrawn) {
  AddGameCamera(Object::Create("Rig"));
  SetBottomInset(50);
  Image& badge = AddPlate(screen, TopLeft({12, 14}, {120, 80}), kBlue, 10);
  badge.object().name = "Badge";
  badge.keeps_labels_out = true;
  // The indicator has no size of its own and sits in the middle of the screen; its plate of 52 by
  // 52 is what labels must avoid.
  Widget& indicator = Add(screen, "Indicator", Sized(0, 0));
  indicator.points_off_screen = true;
  AddPlate(indicator, Sized(52, 52), kSun, 26);
  const float depth = Camera::Main()->WorldToScreen(Vec3(0)).z;
  const Vec2 screen = Screen::Size(), middle = screen / 2.f;
  const float unit = PixelsPerUnit();
  // Takes the centre in pixels but the size in units, as the cases below mix the two.
  const auto box = [&](Vec2 centre, Vec2 size) {
    return PixelBox{centre - size * unit / 2.f, centre + size * unit / 2.f};
  };

  // The banner's case spans 60 - 15 = 45 to 75 units, just below the top of the inset at 50; the
  // first case is clear because it lies 200 above an indicator that reaches only 26.
  const std::pair<PixelBox, std::optional<std::string>> kCases[] = {
      {box(middle + Vec2(0, 200) * unit, {80, 30}), std::nullopt},
      {box({screen.x * 2, middle.y}, {80, 30}), std::nullopt},  // Wholly off: the indicators' to show.
      {box({screen.x, middle.y}, {80, 30}), "is cut at the screen's edge"},
      {box({middle.x, 60 * unit}, {80, 30}), "is under the banner"},
      {box(Vec2(60, 960 - 50) * unit, {40, 20}), "is under Badge"},
      {box(middle, {80, 30}), "is under an edge arrow"},
  };
  for (const auto& [where, covered] : kCases) EXPECT_EQ(WhatCovers(where), covered) << covered.value_or("clear");

  Object& anchor = Object::Create("Count on the indicator");
  anchor.SetPosition(Camera::Main()->ScreenToWorld({middle, depth}));
  Canvas& count = AddWorldCanvas(anchor);
  AddPlate(count, Sized(100, 40), kWhite, 8);
  // A plate on the floor of which a sliver shows at the left edge, too narrow for its price.
  Object& zone = Object::Create("Zone");
  zone.SetPosition(Camera::Main()->ScreenToWorld({Vec2(-70 * unit, screen.y * 0.3f), depth}));
  Widget& plate = AddPlate(AddWorldCanvas(zone, Space::Floor), Sized(190, 190), kBlue, 10);
  Widget& tag = AddPlate(plate, Bottom({0, -5}, {84, 27}), kWhite, 8);
  tag.slides_into_view = true;
  const auto drawn = [&tag] {
    const std::vector<PlacedWidget> placed = PlaceCanvas(*tag.object().GetInParents<Canvas>());
    // A price that is not drawn is still among the placed widgets, with an alpha of 0. The search
    // relies on that, since it reads the entry without checking that one was found.
    return std::ranges::find(placed, &tag, &PlacedWidget::widget)->alpha > 0;
  };
  EXPECT_THAT(LabelLayoutFaults(), Not(IsEmpty())) << "the count lies under the indicator";

  Step();
  EXPECT_THAT(LabelLayoutFaults(), IsEmpty());
  EXPECT_NE(count.Nudge(), Vec2(0));
  EXPECT_FALSE(drawn()) << "rather than cut";
  // Centred 40 units inside the edge, the plate shows about 40 + 95 = 135 units of its width,
  // enough for a price of 84.
  zone.SetPosition(Camera::Main()->ScreenToWorld({Vec2(40 * unit, screen.y * 0.3f), depth}));
  Step();
  EXPECT_TRUE(drawn()) << "once there is room";
  EXPECT_THAT(LabelLayoutFaults(), IsEmpty());

  // A price under the indicator that points at it stays where it is, which the check takes as the layout does: the
  // indicator goes once the price shows.
  tag.pointed_at_by = &indicator;
  // Out of the way, so that the price and the indicator are the only two left to meet.
  count.SetActive(false);
  // The price lies along the plate's near edge, so raising the plate by 76 units brings the price
  // down onto the indicator in the middle.
  zone.SetPosition(Camera::Main()->ScreenToWorld({middle + Vec2(0, 76) * unit, depth}));
  Step();
  // Without this the empty list below would prove nothing, as the price might simply have slid
  // clear.
  ASSERT_TRUE(tag.slid == Vec2(0)) << "it has not moved";
  EXPECT_THAT(LabelLayoutFaults(), IsEmpty());
}

TEST_F(UiTest, DraggingAListScrollsItWithoutClickingAndClipsItsButtons) {
  ScrollList& list = AddScrollList(screen, Sized(300, 200), 0);
  for (const char* name : {"A", "B", "C", "D"}) AddLoggedButton(list.content, name, AcrossTop(0, 100));
  Step();
  // The list shows 200 of its 400 units, so rows C and D are clipped and cannot be hit.
  EXPECT_THAT(Reachable(), ElementsAre("B", "A"));
  Step();  // Once the rows have been laid out.
  EXPECT_TRUE(list.more->object().IsActive()) << "a sign shows that more lies below";

  Press({270, 420});
  // The thumb starts on row B and travels 360 units, more than the 200 there are to scroll, so the
  // offset must stop at the end.
  for (float y = 440; y < 800; y += 20) Press({270, y});
  Release();
  Run(1);
  EXPECT_THAT(clicks, IsEmpty());
  EXPECT_FLOAT_EQ(list.offset(), 200);
  EXPECT_THAT(Reachable(), ElementsAre("D", "C"));
  EXPECT_FALSE(list.more->object().IsActive()) << "at the end";
  Tap(ReachableButtons().front().pixel);
  EXPECT_THAT(clicks, ElementsAre("D"));

  list.Reveal(*list.object().FindChild("B")->Get<Widget>());
  // B takes up 100 to 200 of the content. An offset of 50 shows 50 to 250, which puts it in the
  // middle and not just inside the edge.
  EXPECT_FLOAT_EQ(list.offset(), 50);
  Step();
  EXPECT_TRUE(list.more->object().IsActive());
}

TEST_F(UiTest, TheJoystickTrailsTheThumbAndTakesHoldAgainAfterABreak) {
  Drag({100, 200}, {100 + Joystick::kReach / 2, 200});
  EXPECT_THAT(joystick->Direction(), IsNear(Vec2(0.5f, 0)));
  // Far beyond its reach, the direction stays at length 1 and the base is drawn along to one reach
  // behind the thumb, at 500 - kReach.
  Press({500, 200});
  EXPECT_THAT(joystick->Direction(), IsNear(Vec2(1, 0)));
  // One reach to the left of where the base now is, which gives full left; a base still at 100
  // would give another answer.
  Press({500 - 2 * Joystick::kReach, 200});
  EXPECT_THAT(joystick->Direction(), IsNear(Vec2(-1, 0)));

  joystick->SetEnabled(false);
  Press({300, 200});
  EXPECT_EQ(joystick->Direction(), Vec2(0));
  joystick->SetEnabled(true);
  // The thumb was never lifted, yet the joystick takes hold afresh at 300, so the direction is
  // straight up and owes nothing to the old base.
  Drag({300, 200}, {300, 400});
  EXPECT_THAT(joystick->Direction(), IsNear(Vec2(0, 1)));
  Release();
  EXPECT_EQ(joystick->Direction(), Vec2(0));
  EXPECT_FALSE(joystick->base->object().IsActive());
}

TEST_F(UiTest, AToggleSetWhileHiddenShowsItsStateAndTellsNobody) {
  Toggle& toggle = AddToggle(screen, "Sound", Center({0, 0}, kToggleSize), true);
  std::vector<bool> changes;
  toggle.on_changed.Add([&](bool on) { changes.push_back(on); });
  toggle.SetActive(false);
  toggle.SetOnWithoutNotify(false);
  // The knob is already on the off side, with no step run and the toggle still hidden.
  EXPECT_LT(toggle.object().FindChild("Knob")->LocalPosition().x, 0);
  toggle.SetActive(true);
  Tap(toggle.ScreenPosition());
  // The tap turns it from off to on and is the only change reported; the silent one left no entry.
  EXPECT_THAT(changes, ElementsAre(true));
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
  const auto letters = ParseRichText("<color=#FF0000>é<size=50%>b</size></color></color>c<model=gem>", 20, Color{});
  // The four are é, b, c and the picture, which counts as a letter; the surplus closing tag
  // vanishes without a trace.
  ASSERT_EQ(letters.size(), 4u);
  EXPECT_EQ(letters[0].code, U'é');
  EXPECT_EQ(letters[1].color, Color::Hex(0xFF0000));
  // Half of the base size of 20, and the red of the enclosing tag still applies.
  EXPECT_EQ(letters[1].size, 10);
  EXPECT_EQ(letters[2].color, Color{});
  EXPECT_EQ(letters[2].size, 20);
  EXPECT_EQ(letters[3].picture, Sprite::Model("gem"));

  // A tag whose value cannot be read, or a bracket that opens none, is shown as it was typed. The
  // last text breaks off inside a three-byte character, and its two bytes become a single
  // replacement character.
  const std::pair<const char*, const char*> kShown[] = {{"< 1<size=8>H</size>", "< 1H"},
                                                        {"<size=big>a<", "<size=big>a<"},
                                                        {"<color=#12>🙂", "<color=#12>🙂"},
                                                        {"a\xE2\x82", "a\uFFFD"}};
  for (const auto& [text, wanted] : kShown) {
    std::string shown;
    for (const StyledLetter& letter : ParseRichText(text, 20, Color{})) shown += EncodeUtf8(letter.code);
    EXPECT_EQ(shown, wanted);
  }
}

}  // namespace
}  // namespace bedside::ui

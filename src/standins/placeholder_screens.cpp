/// The look of the placeholder ads and of the consent form.
#include "standins/placeholder_screens.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/ui/theme.h"

namespace bedside {
namespace {

// Both the strip and the inset that BannerInset sets are derived from this, so the game's screens
// end just where the strip begins.
constexpr float kBannerHeight = 44;
// One below the full-screen ad and the consent form, so an open banner or rectangle ranks under
// either of them.
constexpr int kViewOrder = ui::order::kAd - 1;

// Every screen here ignores the inset: otherwise the banner would make room for itself, and a
// full-screen ad would end above the banner.
ui::Canvas& OpenScreen(std::string name, int order) {
  ui::Canvas& screen = ui::AddScreen(std::move(name), order);
  screen.IgnoreInset();
  screen.object().KeepAcrossScenes();
  return screen;
}

/// Counts frames of its own rather than using a tween, which a change of scene would kill.
class AdCountdown final : public Component {
 public:
  AdCountdown(ui::Bar bar, std::function<void(bool)> closed) : bar_(bar), closed_(std::move(closed)) {}

  void OnCreate() override { Display(); }
  void OnFrame() override {
    // Capped, so that time spent away from the game does not count as watching.
    watched_ += std::min(Time::UnscaledDelta(), Time::kMaxStep);
    // Returns before Display, so the number never reaches 0 and the bar never overfills.
    if (watched_ >= kPlaceholderAdSeconds) return Close();
    Display();
  }

  // Reached from the timer and from the "Close" button. The result comes from the time watched and
  // not from who called: closed after 1.2 of the 3 seconds it is false, from OnFrame it is true.
  void Close() {
    object().Destroy();
    closed_(watched_ >= kPlaceholderAdSeconds);
  }

 private:
  void Display() const {
    bar_.fill->fill = watched_ / kPlaceholderAdSeconds;
    // Rounded up, so 2.4 seconds left still read "3" and the last second reads "1".
    bar_.text->text = std::to_string(static_cast<int>(std::ceil(kPlaceholderAdSeconds - watched_)));
  }

  ui::Bar bar_;
  std::function<void(bool)> closed_;
  float watched_ = 0;
};

// Tied to being enabled, so hiding the banner's object gives the strip back to the game and
// showing it takes the strip again, with no call from the owner.
class BannerInset final : public Component {
 public:
  void OnEnable() override { ui::SetBottomInset(kBannerHeight); }
  void OnDisable() override {
    if (!App().IsQuitting()) ui::SetBottomInset(0);
  }
};

}  // namespace

// Without the "Close" button the ad can only run out, so `closed` then receives true.
Object& OpenPlaceholderAd(bool rewarded, std::function<void(bool)> closed) {
  // A thumb that is already down would go on steering behind the ad.
  if (Input::IsHeld()) App().Touch(false, Input::Position());

  ui::Canvas& screen = OpenScreen("Placeholder ad", ui::order::kAd);
  // The margin of -1 takes the plate just past each edge, so that no line of the game shows around
  // it.
  ui::AddPlate(screen, ui::Fill(-1), ui::kInk, 0).blocks_touches = true;
  ui::Image& card = ui::AddCard(screen, ui::Sized(430, 440));
  ui::Image& picture = ui::AddPlate(card, ui::AcrossTop(28, 170, 28), ui::kSky, 20);
  ui::AddIcon(picture, ui::Sized(120, 120), ui::kVideoIcon, ui::kBlue);
  ui::AddText(card, ui::AcrossTop(214, 44, 28), "Placeholder ad", ui::kHeading.Sized(34));
  ui::AddText(card, ui::AcrossTop(262, 70, 36),
              rewarded ? "Watch it all to earn the reward." : "The game goes on in a moment.", ui::kBody);
  const ui::Bar bar = ui::AddBar(card, ui::AcrossBottom(42, 42, 36), ui::kTeal);

  AdCountdown& countdown = screen.object().Add<AdCountdown>(bar, std::move(closed));
  if (rewarded) {
    // The button and the countdown live on the same screen object, so the captured reference lasts
    // as long as the button.
    ui::AddIconButton(screen, "Close", ui::TopRight({18, 18}, ui::kIconButtonSize), ui::Sprite::Symbol("close"),
                      ui::kSlate)
        .on_click.Add([&countdown] { countdown.Close(); });
  }
  return screen.object();
}

Object& OpenPlaceholderBanner() {
  ui::Canvas& screen = OpenScreen("Placeholder banner", kViewOrder);
  // Starts 1 below the edge and is 45 high, so its top is at 44, the height of the inset.
  ui::Image& strip = ui::AddPlate(screen, ui::AcrossBottom(-1, kBannerHeight + 1, -1), ui::kInk, 0);
  strip.blocks_touches = true;
  ui::AddText(strip, ui::Fill(8), "Placeholder ad", ui::kCaption.Colored(ui::kSteel));
  screen.object().Add<BannerInset>();
  return screen.object();
}

Object& OpenPlaceholderRectangle() {
  ui::Canvas& screen = OpenScreen("Placeholder rectangle", kViewOrder);
  ui::AddText(ui::AddCard(screen, ui::Sized(300, 250)), ui::Fill(24), "Placeholder ad", ui::kHeading);
  return screen.object();
}

Object& OpenConsentForm(std::function<void(bool)> answered) {
  ui::Canvas& screen = OpenScreen("Consent form", ui::order::kAd);
  const ui::Modal modal = ui::AddModal(screen, "YOUR PRIVACY", {460, 340});
  // Closing the form without a choice would leave `answered` uncalled, so only the two buttons
  // remain.
  modal.close->SetActive(false);
  ui::AddText(modal.card, ui::AcrossTop(64, 150, 32),
              "May we use data from this device to choose ads for you and to learn how the game is played? "
              "You can play either way.",
              ui::kBody);
  // Each button takes its own copy of `answered`, as both outlive this call.
  const auto add_choice = [&](const char* name, float x, Color color, bool accepted) {
    ui::AddButton(modal.card, name, ui::Bottom({x, 34}, {190, ui::kButtonSize.y}), name, color)
        .on_click.Add([&screen, answered, accepted] {
          screen.object().Destroy();
          answered(accepted);
        });
  };
  // At 104 either side of the middle, two buttons 190 wide leave a gap of 18.
  add_choice("Decline", -104, ui::kBlue, false);
  add_choice("Accept", 104, ui::kCash, true);
  return screen.object();
}

}  // namespace bedside

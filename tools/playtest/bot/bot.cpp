/*
 * Steers the doctor through the game by touch, one turn before each frame. A turn first answers
 * panels, then drops an errand that no longer holds, and with none in hand gathers errands from
 * the surveys, ranks them and walks to the best that can be reached. Game-time clocks tie these
 * steps together: busy_until_ holds back the whole turn after a tap, next_look_ and next_choice_
 * space out the searches, and the shun and rest maps keep the bot from repeating at once what it
 * just tried. The random style bypasses all of this.
 */
#include "playtest/bot/bot.h"

#include <fmt/format.h>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "engine/ui/button.h"
#include "engine/ui/touch.h"
#include "game/economy/offline_earnings.h"
#include "game/foundation/game_config.h"
#include "game/items/medicine.h"
#include "game/items/medicine_holder.h"
#include "game/player/player_controller.h"
#include "game/progression/progression_manager.h"
#include "standins/stand_ins.h"
#include "world/floor/floor_scenes.h"

namespace bedside {
namespace {

constexpr double kThinkSeconds = 0.25;
/// How long a player looks at a panel before answering it.
constexpr double kReadingSeconds = 1;
constexpr double kShunSeconds = 10;
constexpr double kLongestWalk = 40;
/// Waiting this long doubles an errand's weight.
constexpr double kImpatienceSeconds = 40;
/// Any errand costs about as much as walking this many metres.
constexpr float kErrandOverhead = 5;
constexpr float kNearEnough = 0.25f;
constexpr float kReachTolerance = 0.6f;

struct Answer {
  std::string_view button;  ///< The end of its name.
  bool eager_only;
  double rest;  ///< Seconds before the same button is tried again.
};
/// The first that can be reached is tapped.
constexpr Answer kAnswers[] = {
    {"Watch", true, 15},  {"Accept", true, 15},  {"Card", false, 5},    {"Collect", false, 2}, {"Buy", false, 0.2},
    {"Ticket", true, 15}, {"Close", false, 0.5}, {" offer", true, 600}, {" event", true, 150},
};

}  // namespace

// Floors count from 1 and the offline entries from 0: on floor 2 the search starts at floor 3,
// whose entry is 2. A locked floor ends the search, while an unlocked one with its levels done is
// passed over.
std::optional<int> FloorToRideTo() {
  const auto* progression = Find<GameProgressionManager>();
  const auto* offline = Find<OfflineManager>();
  if (!progression || !offline) return std::nullopt;
  const int floors = FloorsInTurn();
  for (int floor = progression->m_FloorIndex + 1; floor <= floors; ++floor) {
    const int index = floor - 1;
    if (!offline->IsUnlocked(index)) return std::nullopt;
    if (offline->ReturnLevel(index) < kLevelsPerFloor) return floor;
  }
  return std::nullopt;
}

void Bot::Act() {
  if (style_ == PlayStyle::Random) return Fumble();
  if (!doctor_) Arrive();
  if (!doctor_ || Time::Now() < busy_until_) return;
  if (Service<StandIns>()->mediation.IsShowing()) return thumb_.Lift();  // The ad has ended its touch.
  if (AnswerPanels()) return;
  if (style_ == PlayStyle::Idle) return thumb_.Lift();
  if (!doctor_->IsMovementEnabled() || doctor_->State() == PlayerController::ControlllStates::Tutorial) {
    return thumb_.Lift();
  }
  // An errand must match what the doctor has in his hands. Once he takes hold of a stretcher, an
  // errand with no pushed object is dropped even if it is still wanted, and one that pushes is
  // dropped when he lets go.
  if (errand_ && (!errand_->wanted() || doctor_->IsPushingStretcher() != (errand_->pushed != nullptr))) errand_.reset();
  if (!errand_ && Time::Now() >= next_choice_) Choose();
  errand_ ? Pursue() : thumb_.Lift();
}

// The errand and the maps are tied to objects by address, so they are emptied before the new
// doctor's surroundings are surveyed.
void Bot::Arrive() {
  errand_.reset();
  surveys_.clear();
  waiting_since_.clear();
  shunned_until_.clear();
  doctor_ = PlayerController::Existing();
  if (!doctor_) return;
  surveys_.push_back(SurveyProgress(rides_elevator_));
  surveys_.push_back(SurveyCare());
  surveys_.push_back(SurveySupplies());
  if (style_ == PlayStyle::Eager) surveys_.push_back(SurveyRewards());
  // Must stay last: with a stretcher in hand this survey clears the list that the others have
  // filled.
  surveys_.push_back(SurveyEmergencies());
}

bool Bot::AnswerPanels() {
  const double now = Time::Now();
  if (now < next_look_) return false;
  next_look_ = now + kThinkSeconds;

  const std::vector<ui::ReachableButton> buttons = ui::ReachableButtons();
  std::map<const ui::Button*, double> seen;
  // try_emplace keeps the time of the first sighting. Building a new map forgets buttons that have
  // gone, so a panel that comes back is read afresh.
  for (const auto& [button, pixel] : buttons) seen[button] = seen_at_.try_emplace(button, now).first->second;
  seen_at_ = std::move(seen);

  if (const std::optional<int> floor = rides_elevator_ ? FloorToRideTo() : std::nullopt) {
    const std::string go = fmt::format("Floor {}", *floor);
    for (const auto& [button, pixel] : buttons) {
      if (button->object().name != go || now < rests_until_[button]) continue;
      // Too early to tap, but returning false leaves the doctor free to work meanwhile. A button
      // first seen at 10.0 is tapped at the first look from 11.0 on.
      if (now - seen_at_[button] < kReadingSeconds) return false;
      // Raised before the tap, while the panel is still up for listeners to see.
      answering(*button);
      thumb_.Tap(pixel);
      rests_until_[button] = now + kShunSeconds;
      busy_until_ = now + kThinkSeconds;
      return true;
    }
  }
  // The table's order is the priority, whatever the order of the buttons. An eager bot tries Watch
  // before Close, and falls through to Close while Watch rests.
  for (const Answer& answer : kAnswers) {
    if (answer.eager_only && style_ != PlayStyle::Eager) continue;
    for (const auto& [button, pixel] : buttons) {
      if (!button->object().name.ends_with(answer.button) || now < rests_until_[button]) continue;
      if (now - seen_at_[button] < kReadingSeconds) return false;
      answering(*button);
      thumb_.Tap(pixel);
      rests_until_[button] = now + answer.rest;
      busy_until_ = now + kThinkSeconds;
      return true;
    }
  }
  return false;
}

void Bot::Choose() {
  const double now = Time::Now();
  std::vector<Errand> errands;
  for (const auto& survey : surveys_) survey->AddErrands(errands);

  const Vec3 here = doctor_->object().Position();
  std::map<ErrandKey, double> waiting;
  std::multimap<double, const Errand*, std::greater<>> ranked;
  for (const Errand& errand : errands) {
    const ErrandKey key{errand.place, errand.what};
    // The wait is counted even for a shunned errand. Errands not offered this time are left out of
    // the new map and start from zero when they return.
    const double waited = now - (waiting[key] = waiting_since_.try_emplace(key, now).first->second);
    if (shunned_until_.contains(key) && now < shunned_until_[key]) continue;
    const double cost = kErrandOverhead + Distance(here, errand.place->Position());
    // Weight 6 at 10 m after 40 s of waiting gives 6 * 2 / 15 = 0.8, so a fresh one of the same
    // weight at 1 m, worth 6 / 6 = 1, still goes first.
    const double worth = errand.weight * (1 + waited / kImpatienceSeconds) / cost;
    // Cost is at least 5, so 1 / cost adds at most 0.2: among urgent errands distance settles ties
    // of weight and cannot outrank a whole step of it.
    ranked.emplace(errand.weight >= Errand::kUrgent ? errand.weight + 1 / cost : worth, &errand);
  }
  waiting_since_ = std::move(waiting);

  for (const auto& [rank, errand] : ranked) {
    errand_ = *errand;
    walking_ = standing_ = 0;
    waiting_since_.erase({errand->place, errand->what});
    // A pushing errand is taken without asking the mesh. Any other that is out of reach is shunned
    // and the next in rank tried; the pause below is set when none is left.
    if (errand->pushed || Navigation::Mesh().CanReach(here, errand->place->Position(), kReachTolerance)) return;
    GiveUp();
  }
  next_choice_ = now + kThinkSeconds;
}

void Bot::Pursue() {
  // Once there, being nudged a little is no reason to walk again.
  const float within = standing_ > 0 ? 2 * kNearEnough : kNearEnough;
  (thumb_.WalkTo(errand_->pushed ? *errand_->pushed : doctor_->object(), errand_->place->Position(), within)
       ? standing_
       : walking_) += Time::Delta();
  if (standing_ > errand_->patience || walking_ > kLongestWalk) GiveUp();
}

// Needs an errand in hand, whose key is read before it is reset.
void Bot::GiveUp() {
  shunned_until_[{errand_->place, errand_->what}] = Time::Now() + kShunSeconds;
  errand_.reset();
}

void Bot::Fumble() {
  constexpr float kFastestDrag = 250;  // Pixels a second.
  if (Time::Now() >= busy_until_) {
    const Vec2 anywhere = Vec2{random_.Value(), random_.Value()} * Screen::Size();
    const bool taps = random_.Value() < 0.5f;
    App().Touch(false, Input::Position());
    App().Touch(true, anywhere);
    // Pressed and released within one turn, so the finger is up before the frame runs. Otherwise
    // it stays down and the branch below drags it until busy_until_.
    if (taps) App().Touch(false, anywhere);
    fumble_velocity_ = Vec2(random_.InsideUnitSphere()) * kFastestDrag;
    busy_until_ = Time::Now() + random_.Range(0.2f, taps ? 1.5f : 2.5f);
  } else if (Input::IsHeld() && !Input::WentDown()) {
    App().Touch(true, glm::clamp(Input::Position() + fumble_velocity_ * Time::Delta(), Vec2(0), Screen::Size()));
  }
}

std::string Bot::Describe() const {
  if (!doctor_) return "The bot is waiting for a floor to open.\n";
  const Vec3 here = doctor_->object().Position();
  std::string text = fmt::format("The doctor is at [{:.1f}, {:.1f}]{}, carrying", here.x, here.z,
                                 doctor_->IsMovementEnabled() ? "" : " and may not move");
  for (const Medicine* item : doctor_->m_MedicineHolder->ReturnMedicineList()) {
    text += " " + std::string(NameOf(item->ReturnMedicineType()));
  }
  text += doctor_->m_MedicineHolder->IsEmpty() ? " nothing.\n" : ".\n";
  text += errand_ ? fmt::format("Errand: {} at {}\n", errand_->what, errand_->place->Path()) : "No errand.\n";
  for (const auto& [key, until] : shunned_until_) {
    // Listed for a while after the shunning ends: given up at 100 s, free again at 110 s, shown
    // until 150 s.
    if (Time::Now() < until + kLongestWalk) text += fmt::format("Gave up: {} at {}\n", key.second, key.first->Path());
  }
  for (const auto& [button, pixel] : ui::ReachableButtons()) text += "Button: " + button->object().Path() + "\n";
  return text;
}

}  // namespace bedside

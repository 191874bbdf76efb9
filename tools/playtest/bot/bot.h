/// Plays the game. It may read anything, and acts only as a player can: through its thumb.
#pragma once

#include <map>
#include <optional>

#include "engine/core/random.h"
#include "playtest/bot/survey.h"
#include "playtest/bot/thumb.h"

namespace bedside {

class PlayerController;
namespace ui {
class Button;
}

enum class PlayStyle {
  Plain,   ///< Declines every ad and offer.
  Eager,   ///< Takes them all.
  Idle,    ///< Answers panels as Plain does, and leaves the work to the staff.
  Random,  ///< Taps and drags blindly.
};

/// It ends with its application.
class Bot {
 public:
  /// One that does not ride the elevator keeps to the floor it starts on.
  Bot(PlayStyle style, uint64_t seed, bool rides_elevator = true)
      : style_(style), random_(seed), rides_elevator_(rides_elevator) {}

  /// It is about to answer a panel.
  Event<const ui::Button&> answering;

  /// Call it before every frame.
  void Act();
  /// What it is doing, and what it has given up on.
  std::string Describe() const;

 private:
  using ErrandKey = std::pair<const Object*, std::string>;

  void Arrive();
  void Fumble();
  bool AnswerPanels();
  void Choose();
  void Pursue();
  void GiveUp();

  PlayStyle style_;
  RandomStream random_;
  bool rides_elevator_;
  Thumb thumb_;
  Ref<PlayerController> doctor_;
  std::vector<std::unique_ptr<Survey>> surveys_;

  std::optional<Errand> errand_;
  double walking_ = 0, standing_ = 0;  ///< Seconds spent on it.
  // All of these are game times.
  double next_choice_ = 0, next_look_ = 0, busy_until_ = 0;
  std::map<ErrandKey, double> waiting_since_, shunned_until_;
  std::map<const ui::Button*, double> seen_at_, rests_until_;
  Vec2 fumble_velocity_{0};
};

}  // namespace bedside

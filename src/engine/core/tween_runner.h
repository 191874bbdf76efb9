/// The state of a tween, and the list that advances them all. Internal to the engine core.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/tween.h"

namespace bedside {

class TweenRunner;

struct TweenState {
  struct Member {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  // What every frame reads of every tween comes first, together: most of them are only waiting out their delays.
  double elapsed = 0;
  float delay = 0, duration = 0;
  int loops = 1;
  bool started = false, reached_end = false, completing = false, killed = false, in_sequence = false;
  bool real_time = false;
  /// Set aside by the runner until its delay is nearly over.
  bool asleep = false;
  std::shared_ptr<const bool> target_alive, owner_alive;

  /// Set through the runner while it lists the tween, so that its indexes follow.
  const Tracked* target = nullptr;
  std::string id;
  /// The runner that lists it, and when it was made there: kills go in that order.
  TweenRunner* runner = nullptr;
  uint64_t made = 0;

  LoopType loop_type = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float strength = kDefaultOvershoot, period = kDefaultElasticPeriod;
  std::optional<Curve> curve;

  std::function<tween::Apply()> begin;
  tween::Apply apply;
  Tween::Callback on_start, on_update, on_complete;

  std::vector<Member> members;
  float last_appended_at = 0;

  int loop = 0;

  bool IsDead() const { return killed || (target_alive && !*target_alive) || (owner_alive && !*owner_alive); }
  /// The delay and all loops.
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }
  /// Shows the tween as it is `time` seconds after it was made, running the callbacks that it passes going forward.
  void Seek(double time);
  void Kill(bool complete);

 private:
  void Show(float share);
  void Rewind();
};

/// Advances every tween, and finds a target's or an id's tweens without walking the others.
class TweenRunner {
 public:
  TweenRunner() = default;
  TweenRunner(const TweenRunner&) = delete;
  TweenRunner& operator=(const TweenRunner&) = delete;
  ~TweenRunner() { Clear(); }

  Tween Add(std::shared_ptr<TweenState> state);
  void Advance();
  /// Drops every tween at once, with no completion.
  void Clear();

  void SetTarget(TweenState& state, const Tracked* target);
  void SetId(TweenState& state, std::string id);
  /// Back among those that a frame looks at, for a tween whose delay or clock has changed while it was set aside.
  void Wake(TweenState& state);

  // Kills go in the order the tweens were made. Those that a completion makes meanwhile are spared.
  void Kill(const Tracked& target, bool complete);
  void KillId(const std::string& id, bool complete);
  void KillIf(const std::function<bool(const TweenState&)>& matches, bool complete);
  int Count(const Tracked& target) const;
  int CountIf(const std::function<bool(const TweenState&)>& matches) const;

 private:
  /// The tweens of one target or one id, in the order they were made.
  using Group = std::vector<TweenState*>;
  template <class Key>
  using Index = std::unordered_map<Key, Group>;

  template <class Key>
  static void Join(Index<Key>& index, const Key& key, TweenState& state);
  template <class Key>
  static void Leave(Index<Key>& index, const Key& key, const TweenState& state);
  template <class Key>
  static void KillGroup(const Index<Key>& index, const Key& key, Key TweenState::*field, bool complete);
  void Unlist(TweenState& state);
  void WakeThoseDue(float real_step, float game_step);
  /// Into their places among the others, in the order they were made.
  void Rejoin(std::vector<std::shared_ptr<TweenState>> woken);

  /// Tweens that are still waiting out their delays on one clock, with their time kept beside them: a frame counts it
  /// without a trip through memory to each, and a tween rejoins the others in the frame that it starts.
  struct Sleepers {
    std::vector<double> elapsed;
    std::vector<float> delay;
    std::vector<std::shared_ptr<TweenState>> states;
    std::vector<uint8_t> due;

    void Add(std::shared_ptr<TweenState> state);
    /// Counts a frame's step; those that start with it are taken out into `woken`, with the time up to it.
    void Step(float step, std::vector<std::shared_ptr<TweenState>>& woken);
    std::shared_ptr<TweenState> Take(size_t index);
  };

  /// In the order they were made.
  std::vector<std::shared_ptr<TweenState>> tweens_;
  /// On game time and on real time.
  Sleepers game_sleepers_, real_sleepers_;
  /// Woken while the frame's tweens ran: they rejoin when it is over.
  std::vector<std::shared_ptr<TweenState>> woken_meanwhile_;
  bool advancing_ = false;
  Index<const Tracked*> by_target_;
  Index<std::string> by_id_;
  uint64_t made_ = 0, frames_ = 0;
};

}  // namespace bedside

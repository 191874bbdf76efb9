/// The state of a tween, and the list that advances them all. Internal to the engine core.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/tween.h"

namespace bedside {

struct TweenState {
  struct Member {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  const Tracked* target = nullptr;
  std::shared_ptr<const bool> target_alive, owner_alive;
  std::string id;

  float delay = 0, duration = 0;
  int loops = 1;
  LoopType loop_type = LoopType::Restart;
  bool real_time = false;
  Ease ease = Ease::OutQuad;
  float strength = kDefaultOvershoot, period = kDefaultElasticPeriod;
  std::optional<Curve> curve;

  std::function<tween::Apply()> begin;
  tween::Apply apply;
  Tween::Callback on_start, on_update, on_complete;

  std::vector<Member> members;
  float last_appended_at = 0;

  double elapsed = 0;
  int loop = 0;
  bool started = false, reached_end = false, completing = false, killed = false, in_sequence = false;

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

class TweenRunner {
 public:
  Tween Add(std::shared_ptr<TweenState> state);
  void Advance();
  void KillIf(const std::function<bool(const TweenState&)>& matches, bool complete);
  int CountIf(const std::function<bool(const TweenState&)>& matches) const;

 private:
  std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace bedside

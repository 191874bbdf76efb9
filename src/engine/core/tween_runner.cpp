/*
 * Plays the tweens frame by frame. Advance brings back the sleepers whose delay ends now, adds the
 * step to each tween's time and seeks it; the seek finds loop and share, and Show eases the share
 * and hands it to the tween's setter or, as a clock, to its members. Then the finished are dropped
 * and those still in their delay go to sleep. A tween sits in one list at a time, and its `made`
 * number restores the order when lists are joined. The indexes hold raw pointers, so a tween is
 * unlisted before its list lets go of it.
 */
#include "engine/core/tween_runner.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace bedside {
namespace {

// Sixty frames of 1/60 s must add up to a second.
constexpr double kRoundingAllowance = 1e-5;
constexpr uint64_t kFramesBetweenWaitingSweeps = 30;

void Call(const Tween::Callback& callback) {
  if (callback) Guarded("tween callback", callback);
}

}  // namespace

void TweenState::Seek(double time) {
  if (!started && time + kRoundingAllowance < delay) return;  // Dead or alive, it does nothing yet.
  if (IsDead()) {
    killed = true;  // Its target does not come back: the next look needs no other.
    return;
  }
  const bool at_end = loops != Tween::kForever && time + kRoundingAllowance >= Length();
  // Once at the end it does nothing more, so the completion runs once. A sequence that swings back
  // passes an earlier time, and the member then shows its poses again.
  if ((at_end && reached_end) || (!started && time + kRoundingAllowance < delay)) return;
  if (!std::exchange(started, true)) {
    Call(on_start);
    if (IsDead()) return;
    if (begin) apply = begin();
  }

  // With a delay of 0.5 s and loops of 2 s, time 5.5 gives 2.5 turns: loop 2, halfway. At the end
  // the last loop is kept with share 1, or three loops would show the start of a fourth. The max
  // holds a started member at its first pose when it is sought before its start.
  const double turns = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  const int now_loop = at_end ? loops - 1 : static_cast<int>(turns);
  // A long step may pass whole loops. Each is played to its end so that no member's callbacks are
  // skipped, then rewound unless it swings back. A plain tween needs only its latest pose.
  while (!members.empty() && loop < now_loop && !IsDead()) {
    const bool was_backward = loop_type == LoopType::Yoyo && loop % 2 == 1;
    ++loop;
    Show(was_backward ? 0 : 1);
    if (loop_type == LoopType::Restart) Rewind();
  }
  loop = now_loop;
  const float share = at_end ? 1 : static_cast<float>(turns - now_loop);
  reached_end = at_end;
  // Odd loops swing back, so a yoyo of 2 loops ends where it began.
  Show(loop_type == LoopType::Yoyo && loop % 2 == 1 ? 1 - share : share);
  if (!IsDead()) Call(on_update);

  if (!at_end || IsDead()) return;
  killed = !in_sequence;  // A sequence that loops plays its members again.
  Call(on_complete);
}

void TweenState::Show(float share) {
  const float progress = curve ? curve->Evaluate(share) : Evaluate(ease, share, strength, period);
  if (apply) Guarded("tween", [&] { apply(progress); });
  for (size_t i = 0; i < members.size() && !IsDead(); ++i) {
    // Members are sought in the order they were added, on the eased clock: at progress 0.5 of 2 s,
    // a member at 0.4 is sought at 0.6. A callback may kill the sequence in between, hence the
    // check each time.
    members[i].tween->Seek(static_cast<double>(progress) * duration - members[i].at);
  }
}

void TweenState::Rewind() {
  // Backward, so that of two members moving the same thing the first has the last word: after
  // moves from 0 to 1 and from 1 to 2, it goes to 1 and then to 0.
  for (const Member& member : members | std::views::reverse) {
    TweenState& tween = *member.tween;
    if (tween.started && tween.apply && !tween.IsDead()) tween.apply(0);
    tween.Rewind();
    // Makes the next round read the start values again.
    tween.started = tween.reached_end = false;
    tween.loop = 0;
  }
}

void TweenState::Kill(bool complete) {
  if (complete && loops != Tween::kForever) {
    if (std::exchange(completing, true)) return;  // From one of its own callbacks.
    // On the last frame, on_update may ask for completion before it has run: clearing the flag
    // lets the seek below do it. A member that has ended keeps the flag and does not complete
    // twice.
    reached_end = reached_end && in_sequence;
    Seek(Length());
  }
  killed = true;
}

Tween TweenRunner::Add(std::shared_ptr<TweenState> state) {
  state->runner = this;
  state->made = ++made_;
  return Tween(tweens_.emplace_back(std::move(state)));
}

void TweenRunner::Advance() {
  const float real_step = std::min(Time::UnscaledDelta(), Time::kMaxStep), game_step = Time::Delta();
  WakeThoseDue(real_step, game_step);
  // Tweens that callbacks make here start with the next frame.
  const size_t count = tweens_.size();
  // While this is set, woken tweens are held back: inserting them among the others would shift the
  // indexes of the loop.
  advancing_ = true;
  for (size_t i = 0; i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (tween.in_sequence) continue;
    tween.elapsed += tween.real_time ? real_step : game_step;
    tween.Seek(tween.elapsed);
  }
  advancing_ = false;
  // Those still waiting out their delays are many, and looking at their targets takes a trip through memory for each:
  // whose target is gone is found once in a while, or when its delay ends.
  const bool sweeps_waiting = ++frames_ % kFramesBetweenWaitingSweeps == 0;
  size_t index = 0;
  std::erase_if(tweens_, [&](std::shared_ptr<TweenState>& tween) {
    const bool looked_at = tween->started || tween->killed || sweeps_waiting;
    const bool seen_this_frame = index++ < count;
    if (tween->in_sequence || (looked_at && tween->IsDead())) {
      Unlist(*tween);  // A sequence's member now follows the sequence's clock alone.
      return true;
    }
    // Neither started nor killed after its look, a tween is still waiting out its delay and goes
    // to sleep.
    if (!seen_this_frame || tween->started || tween->killed) return false;
    (tween->real_time ? real_sleepers_ : game_sleepers_).Add(std::move(tween));
    return true;
  });
  if (sweeps_waiting) {
    for (Sleepers* sleepers : {&game_sleepers_, &real_sleepers_}) {
      for (size_t i = 0; i < sleepers->states.size();) {
        if (sleepers->states[i]->IsDead()) {
          Unlist(*sleepers->Take(i));
        } else {
          ++i;
        }
      }
    }
  }
  if (!woken_meanwhile_.empty()) Rejoin(std::exchange(woken_meanwhile_, {}));
}

void TweenRunner::Sleepers::Add(std::shared_ptr<TweenState> state) {
  state->asleep = true;
  // These copies are the ones that count while it sleeps; the state's own time stands still until
  // Take writes it back.
  elapsed.push_back(state->elapsed);
  delay.push_back(state->delay);
  states.push_back(std::move(state));
  due.push_back(false);
}

void TweenRunner::Sleepers::Step(float step, std::vector<std::shared_ptr<TweenState>>& woken) {
  // Through plain pointers and without a branch: a floor keeps thousands waiting, and this pass meets each every frame.
  uint8_t any = 0;
  const size_t count = elapsed.size();
  double* const times = elapsed.data();
  const float* const delays = delay.data();
  uint8_t* const starts = due.data();
  for (size_t i = 0; i < count; ++i) {
    // As its own look would find it: still waiting, it counts the frame's time and sleeps on.
    const double next = times[i] + step;
    // The same test as in Seek. With delay 1, time 0.99 and step 0.02 it is due, and the time
    // stays 0.99 because Advance adds the step itself.
    const bool now = next + kRoundingAllowance >= delays[i];
    starts[i] = now;
    any |= static_cast<uint8_t>(now);
    times[i] = now ? times[i] : next;
  }
  if (!any) return;
  for (size_t i = 0; i < states.size();) {
    if (due[i]) {
      woken.push_back(Take(i));  // The frame adds its time as it looks at the tween.
    } else {
      ++i;
    }
  }
}

std::shared_ptr<TweenState> TweenRunner::Sleepers::Take(size_t index) {
  std::shared_ptr<TweenState> state = std::move(states[index]);
  state->elapsed = elapsed[index];
  state->asleep = false;
  // The last entry fills the gap, so removal is cheap but loses the order, which Rejoin restores.
  elapsed[index] = elapsed.back();
  delay[index] = delay.back();
  states[index] = std::move(states.back());
  due[index] = due.back();
  elapsed.pop_back();
  delay.pop_back();
  states.pop_back();
  due.pop_back();
  return state;
}

void TweenRunner::WakeThoseDue(float real_step, float game_step) {
  std::vector<std::shared_ptr<TweenState>> woken;
  game_sleepers_.Step(game_step, woken);
  real_sleepers_.Step(real_step, woken);
  if (!woken.empty()) Rejoin(std::move(woken));
}

void TweenRunner::Rejoin(std::vector<std::shared_ptr<TweenState>> woken) {
  const auto made = [](const std::shared_ptr<TweenState>& tween) { return tween->made; };
  std::ranges::sort(woken, {}, made);
  const auto middle = static_cast<std::ptrdiff_t>(tweens_.size());
  tweens_.insert(tweens_.end(), std::make_move_iterator(woken.begin()), std::make_move_iterator(woken.end()));
  std::ranges::inplace_merge(tweens_, tweens_.begin() + middle, {}, made);
}

void TweenRunner::Wake(TweenState& state) {
  std::shared_ptr<TweenState> woken;
  // Both lists are searched: SetRealTime changes the flag before it asks for this, so the flag no
  // longer tells where the tween sleeps.
  for (Sleepers* sleepers : {&game_sleepers_, &real_sleepers_}) {
    const auto found = std::ranges::find(sleepers->states, &state, &std::shared_ptr<TweenState>::get);
    if (found != sleepers->states.end()) woken = sleepers->Take(found - sleepers->states.begin());
  }
  if (!woken) return;
  if (advancing_) {
    woken_meanwhile_.push_back(std::move(woken));
  } else {
    Rejoin({std::move(woken)});
  }
}

void TweenRunner::Clear() {
  // Handles may outlive the runner; without this pointer their setters write to the state alone.
  for (const auto& tween : tweens_) tween->runner = nullptr;
  for (Sleepers* sleepers : {&game_sleepers_, &real_sleepers_}) {
    for (const auto& tween : sleepers->states) {
      tween->runner = nullptr;
      tween->asleep = false;
    }
    *sleepers = {};
  }
  for (const auto& tween : woken_meanwhile_) tween->runner = nullptr;
  tweens_.clear();
  woken_meanwhile_.clear();
  by_target_.clear();
  by_id_.clear();
}

template <class Key>
void TweenRunner::Join(Index<Key>& index, const Key& key, TweenState& state) {
  Group& group = index[key];
  // An older tween that is retargeted goes before the younger ones, as kills follow this order.
  const auto later = std::ranges::upper_bound(group, state.made, {}, &TweenState::made);
  group.insert(later, &state);
}

template <class Key>
void TweenRunner::Leave(Index<Key>& index, const Key& key, const TweenState& state) {
  const auto found = index.find(key);
  if (found == index.end()) return;
  std::erase(found->second, &state);
  if (found->second.empty()) index.erase(found);
}

void TweenRunner::Unlist(TweenState& state) {
  if (state.target) Leave(by_target_, state.target, state);
  if (!state.id.empty()) Leave(by_id_, state.id, state);
  state.runner = nullptr;
}

void TweenRunner::SetTarget(TweenState& state, const Tracked* target) {
  if (state.target) Leave(by_target_, state.target, state);
  state.target = target;
  if (target) Join(by_target_, target, state);
}

void TweenRunner::SetId(TweenState& state, std::string id) {
  if (!state.id.empty()) Leave(by_id_, state.id, state);
  state.id = std::move(id);
  if (!state.id.empty()) Join(by_id_, state.id, state);
}

template <class Key>
void TweenRunner::KillGroup(const Index<Key>& index, const Key& key, Key TweenState::*field, bool complete) {
  const auto found = index.find(key);
  if (found == index.end()) return;
  // A completion may make, retarget or kill tweens of the group; a copy keeps to those that were there.
  const Group group = found->second;
  for (TweenState* tween : group) {
    // Earlier completions may have changed this one, so it is checked again. A kill only marks the
    // tween; Advance drops it later.
    if (!tween->in_sequence && tween->*field == key && !tween->IsDead()) tween->Kill(complete);
  }
}

void TweenRunner::Kill(const Tracked& target, bool complete) {
  KillGroup(by_target_, &target, &TweenState::target, complete);
}

void TweenRunner::KillId(const std::string& id, bool complete) {
  // Tweens without an id are not in the index, so they are found by walking the lists.
  if (id.empty()) return KillIf([](const TweenState& tween) { return tween.id.empty(); }, complete);
  KillGroup(by_id_, id, &TweenState::id, complete);
}

void TweenRunner::KillIf(const std::function<bool(const TweenState&)>& matches, bool complete) {
  // Those set aside among the others, in the order they were made; none that a completion makes meanwhile.
  std::vector<TweenState*> listed;
  for (const auto& tween : tweens_) listed.push_back(tween.get());
  for (const auto& tween : game_sleepers_.states) listed.push_back(tween.get());
  for (const auto& tween : real_sleepers_.states) listed.push_back(tween.get());
  for (const auto& tween : woken_meanwhile_) listed.push_back(tween.get());
  std::ranges::sort(listed, {}, &TweenState::made);
  for (TweenState* tween : listed) {
    if (!tween->in_sequence && matches(*tween) && !tween->IsDead()) tween->Kill(complete);
  }
}

int TweenRunner::Count(const Tracked& target) const {
  const auto found = by_target_.find(&target);
  if (found == by_target_.end()) return 0;
  // Dead tweens stay in the group until they are swept, and members are left to their sequence.
  return static_cast<int>(std::ranges::count_if(
      found->second, [](const TweenState* tween) { return !tween->in_sequence && !tween->IsDead(); }));
}

int TweenRunner::CountIf(const std::function<bool(const TweenState&)>& matches) const {
  const auto counts = [&](const TweenState& tween) { return !tween.in_sequence && !tween.IsDead() && matches(tween); };
  int count = 0;
  // The four lists share no tween, so none is counted twice.
  for (const auto& tween : tweens_) count += counts(*tween);
  for (const auto& tween : game_sleepers_.states) count += counts(*tween);
  for (const auto& tween : real_sleepers_.states) count += counts(*tween);
  for (const auto& tween : woken_meanwhile_) count += counts(*tween);
  return count;
}

}  // namespace bedside

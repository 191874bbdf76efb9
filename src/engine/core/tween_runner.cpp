#include "engine/core/tween_runner.h"

#include <ranges>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace bedside {
namespace {

// Sixty frames of 1/60 s must add up to a second.
constexpr double kRoundingAllowance = 1e-5;

void Call(const Tween::Callback& callback) {
  if (callback) Guarded("tween callback", callback);
}

}  // namespace

void TweenState::Seek(double time) {
  if (IsDead()) return;
  const bool atEnd = loops != Tween::kForever && time + kRoundingAllowance >= Length();
  if ((atEnd && reachedEnd) || (!started && time + kRoundingAllowance < delay)) return;
  if (!std::exchange(started, true)) {
    Call(onStart);
    if (IsDead()) return;
    if (begin) apply = begin();
  }

  const double turns = duration > 0 ? std::max(time - delay, 0.0) / duration : 0;
  const int nowLoop = atEnd ? loops - 1 : static_cast<int>(turns);
  while (!members.empty() && loop < nowLoop && !IsDead()) {
    const bool wasBackward = loopType == LoopType::Yoyo && loop % 2 == 1;
    ++loop;
    Show(wasBackward ? 0 : 1);
    if (loopType == LoopType::Restart) Rewind();
  }
  loop = nowLoop;
  const float share = atEnd ? 1 : static_cast<float>(turns - nowLoop);
  reachedEnd = atEnd;
  Show(loopType == LoopType::Yoyo && loop % 2 == 1 ? 1 - share : share);
  if (!IsDead()) Call(onUpdate);

  if (!atEnd || IsDead()) return;
  killed = !inSequence;  // A sequence that loops plays its members again.
  Call(onComplete);
}

void TweenState::Show(float share) {
  const float progress = curve ? curve->Evaluate(share) : Evaluate(ease, share, strength, period);
  if (apply) Guarded("tween", [&] { apply(progress); });
  for (size_t i = 0; i < members.size() && !IsDead(); ++i) {
    members[i].tween->Seek(static_cast<double>(progress) * duration - members[i].at);
  }
}

void TweenState::Rewind() {
  for (const Member& member : members | std::views::reverse) {
    TweenState& tween = *member.tween;
    if (tween.started && tween.apply && !tween.IsDead()) tween.apply(0);
    tween.Rewind();
    tween.started = tween.reachedEnd = false;
    tween.loop = 0;
  }
}

void TweenState::Kill(bool complete) {
  if (complete && loops != Tween::kForever) {
    if (std::exchange(completing, true)) return;  // From one of its own callbacks.
    reachedEnd = reachedEnd && inSequence;
    Seek(Length());
  }
  killed = true;
}

Tween TweenRunner::Add(std::shared_ptr<TweenState> state) { return Tween(tweens_.emplace_back(std::move(state))); }

void TweenRunner::Advance() {
  const float realStep = std::min(Time::UnscaledDelta(), Time::kMaxStep);
  // Tweens that callbacks make here start with the next frame.
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (tween.inSequence) continue;
    tween.elapsed += tween.realTime ? realStep : Time::Delta();
    tween.Seek(tween.elapsed);
  }
  std::erase_if(tweens_, [](const auto& tween) { return tween->IsDead() || tween->inSequence; });
}

void TweenRunner::KillIf(const std::function<bool(const TweenState&)>& matches, bool complete) {
  for (size_t i = 0, count = tweens_.size(); i < count; ++i) {
    TweenState& tween = *tweens_[i];
    if (!tween.inSequence && matches(tween) && !tween.IsDead()) tween.Kill(complete);
  }
}

int TweenRunner::CountIf(const std::function<bool(const TweenState&)>& matches) const {
  return static_cast<int>(std::ranges::count_if(
      tweens_, [&](const auto& tween) { return !tween->inSequence && !tween->IsDead() && matches(*tween); }));
}

}  // namespace bedside

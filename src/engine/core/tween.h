/// Tweens and delayed calls.
///
///     tween::Scale(*zone, 0, 0.3f).SetEase(Ease::InBack).OnComplete([this] { Close(); });
///
/// A tween runs on game time, also while its target is inactive, and ends silently with its target. An object and each
/// of its components are different targets.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/ease.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace bedside {

class Object;
struct TweenState;

enum class LoopType { Restart, Yoyo };
enum class RotateMode { Shortest, Beyond360 };

/// A handle; dropping it leaves the tween running. Every call on an empty or finished one is harmless.
class Tween {
 public:
  using Callback = std::function<void()>;
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease, float strength = kDefaultOvershoot, float period = kDefaultElasticPeriod);
  Tween& SetEase(Curve curve);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Ignores the time scale.
  Tween& SetRealTime();
  Tween& SetId(std::string id);
  Tween& SetTarget(const Tracked& target);
  /// Ends the tween with `owner` too, without making that its target.
  Tween& SetOwner(const Tracked& owner);
  Tween& OnStart(Callback callback);
  Tween& OnUpdate(Callback callback);
  Tween& OnComplete(Callback callback);

  // For a tween::Sequence(), before its first frame. A member follows the sequence's clock and ends with it.
  Tween& Append(const Tween& member);
  /// Starts together with the member appended last.
  Tween& Join(const Tween& member);
  Tween& Insert(float at_seconds, const Tween& member);
  Tween& AppendInterval(float seconds);
  Tween& AppendCallback(Callback callback);

  bool IsActive() const;
  /// A completing kill jumps to the end and runs the completion; a plain one does neither.
  void Kill(bool complete = false);

 private:
  TweenState& State();
  /// A tween set aside until its delay is nearly over is looked at again once that changes.
  void WakeIfAsleep();

  std::shared_ptr<TweenState> state_;
};

namespace tween {

using Apply = std::function<void(float progress)>;

/// The general form. `begin` runs when the delay ends, reads the start values and returns what applies the progress.
Tween Custom(const Tracked& target, float seconds, std::function<Apply()> begin);

/// Tweens a float, vector or colour through accessors.
template <class T, class Get, class Set>
Tween Value(const Tracked& target, Get get, Set set, T to, float seconds) {
  return Custom(target, seconds, [=]() -> Apply {
    return [set, to, from = T(get())](float progress) { set(Lerp(from, to, progress)); };
  });
}

/// Tweens a field of `target`: `tween::To(*image, image->fill, 1, 0.5f)`.
template <class T>
Tween To(const Tracked& target, T& field, std::type_identity_t<T> to, float seconds) {
  return Value<T>(
      target, [&field] { return field; }, [&field](const T& value) { field = value; }, to, seconds);
}

/// Fades whatever has an `alpha` or a `color`.
template <class T>
Tween Fade(T& target, float alpha, float seconds) {
  if constexpr (requires { target.alpha; }) {
    return To(target, target.alpha, alpha, seconds);
  } else {
    return To(target, target.color.a, alpha, seconds);
  }
}

Tween Move(Object& object, Vec3 to, float seconds);
Tween LocalMove(Object& object, Vec3 to, float seconds);
/// These leave the other two axes free.
Tween MoveY(Object& object, float to, float seconds);
Tween LocalMoveY(Object& object, float to, float seconds);
Tween Rotate(Object& object, Quat to, float seconds);
Tween LocalRotate(Object& object, Quat to, float seconds);
Tween Rotate(Object& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween LocalRotate(Object& object, Vec3 degrees, float seconds, RotateMode mode = RotateMode::Shortest);
Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
/// Travels evenly, in `jumps` arcs of the given height.
Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds);
Tween LocalJump(Object& object, Vec3 to, float height, int jumps, float seconds);
/// A jump in one arc that turns on the way, each with an ease of its own: one tween where a Jump and a Rotate of the
/// same length would be two, for things that fly by the hundred.
Tween Toss(Object& object, Vec3 to, Quat rotation, float height, float seconds, Ease jump_ease, Ease turn_ease);

Tween Sequence();

/// Counts real time, is deferred even at 0 s, and dies with the scene. In a component, prefer Component::After.
Tween DelayedCall(float seconds, Tween::Callback callback);

void Kill(const Tracked& target, bool complete = false);
void KillId(const std::string& id, bool complete = false);
void KillAll(bool complete = false);
bool IsTweening(const Tracked& target);
int ActiveCount();

inline constexpr float kPopSeconds = 0.3f;
/// The game's way of showing something: activates it at scale 0 and springs it to `scale`.
Tween PopIn(Object& object, float seconds = kPopSeconds, float scale = 1);
/// Shrinks the object, deactivates it and then calls `hidden`.
Tween PopOut(Object& object, float seconds = kPopSeconds, Tween::Callback hidden = {});

}  // namespace tween
}  // namespace bedside

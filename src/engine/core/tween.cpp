/*
 * Configures tweens through chained handle calls and builds the ready-made ones. The factories end
 * in Custom or Sequence, which make a state, list it with the application's runner and return a
 * handle. The setters write into that shared state, going through the runner where its indexes or
 * sleeping lists must follow. Motion comes later: the runner seeks the state frame by frame, runs
 * `begin` when the delay is over and feeds eased progress to what that returned.
 */
#include "engine/core/tween.h"

#include "engine/core/object.h"
#include "engine/core/per_app.h"
#include "engine/core/tween_runner.h"

namespace bedside {

// An empty handle gets a state that is already killed and has no runner, so the setters have
// somewhere to write and nothing plays.
TweenState& Tween::State() {
  if (!state_) {
    state_ = std::make_shared<TweenState>();
    state_->killed = true;
  }
  return *state_;
}

Tween& Tween::SetEase(Ease ease, float strength, float period) {
  State().ease = ease;
  State().strength = strength;
  State().period = period > 0 ? period : kDefaultElasticPeriod;
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  State().curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  State().delay = std::max(seconds, 0.f);
  // The runner keeps a copy of a sleeping tween's delay beside it, so the change would go
  // unnoticed if the tween slept on.
  WakeIfAsleep();
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  State().loops = count < 0 ? kForever : std::max(count, 1);
  State().loop_type = type;
  return *this;
}

Tween& Tween::SetRealTime() {
  State().real_time = true;
  WakeIfAsleep();
  return *this;
}

void Tween::WakeIfAsleep() {
  if (state_->asleep && state_->runner) state_->runner->Wake(*state_);
}

Tween& Tween::SetId(std::string id) {
  TweenState& state = State();
  if (state.runner) {
    state.runner->SetId(state, std::move(id));
  } else {
    state.id = std::move(id);
  }
  return *this;
}

Tween& Tween::SetTarget(const Tracked& target) {
  TweenState& state = State();
  if (state.runner) {
    state.runner->SetTarget(state, &target);
  } else {
    state.target = &target;
  }
  state.target_alive = target.AliveFlag();
  return *this;
}

Tween& Tween::SetOwner(const Tracked& owner) {
  State().owner_alive = owner.AliveFlag();
  return *this;
}

Tween& Tween::OnStart(Callback callback) {
  State().on_start = std::move(callback);
  return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
  State().on_update = std::move(callback);
  return *this;
}

Tween& Tween::OnComplete(Callback callback) {
  State().on_complete = std::move(callback);
  return *this;
}

// The assignment runs before Insert and marks the start that a later Join uses. Appending 0.3 s,
// joining 0.5 s and appending again puts the members at 0, 0 and 0.5.
Tween& Tween::Append(const Tween& member) { return Insert(State().last_appended_at = State().duration, member); }

Tween& Tween::Join(const Tween& member) { return Insert(State().last_appended_at, member); }

Tween& Tween::Insert(float at_seconds, const Tween& member) {
  if (!member.state_) return *this;
  member.state_->in_sequence = true;
  // Otherwise the runner would go on counting the member's delay among its sleepers.
  if (member.state_->asleep && member.state_->runner) member.state_->runner->Wake(*member.state_);
  State().members.push_back({at_seconds, member.state_});
  // The length is taken once, here, so delay and loops must be set before. Inserted at 0.2 s, a
  // member with 0.1 s of delay and two loops of 0.3 s ends at 0.9 s. An endless member counts as
  // one loop.
  State().duration = std::max(State().duration, at_seconds + member.state_->Length());
  return *this;
}

Tween& Tween::AppendInterval(float seconds) {
  State().last_appended_at = State().duration;
  State().duration += std::max(seconds, 0.f);
  return *this;
}

Tween& Tween::AppendCallback(Callback callback) { return Append(tween::Sequence().OnComplete(std::move(callback))); }

// A sequence's member is not killed when it ends, as it may play again, so the end is asked for
// separately.
bool Tween::IsActive() const { return state_ && !state_->IsDead() && !state_->reached_end; }

void Tween::Kill(bool complete) {
  // The completion may overwrite this very handle.
  if (const std::shared_ptr<TweenState> state = state_) state->Kill(complete);
}

namespace tween {
namespace {

/// Lets each tween be written once for the world and for the parent's space.
struct Space {
  Vec3 (Object::*position)() const;
  void (Object::*set_position)(Vec3);
  Quat (Object::*rotation)() const;
  void (Object::*set_rotation)(Quat);
};
// Tweens keep references to these two constants, which works because they have static storage.
constexpr Space kWorld{&Object::Position, &Object::SetPosition, &Object::Rotation, &Object::SetRotation};
constexpr Space kLocal{&Object::LocalPosition, &Object::SetLocalPosition, &Object::LocalRotation,
                       &Object::SetLocalRotation};

/// Where a jump from `from` is at `progress`.
Vec3 JumpPoint(Vec3 from, Vec3 to, float height, int jumps, float progress) {
  // An arc is a parabola that peaks halfway: with 2 jumps, progress 0.25 gives arc 0.5 and 4 * 0.5
  // * 0.5 = 1 times the height. With 0 jumps the arc stays 0 and the path is straight, which is
  // how Move uses it.
  const float arc = glm::fract(progress * static_cast<float>(jumps));
  return Lerp(from, to, progress) + kUp * (4 * height * arc * (1 - arc));
}

Quat TurnPoint(Quat from, Quat to, float progress) {
  return progress == 1 ? to : glm::normalize(glm::slerp(from, to, progress));
}

Tween JumpIn(const Space& space, Object& object, Vec3 to, float height, int jumps, float seconds) {
  return Custom(object, seconds, [=, &space, &object]() -> Apply {
    // The position is read when the delay is over, so a delayed move starts from wherever the
    // object is by then.
    return [=, &space, &object, from = (object.*space.position)()](float progress) {
      (object.*space.set_position)(JumpPoint(from, to, height, jumps, progress));
    };
  });
}

Tween MoveYIn(const Space& space, Object& object, float to, float seconds) {
  // These captures outlive the call. That holds because `space` and `object` are references
  // themselves; a parameter taken by value, such as `to`, would dangle if captured this way.
  const auto set = [&](float y) {
    const Vec3 position = (object.*space.position)();
    (object.*space.set_position)({position.x, y, position.z});
  };
  return Value(
      object, [&] { return (object.*space.position)().y; }, set, to, seconds);
}

Tween RotateIn(const Space& space, Object& object, Quat to, float seconds) {
  return Custom(object, seconds, [=, &space, &object]() -> Apply {
    return [=, &space, &object, from = (object.*space.rotation)()](float progress) {
      (object.*space.set_rotation)(TurnPoint(from, to, progress));
    };
  });
}

Tween RotateIn(const Space& space, Object& object, Vec3 degrees, float seconds, RotateMode mode) {
  // As a quaternion, 720 degrees about one axis is the same pose as 0, and nothing would turn. The
  // other mode interpolates the angles as plain numbers and makes both rounds.
  if (mode == RotateMode::Shortest) return RotateIn(space, object, Euler(degrees), seconds);
  return Value(
      object, [&] { return EulerAngles((object.*space.rotation)()); },
      [&](Vec3 angles) { (object.*space.set_rotation)(Euler(angles)); }, degrees, seconds);
}

}  // namespace

Tween Custom(const Tracked& target, float seconds, std::function<Apply()> begin) {
  auto state = std::make_shared<TweenState>();
  state->duration = std::max(seconds, 0.f);
  state->begin = std::move(begin);
  return PerApp<TweenRunner>().Add(std::move(state)).SetTarget(target);
}

Tween Move(Object& object, Vec3 to, float seconds) { return JumpIn(kWorld, object, to, 0, 0, seconds); }
Tween LocalMove(Object& object, Vec3 to, float seconds) { return JumpIn(kLocal, object, to, 0, 0, seconds); }
Tween MoveY(Object& object, float to, float seconds) { return MoveYIn(kWorld, object, to, seconds); }
Tween LocalMoveY(Object& object, float to, float seconds) { return MoveYIn(kLocal, object, to, seconds); }
Tween Rotate(Object& object, Quat to, float seconds) { return RotateIn(kWorld, object, to, seconds); }
Tween LocalRotate(Object& object, Quat to, float seconds) { return RotateIn(kLocal, object, to, seconds); }

Tween Rotate(Object& object, Vec3 degrees, float seconds, RotateMode mode) {
  return RotateIn(kWorld, object, degrees, seconds, mode);
}

Tween LocalRotate(Object& object, Vec3 degrees, float seconds, RotateMode mode) {
  return RotateIn(kLocal, object, degrees, seconds, mode);
}

Tween Scale(Object& object, Vec3 to, float seconds) {
  return Value(
      object, [&object] { return object.LocalScale(); }, [&object](Vec3 scale) { object.SetLocalScale(scale); }, to,
      seconds);
}

Tween Scale(Object& object, float to, float seconds) { return Scale(object, Vec3(to), seconds); }

Tween Jump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return JumpIn(kWorld, object, to, height, jumps, seconds).SetEase(Ease::Linear);
}

Tween LocalJump(Object& object, Vec3 to, float height, int jumps, float seconds) {
  return JumpIn(kLocal, object, to, height, jumps, seconds).SetEase(Ease::Linear);
}

Tween Toss(Object& object, Vec3 to, Quat rotation, float height, float seconds, Ease jump_ease, Ease turn_ease) {
  // Runs evenly, and eases each half itself: the same poses, frame by frame, as the two tweens it stands for.
  return Custom(object, seconds, [=, &object]() -> Apply {
    return [=, &object, turn_from = object.Rotation(), jump_from = object.Position()](float share) {
      object.SetRotation(TurnPoint(turn_from, rotation, Evaluate(turn_ease, share)));
      object.SetPosition(JumpPoint(jump_from, to, height, 1, Evaluate(jump_ease, share)));
    };
  }).SetEase(Ease::Linear);
}

// Linear, because the members get the eased progress as their clock: any other ease bends the
// timing of them all.
Tween Sequence() { return PerApp<TweenRunner>().Add(std::make_shared<TweenState>()).SetEase(Ease::Linear); }

Tween DelayedCall(float seconds, Tween::Callback callback) {
  // The wait is an interval, not a delay, so the tween starts at its first look and does not go to
  // sleep.
  return Sequence().AppendInterval(seconds).SetRealTime().OnComplete(std::move(callback));
}

void Kill(const Tracked& target, bool complete) { PerApp<TweenRunner>().Kill(target, complete); }

void KillId(const std::string& id, bool complete) { PerApp<TweenRunner>().KillId(id, complete); }

void KillAll(bool complete) {
  PerApp<TweenRunner>().KillIf([](const TweenState&) { return true; }, complete);
}

bool IsTweening(const Tracked& target) { return PerApp<TweenRunner>().Count(target) > 0; }

int ActiveCount() {
  return PerApp<TweenRunner>().CountIf([](const TweenState&) { return true; });
}

Tween PopIn(Object& object, float seconds, float scale) {
  // A plain kill, since the completion of a running PopOut would deactivate the object again.
  // Moves and turns of the object end too, unless they belong to a sequence.
  Kill(object);
  object.SetLocalScale(0);
  object.SetActive(true);
  return Scale(object, scale, seconds).SetEase(Ease::OutBack);
}

Tween PopOut(Object& object, float seconds, Tween::Callback hidden) {
  Kill(object);
  return Scale(object, 0, seconds).SetEase(Ease::InBack).OnComplete([&object, hidden = std::move(hidden)] {
    // Deactivated first, so that `hidden` may activate the object again and have that stick.
    object.SetActive(false);
    if (hidden) hidden();
  });
}

}  // namespace tween
}  // namespace bedside

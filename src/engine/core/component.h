/// Behaviour attached to an Object. A component pays only for the hooks that it overrides.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/tween.h"

namespace bedside {

class Collider;
class Object;

/// A class's name without its namespace.
std::string TypeName(const std::type_info& type);

class Component : public Tracked {
 public:
  /// Not available in a constructor.
  Object& object() const { return *object_; }

  void SetEnabled(bool enabled);
  bool IsEnabled() const { return enabled_; }
  /// True from OnEnable to OnDisable.
  bool IsActiveAndEnabled() const { return running_; }
  bool IsCreated() const { return created_; }
  /// Whether it has trigger hooks of its own: those that have none need not be told of contacts.
  bool HearsTriggers() const { return (hooks_ & kHearsTriggers) != 0; }

  /// When the object is first active, inside the call that activates it or adds the component.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first of the three hooks below, and after every OnCreate of a scene that opens.
  virtual void OnFirstFrame() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisable() {}
  /// Only for a component that was created.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

  // For created components on active objects.
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

  /// The world pose has changed since it was last read. Only take note here: read and change nothing.
  virtual void OnTransformChanged() {}

  /// Out of the frame's hooks until it wakes, for one that has nothing to do for a while and should then cost a frame
  /// nothing. Waking puts it back where it stood among the others, so that they run in the order they would have.
  /// Enabling keeps a resting one resting.
  void Rest();
  void Wake();

  /// Runs the routine up to its first wait. It stops when the object is deactivated, and does not start on an inactive
  /// one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// A delayed call in real time that also fires while the object is inactive, but not once it is destroyed.
  Tween After(float seconds, Tween::Callback callback);

  /// Subscribes until the component is disabled; call it in OnEnable. Takes a lambda or `&Class::Method`.
  template <class Handler, class... Args>
  void Listen(Event<Args...>& event, Handler handler) {
    until_disabled_.push_back(event.Subscribe(Bind<Args...>(std::move(handler))));
  }
  /// Subscribes until the component is destroyed.
  template <class Handler, class... Args>
  void ListenForLife(Event<Args...>& event, Handler handler) {
    until_destroyed_.push_back(event.Subscribe(Bind<Args...>(std::move(handler))));
  }

 private:
  friend class Object;
  friend class World;

  enum Tick { kPhysicsTick, kFrameTick, kLateTick, kTickCount };
  static constexpr uint8_t kWatchesTransform = 1 << kTickCount;
  static constexpr uint8_t kHearsTriggers = 1 << (kTickCount + 1);

  /// A hook that T does not override still has the type of Component's own.
  template <class T>
  static constexpr uint8_t HooksOf() {
    using Own = void (Component::*)();
    using OwnTrigger = void (Component::*)(Collider&);
    // clang-format off
    return !requires { { &T::OnPhysicsStep } -> std::same_as<Own>; } << kPhysicsTick |
           !requires { { &T::OnFrame } -> std::same_as<Own>; } << kFrameTick |
           !requires { { &T::OnLateFrame } -> std::same_as<Own>; } << kLateTick |
           !requires { { &T::OnTransformChanged } -> std::same_as<Own>; } << kTickCount |
           !(requires { { &T::OnTriggerEnter } -> std::same_as<OwnTrigger>; } &&
             requires { { &T::OnTriggerStay } -> std::same_as<OwnTrigger>; } &&
             requires { { &T::OnTriggerExit } -> std::same_as<OwnTrigger>; }) << (kTickCount + 1);
    // clang-format on
  }

  template <class Method, class Owner>
  Owner* AsOwnerOf(Method Owner::*) {
    if constexpr (std::is_base_of_v<Component, Owner>) {
      return static_cast<Owner*>(this);
    } else {
      return dynamic_cast<Owner*>(this);
    }
  }

  template <class... Args, class Handler>
  std::function<void(Args...)> Bind(Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
      return [owner = AsOwnerOf(handler), handler](Args... args) { (owner->*handler)(args...); };
    } else {
      return handler;
    }
  }

  /// Runs whichever of the created, enabled and disabled hooks are due.
  void Sync();
  void Call(void (Component::*hook)());
  void Finish();

  Object* object_ = nullptr;
  uint8_t hooks_ = 0;
  bool enabled_ = true, being_wired_ = false, created_ = false, running_ = false, started_ = false, resting_ = false;
  std::array<int, kTickCount> tick_slots_{-1, -1, -1};
  uint64_t tick_order_ = 0;  ///< When it last started ticking.
  std::vector<Subscription> until_disabled_, until_destroyed_;
  std::vector<RoutineHandle> routines_;
};

}  // namespace bedside

/// State that looks process-wide but ends with the Application, so that one process can start the game many times.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace bedside {

/// A part of the engine that works once a frame. It joins the frame at the first PerApp<T>() that asks for it.
class System {
 public:
  virtual ~System() = default;

  /// Within a phase, lower orders run first.
  virtual int Order() const { return 0; }

  virtual void OnFrameBegin() {}   ///< After the clock and the input have advanced, before any component.
  virtual void OnPhysicsStep() {}  ///< After the components' physics step.
  virtual void OnFrame() {}        ///< After the components' frame, routines and tweens.
  virtual void OnLateFrame() {}    ///< After the components' late frame.
  virtual void OnFrameEnd() {}     ///< After everything else.
  virtual void OnSceneUnloaded() {}
  virtual void OnPause() {}  ///< After the components have heard of it.
  virtual void OnQuit() {}   ///< After the components have heard of it.
};

namespace detail {

/// Clean-ups run in reverse order, after every object is gone.
void AtApplicationEnd(std::function<void()> clean_up);
void AddSystem(System& system);
void AddAppStatic(std::function<void()> reset);

template <class T>
inline T* per_app_instance = nullptr;
template <class T>
inline T* service_instance = nullptr;

}  // namespace detail

/// The application's one T, made on first use.
template <class T>
T& PerApp() {
  if (!detail::per_app_instance<T>) {
    detail::per_app_instance<T> = new T();
    detail::AtApplicationEnd([] {
      delete detail::per_app_instance<T>;
      detail::per_app_instance<T> = nullptr;
    });
    if constexpr (std::is_base_of_v<System, T>) detail::AddSystem(*detail::per_app_instance<T>);
  }
  return *detail::per_app_instance<T>;
}

/// What was provided for an interface to the outside world, or null.
template <class Interface>
Interface* Service() {
  return detail::service_instance<Interface>;
}

/// Takes a unique or shared pointer. A later call replaces the service; both live until the application ends.
template <class Interface>
Interface& ProvideService(std::type_identity_t<std::shared_ptr<Interface>> service) {
  Interface* previous = std::exchange(detail::service_instance<Interface>, service.get());
  detail::AtApplicationEnd([service, previous] { detail::service_instance<Interface> = previous; });
  return *service;
}

/// A static value that returns to its initial state when the application ends:
/// `static inline AppStatic<bool> m_IsSoundOn{true};`
template <class T>
class AppStatic {
 public:
  AppStatic() {
    detail::AddAppStatic([this] { value_ = T(); });
  }
  explicit AppStatic(T initial) : value_(initial) {
    detail::AddAppStatic([this, initial] { value_ = initial; });
  }
  AppStatic(const AppStatic&) = delete;

  AppStatic& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }
  operator T&() { return value_; }
  T& operator*() { return value_; }
  T* operator->() { return &value_; }

 private:
  T value_{};
};

}  // namespace bedside

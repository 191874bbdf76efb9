/// Managers that are reached by their type. All of this is for the main thread.
#pragma once

#include <stdexcept>

#include "engine/core/application.h"
#include "engine/core/object.h"

namespace bedside {

/// A manager that lives with its scene.
template <class T>
class SingletonBase : public Component {
 public:
  /// Finds the scene's T, or makes one. Null when there is none and the application quits or the scene unloads.
  static T* Instance() {
    if (T* found = Existing(); found || App().IsTearingDown()) return found;
    const Wiring wiring;
    T* made = &Object::Create(TypeName(typeid(T))).template Add<T>();
    instance = made;
    return made;
  }

  /// The same, but never makes one. Searches the scene for as long as there is none.
  static T* Existing() {
    if (!instance) instance = Find<T>();
    return instance;
  }

  /// An override that does not call this skips the check for a duplicate.
  void OnCreate() override {
    if (instance && instance.get() != this) {
      const std::string type = TypeName(typeid(*this));
      object().Destroy();
      throw std::runtime_error("Instance of " + type + " already exists, removing " + object().name + " (" + type +
                               ")");
    }
    instance = static_cast<T*>(this);
  }

 private:
  static inline Ref<T> instance;
};

/// A service that outlives every scene.
template <class T>
class Singleton : public Component {
 public:
  /// Null once the application quits or the instance was destroyed.
  static T* Instance() {
    if (shuttingDown || App().IsQuitting()) return nullptr;
    if (!instance) instance = Find<T>();
    if (!instance) {
      const Wiring wiring;
      Object& object = Object::Create(TypeName(typeid(T)) + " (Singleton)");
      object.KeepAcrossScenes();
      instance = &object.Add<T>();
    }
    return instance;
  }

  void OnDestroy() override { shuttingDown = true; }

 private:
  static inline Ref<T> instance;
  static inline AppStatic<bool> shuttingDown;
};

}  // namespace bedside

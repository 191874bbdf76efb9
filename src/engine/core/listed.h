/// The base of components that others look over, all of their kind at once, every frame.
#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_app.h"

namespace bedside {

/// Keeps every enabled T on an active object in a list, so that finding them costs what there are of them, not what
/// the world holds. A T that overrides OnEnable or OnDisable calls these too.
template <class T>
class Listed : public Component {
 public:
  /// In the order in which they were enabled.
  static std::span<T* const> Enabled() { return PerApp<List>().members; }

  void OnEnable() override { PerApp<List>().members.push_back(static_cast<T*>(this)); }
  void OnDisable() override { std::erase(PerApp<List>().members, static_cast<T*>(this)); }

 private:
  struct List {
    std::vector<T*> members;
  };
};

}  // namespace bedside

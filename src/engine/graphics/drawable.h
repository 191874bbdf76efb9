/// The base of components that the renderer finds by their type.
#pragma once

#include <span>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/per_app.h"

namespace bedside {

template <class T>
class Drawable : public Component {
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

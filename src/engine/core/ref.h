/// References that read as absent once their object or component is destroyed.
#pragma once

#include <memory>
#include <type_traits>

namespace bedside {

/// The base of everything that a Ref or a tween can point at.
class Tracked {
 public:
  Tracked() = default;
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked() { MarkDestroyed(); }

  bool IsAlive() const { return *alive_; }
  std::shared_ptr<const bool> AliveFlag() const { return alive_; }

 protected:
  void MarkDestroyed() { *alive_ = false; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Use a Ref for anything that may be destroyed before its holder, and a plain pointer for what lives as long as the
/// scene. T may also be an interface that a component implements.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (!target) return;
    if constexpr (std::is_base_of_v<Tracked, T>) {
      alive_ = target->AliveFlag();
    } else {
      alive_ = dynamic_cast<const Tracked&>(*target).AliveFlag();
    }
  }

  T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace bedside

/// Synchronous events. A handler may subscribe, unsubscribe, raise the event again or destroy its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace bedside {

/// Ends its subscription when it goes away.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  explicit Subscription(std::shared_ptr<bool> connected) : connected_(std::move(connected)) {}
  Subscription(Subscription&&) = default;
  Subscription& operator=(Subscription&& other) {
    if (this != &other) {
      Reset();
      connected_ = std::move(other.connected_);
    }
    return *this;
  }
  ~Subscription() { Reset(); }

  void Reset() {
    if (connected_) *connected_ = false;
    connected_.reset();
  }
  explicit operator bool() const { return connected_ != nullptr; }

 private:
  std::shared_ptr<bool> connected_;
};

/// Declare a class's static event as `static inline Event<int> m_Something;`. Subscriptions end with their holders, so
/// nothing is left in it when the application ends.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Subscription Subscribe(Handler handler) {
    auto slot = Append(std::move(handler));
    return Subscription(std::shared_ptr<bool>(slot, &slot->connected));
  }

  /// Subscribes for the life of the event: for wiring inside one scene, never for a static event.
  void Add(Handler handler) { Append(std::move(handler)); }

  /// Calls the handlers in the order they subscribed. One that subscribes meanwhile waits for the next time.
  void operator()(Args... args) const {
    const std::shared_ptr<const Slots> slots = slots_;
    if (!slots) return;
    for (const auto& slot : *slots) {
      if (slot->connected) slot->handler(args...);
    }
  }

  bool HasSubscribers() const {
    if (!slots_) return false;
    for (const auto& slot : *slots_) {
      if (slot->connected) return true;
    }
    return false;
  }

 private:
  struct Slot {
    Handler handler;
    bool connected = true;
  };
  using Slots = std::vector<std::shared_ptr<Slot>>;

  std::shared_ptr<Slot> Append(Handler handler) {
    // A raise in progress shares the list, and keeps the one it began with.
    if (slots_.use_count() != 1) slots_ = slots_ ? std::make_shared<Slots>(*slots_) : std::make_shared<Slots>();
    std::erase_if(*slots_, [](const auto& slot) { return !slot->connected; });
    return slots_->emplace_back(std::make_shared<Slot>(Slot{std::move(handler)}));
  }

  std::shared_ptr<Slots> slots_;
};

}  // namespace bedside

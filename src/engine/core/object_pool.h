/// A pool of reusable things that something else owns, usually the scene.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <vector>

namespace bedside {

template <class T>
class ObjectPool {
 public:
  struct Options {
    std::function<T*()> create;
    std::function<void(T&)> on_get = {};
    std::function<void(T&)> on_release = {};
    std::function<void(T&)> on_destroy = {};  ///< For one that is released while `max_free` are already free.
    bool collection_check = true;             ///< Releasing one twice throws.
    size_t capacity = 10;
    size_t max_free = 10'000;
  };

  explicit ObjectPool(Options options) : options_(std::move(options)) { free_.reserve(options_.capacity); }

  T& Get() {
    if (free_.empty()) free_.push_back(Make());
    T* item = free_.back();
    free_.pop_back();
    if (options_.on_get) options_.on_get(*item);
    return *item;
  }

  /// Makes free ones until this pool has made `total` in all, so that play need not stop to make them.
  void Prewarm(size_t total) {
    while (made_ < total) {
      T& item = *Make();
      if (options_.on_release) options_.on_release(item);
      free_.push_back(&item);
    }
  }

  void Release(T& item) {
    if (options_.collection_check && std::ranges::find(free_, &item) != free_.end()) {
      throw std::logic_error("Released something that is already in its pool");
    }
    if (options_.on_release) options_.on_release(item);
    if (free_.size() < options_.max_free) {
      free_.push_back(&item);
    } else if (options_.on_destroy) {
      options_.on_destroy(item);
      --made_;
    }
  }

  size_t FreeCount() const { return free_.size(); }
  /// Those it made and still has, out or free.
  size_t MadeCount() const { return made_; }

 private:
  T* Make() {
    ++made_;
    return options_.create();
  }

  Options options_;
  std::vector<T*> free_;
  size_t made_ = 0;
};

}  // namespace bedside

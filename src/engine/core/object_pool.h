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
    std::function<void(T&)> onGet = {};
    std::function<void(T&)> onRelease = {};
    std::function<void(T&)> onDestroy = {};  ///< For one that is released while `maxFree` are already free.
    bool collectionCheck = true;             ///< Releasing one twice throws.
    size_t capacity = 10;
    size_t maxFree = 10'000;
  };

  explicit ObjectPool(Options options) : options_(std::move(options)) { free_.reserve(options_.capacity); }

  T& Get() {
    if (free_.empty()) free_.push_back(options_.create());
    T* item = free_.back();
    free_.pop_back();
    if (options_.onGet) options_.onGet(*item);
    return *item;
  }

  void Release(T& item) {
    if (options_.collectionCheck && std::ranges::find(free_, &item) != free_.end()) {
      throw std::logic_error("Released something that is already in its pool");
    }
    if (options_.onRelease) options_.onRelease(item);
    if (free_.size() < options_.maxFree) {
      free_.push_back(&item);
    } else if (options_.onDestroy) {
      options_.onDestroy(item);
    }
  }

  size_t FreeCount() const { return free_.size(); }

 private:
  Options options_;
  std::vector<T*> free_;
};

}  // namespace bedside

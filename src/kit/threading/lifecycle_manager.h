/// Collects what must be stopped when the kit goes away.
#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace bedside {

class IDisposable {
 public:
  virtual ~IDisposable() = default;

  virtual void Dispose() = 0;
};

class ILifecycleManager : public IDisposable {
 public:
  virtual void AddDisposable(std::shared_ptr<IDisposable> disposable) = 0;
};

class LifecycleManager final : public ILifecycleManager {
 public:
  void AddDisposable(std::shared_ptr<IDisposable> disposable) override {
    _disposables.push_back(std::move(disposable));
  }

  /// In the order they were added. A failure skips the rest and leaves the list as it is.
  void Dispose() override {
    for (const auto& disposable : _disposables) disposable->Dispose();
    _disposables.clear();
  }

 private:
  std::vector<std::shared_ptr<IDisposable>> _disposables;
};

}  // namespace bedside

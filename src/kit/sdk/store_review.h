/// The app store's in-game review dialog. The store decides whether it appears at all.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace bedside {

class IStoreReview {
 public:
  virtual ~IStoreReview() = default;

  /// Answers on the main thread with the ticket for one dialog, or with nothing after an error.
  virtual void RequestReview(std::function<void(std::optional<std::string> ticket)> answer) = 0;
  virtual void LaunchReview(const std::string& ticket) = 0;
};

}  // namespace bedside

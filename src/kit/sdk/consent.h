/// The service that knows whether the player must be asked for consent, asks, and keeps the answer.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace bedside {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };

/// The enumerator's name, or the number of a value that has none.
inline std::string ToString(ConsentStatus status) {
  switch (status) {
    case ConsentStatus::Unknown: return "Unknown";
    case ConsentStatus::NotRequired: return "NotRequired";
    case ConsentStatus::Required: return "Required";
    case ConsentStatus::Obtained: return "Obtained";
  }
  return std::to_string(static_cast<int>(status));
}

struct ConsentError {
  int code = 0;
  std::string message;
};

/// Answers on the main thread.
class IConsent {
 public:
  using Callback = std::function<void(std::optional<ConsentError>)>;

  virtual ~IConsent() = default;

  virtual void RequestUpdate(bool under_age, Callback answer) = 0;
  /// `Obtained` means that the player has answered, not that they agreed.
  virtual ConsentStatus Status() = 0;
  /// The stored choice.
  virtual bool IsGranted() = 0;
  virtual void ShowFormIfRequired(Callback dismissed) = 0;
};

}  // namespace bedside

/// Where the preferences are kept between runs: a service that the platform provides.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>

namespace bedside {

using PreferenceValue = std::variant<std::string, int, float>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;
/// A key without a value is deleted.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  /// Throws StorageError.
  virtual PreferenceValues ReadAll() = 0;
  /// Keeps all of the changes, or none of them and throws StorageError.
  virtual void Write(const PreferenceChanges& changes) = 0;
  /// For the player, when opening found the store damaged and began a new one; else empty.
  virtual std::string RecoveryNotice() const { return {}; }
};

}  // namespace bedside

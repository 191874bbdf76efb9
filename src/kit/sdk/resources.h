/// The documents that were built into the application.
#pragma once

#include <optional>
#include <string>

namespace bedside {

class IResources {
 public:
  virtual ~IResources() = default;

  /// A resource's name has no folder and no extension.
  virtual std::optional<std::string> ReadText(const std::string& name) = 0;
};

}  // namespace bedside

/// Gives an object its save record: {"ComponentClass":{"key":"text",...},...} under one preference key.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/data/json.h"

namespace bedside {

class SaveableEntity : public Component {
 public:
  explicit SaveableEntity(std::string identifier) : uniqueIdentifier(std::move(identifier)) {}

  const std::string& GetUniqueIdentifier() const { return uniqueIdentifier; }
  Json CaptureState() const;
  /// Throws JsonError, with nothing restored, when the record has the wrong shape.
  void RestoreState(const Json& record) const;

 private:
  std::string uniqueIdentifier;
};

}  // namespace bedside

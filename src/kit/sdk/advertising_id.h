/// The device's advertising identifier, which takes a moment to look up.
#pragma once

#include <string>

namespace bedside {

class IAdvertisingId {
 public:
  virtual ~IAdvertisingId() = default;

  virtual void StartLookup() = 0;
  virtual bool IsLookingUp() = 0;
  /// Empty or all zeros when the user has opted out.
  virtual std::string Id() = 0;
};

}  // namespace bedside

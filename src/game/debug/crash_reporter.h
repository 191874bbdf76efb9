/// What crash reports say about the build that sent them.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace bedside {

struct CrashReporter {
  static void Set(const std::string& key, const std::string& value);
  static void Clear(const std::string& key) { Set(key, ""); }
};

class RunCs : public Component {
 public:
  void OnCreate() override;
};

}  // namespace bedside

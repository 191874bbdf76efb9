/// Which build is running, for labelling analytics.
#pragma once

#include <optional>
#include <string>

#include "engine/data/json_record.h"

namespace bedside {

struct BuildInfo {
  std::string Id;
  std::string GitRef;
  BEDSIDE_RECORD(Id, GitRef)
};

class IBuildInfoService {
 public:
  virtual ~IBuildInfoService() = default;

  virtual bool IsAvailable() const = 0;
  /// Empty texts when it is not available.
  virtual const bedside::BuildInfo& BuildInfo() const = 0;
};

class BuildInfoService final : public IBuildInfoService {
 public:
  static constexpr const char* BuildInfoFileName = "TavrixBuildInfo";

  BuildInfoService();

  bool IsAvailable() const override { return available_; }
  const bedside::BuildInfo& BuildInfo() const override { return info_; }

 private:
  bool available_ = false;
  bedside::BuildInfo info_;
};

}  // namespace bedside

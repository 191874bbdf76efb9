/// Starts the attribution service, keeps its device identifier and passes on changes of attribution.
#pragma once

#include <functional>
#include <set>
#include <string>

#include "kit/analytics/analytics_context.h"
#include "kit/sdk/attribution.h"

namespace bedside {

class IUAService;

/// Main thread only: every answer of the service is posted there first.
class AttributionLink {
 public:
  static constexpr const char* AdjustAdIdKey = "tavrix_saved_adjust_id";

  AttributionLink(const GameContext& game, IUAService& uaService) : game_(game), _uaService(uaService) {}

  void StartAdjust(int session_number);
  /// While it is empty, reading it asks the service again.
  const std::string& AdjustAdId();
  /// Runs `action` later, if the service says that it is enabled.
  void IfEnabled(std::function<void()> action);

 private:
  void AskAdId();
  void HandleAdjustAdId(const std::string& adId);
  void HandleSessionSuccess(const std::string& adId);
  void HandleAttributionChange(const Attribution& attribution);
  /// For conditions that would otherwise be reported with every event, the report's own included.
  void LogErrorOnce(const std::string& message);

  const GameContext& game_;
  IUAService& _uaService;
  std::string _adjustAdId;
  std::set<std::string> logged_errors_;
};

}  // namespace bedside

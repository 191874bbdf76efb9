/// Runs the two steps of the store's review flow.
#include "kit/services/app_store.h"

#include "engine/core/per_app.h"
#include "kit/logging/logger.h"
#include "kit/sdk/store_review.h"
#include "kit/tavrix.h"

namespace bedside {
namespace {

// Requests a review ticket from the store and, if one arrives, uses it to launch the dialog.
constexpr const char* kOrigin = "AppStoreService";
constexpr const char* kFailure = "Review flow failure";

void Launch(const std::optional<std::string>& ticket) {
  // Needs its own Guard, because the answer may come after the one in ShowRateUsDialog has
  // finished.
  if (ticket) Tavrix::Logger().Guard(kOrigin, kFailure, [&] { Service<IStoreReview>()->LaunchReview(*ticket); });
}

}  // namespace

void AppStoreService::ShowRateUsDialog() {
  Tavrix::Logger().Log(kOrigin, "Tavrix ShowRateUsDialog");
  Tavrix::Logger().Guard(kOrigin, kFailure, [] { Service<IStoreReview>()->RequestReview(Launch); });
}

}  // namespace bedside

/// The device's and the store's answers.
#include "standins/device_stand_ins.h"

#include <fmt/core.h>

#include <cmath>

#include "engine/core/content_path.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/files.h"

namespace bedside {

std::optional<std::string> ContentResources::ReadText(const std::string& name) {
  const auto found = overrides.find(name);
  // An override is returned as it is, so the file is not tried even when the override holds no
  // text.
  return found != overrides.end() ? found->second : ReadFile(ContentPath("resources") / (name + ".json"));
}

std::string DeviceStandIn::UniqueId() {
  Enter("UniqueId");
  // Padded with zeros to 16 hex digits: 255 gives 00000000000000ff.
  return fmt::format("{:016x}", Random::Stream().Next());
}

int64_t DeviceStandIn::MillisecondsSinceProcessStart() {
  Enter("MillisecondsSinceProcessStart");
  return std::llround(Time::RealtimeSinceStartup() * 1000);
}

void AdvertisingIdStandIn::StartLookup() {
  Enter("StartLookup");
  // Set before the answer is requested, so an answer that came at once could still clear it. A
  // failed lookup ends the waiting as well.
  looking_up_ = true;
  Answer("StartLookup", [this](bool) { looking_up_ = false; });
}

void StoreReviewStandIn::RequestReview(std::function<void(std::optional<std::string>)> answer) {
  Record("RequestReview");
  // A failure is reported as an absent ticket.
  Answer("RequestReview", [answer](bool ok) { answer(ok ? std::optional<std::string>("local") : std::nullopt); });
}

}  // namespace bedside

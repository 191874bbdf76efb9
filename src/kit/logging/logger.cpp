/// Fans log lines and custom keys out to the outputs.
#include "kit/logging/logger.h"

#include <fmt/core.h>

namespace bedside {

// Turns an origin and a message into one line, such as "[Kit] started", and passes it to the
// outputs in the order they were added. The recursive lock covers the list of outputs and the
// stored custom keys, so calls from several threads take turns. Keys are remembered as well as
// forwarded, which lets a later output catch up.
std::string LoggerService::FormatMessage(std::string_view origin, std::string_view message) {
  return fmt::format("[{}] {}", origin, message);
}

template <class Call>
void LoggerService::ForEachOutput(Call&& call) {
  const std::lock_guard lock(_lock);
  // Goes by index because an output may add another one during its call: the vector can then
  // reallocate, which would invalidate iterators.
  for (size_t i = 0; i < _outputs.size(); ++i) {
    try {
      call(*_outputs[i]);
    } catch (...) {
      // There is nowhere left to report a failure to log.
    }
  }
}

void LoggerService::Log(std::string_view origin, std::string_view message) {
  const std::string line = FormatMessage(origin, message);
  ForEachOutput([&](ILoggerOutput& output) { output.Log(line); });
}

void LoggerService::LogWarning(std::string_view origin, std::string_view message) {
  const std::string line = FormatMessage(origin, message);
  ForEachOutput([&](ILoggerOutput& output) { output.LogWarning(line); });
}

void LoggerService::LogError(std::string_view origin, std::string_view message, const std::optional<Failure>& ex) {
  const std::string line = FormatMessage(origin, message);
  ForEachOutput([&](ILoggerOutput& output) { output.LogError(line, ex); });
}

void LoggerService::SetCustomKey(const std::string& key, const std::string& value) {
  // Held across both steps, so an output added from another thread cannot slip in between storing
  // the key and forwarding it.
  const std::lock_guard lock(_lock);
  _customKeys[key] = value;
  ForEachOutput([&](ILoggerOutput& output) { output.SetCustomKey(key, value); });
}

void LoggerService::AddOutput(std::unique_ptr<ILoggerOutput> output) {
  const std::lock_guard lock(_lock);
  ILoggerOutput& added = *_outputs.emplace_back(std::move(output));
  for (const auto& [key, value] : _customKeys) added.SetCustomKey(key, value);
}

}  // namespace bedside

/// The file in the data folder that receives what the outside services would have been sent, one JSON line a call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "engine/data/json.h"

namespace bedside {

/// A full file becomes "<name>.old" and a new one begins, so the two never hold more than twice the limit.
class CallLog {
 public:
  static constexpr const char* kFileName = "service_calls.jsonl";
  static constexpr uintmax_t kMaxBytes = 512 << 10;

  explicit CallLog(const std::filesystem::path& folder);

  /// From any thread. A line that cannot be written is dropped: the game does not depend on this file.
  void Append(const Json& entry);

 private:
  std::filesystem::path path_;
  std::mutex mutex_;
  std::ofstream file_;
  uintmax_t size_ = 0;
};

}  // namespace bedside

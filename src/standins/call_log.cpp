/// Appends to the call log and keeps it within its limit.
#include "standins/call_log.h"

namespace bedside {

CallLog::CallLog(const std::filesystem::path& folder) : path_(folder / kFileName), file_(path_, std::ios::app) {
  std::error_code error;
  // The file has just been opened for appending, so earlier lines count towards the limit.
  const uintmax_t size = std::filesystem::file_size(path_, error);
  size_ = error ? 0 : size;
}

void CallLog::Append(const Json& entry) {
  const std::string line = entry.Dump() + '\n';
  // A fresh file could not hold such a line either.
  if (line.size() > kMaxBytes) return;
  const std::lock_guard lock(mutex_);
  if (size_ + line.size() > kMaxBytes) {
    file_.close();
    std::error_code ignored;
    std::filesystem::rename(path_, path_.string() + ".old", ignored);
    // Truncating keeps the limit even if the rename failed; the old lines are lost then.
    file_.open(path_, std::ios::trunc);
    size_ = 0;
  }
  file_ << line << std::flush;
  size_ += line.size();
}

}  // namespace bedside

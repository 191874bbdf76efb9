/// Reads and writes whole files, so that a kill or a full disk never leaves half of one.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bedside {

/// Data could not be kept or opened. The message is fit to show to the player.
class StorageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Nothing when the file is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);

/// Writes under a temporary name and renames, making the folder if need be.
/// Throws StorageError, and then the file holds what it held before.
void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes);

}  // namespace bedside

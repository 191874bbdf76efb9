/// Whole-file reading and atomic replacement.
#include "engine/io/files.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>

namespace bedside {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, CloseFile>;

/// The bytes reach the disk before the rename does, or a power cut could leave an empty file under the real name.
std::error_code WriteAndSync(const std::filesystem::path& file, std::string_view bytes) {
  const OpenFile out(std::fopen(file.c_str(), "wb"));
  // Written as one item, so anything short of the whole counts as failure; empty input is skipped
  // because fwrite would return 0 for it. The flush must precede fsync, which does not see the
  // stream's own buffer.
  const bool written = out && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, out.get()) == 1) &&
                       std::fflush(out.get()) == 0 && fsync(fileno(out.get())) == 0;
  // The error code is built before the file closes, so fclose cannot overwrite errno first.
  return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

}  // namespace

std::optional<std::string> ReadFile(const std::filesystem::path& file) {
  const OpenFile in(std::fopen(file.c_str(), "rb"));
  if (!in) return std::nullopt;
  std::string bytes;
  char block[16384];
  while (const size_t count = std::fread(block, 1, sizeof block, in.get())) bytes.append(block, count);
  // fread returns 0 at the end and on an error alike; a partial read must not pass for the whole
  // file.
  if (std::ferror(in.get())) return std::nullopt;
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& file, std::string_view bytes) {
  std::error_code ignored;
  std::filesystem::create_directories(file.parent_path(), ignored);
  // Beside the target, so the rename stays within one directory.
  const std::filesystem::path temporary = file.string() + ".tmp";
  std::error_code error = WriteAndSync(temporary, bytes);
  if (!error) std::filesystem::rename(temporary, file, error);
  if (!error) return;
  std::filesystem::remove(temporary, ignored);
  throw StorageError("Cannot write " + file.string() + ": " + error.message());
}

}  // namespace bedside

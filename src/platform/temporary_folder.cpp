/*
 * Ties a uniquely named scratch folder to the lifetime of one object.
 */
#include "platform/temporary_folder.h"

#include <cstdlib>
#include <stdexcept>

namespace bedside {

TemporaryFolder::TemporaryFolder() {
  std::string pattern = std::filesystem::temp_directory_path() / "bedside-XXXXXX";
  // mkdtemp writes the unique name over the X's in place.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot make " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace bedside

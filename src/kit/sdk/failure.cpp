/// Turns exceptions into failure records.
#include "kit/sdk/failure.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/component.h"

namespace bedside {

// Rethrows the exception in flight to learn its type; outside a catch block, the bare throw would
// end the program.
Failure Failure::Current() {
  try {
    throw;
  } catch (const std::exception& error) {
    return {TypeName(typeid(error)), error.what(), ""};
  } catch (...) {
    return {"unknown", "unknown exception", ""};
  }
}

// Borrows the type name of std::runtime_error.
Failure Failure::Of(std::string message) { return {TypeName(typeid(std::runtime_error)), std::move(message), ""}; }

}  // namespace bedside

/// A caught error as a plain value, which can be logged, queued and sent to crash reporting.
#pragma once

#include <string>

namespace bedside {

struct Failure {
  std::string type;
  std::string message;
  std::string stack_trace;

  /// Describes the exception in flight. Only valid inside a catch block.
  static Failure Current();
  /// A failure that the kit detected itself, with nothing thrown.
  static Failure Of(std::string message);
};

}  // namespace bedside

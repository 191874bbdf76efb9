/// A unique identifier that sorts by the time it was made.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace bedside {

struct Ulid {
  static Ulid NewUlid();
  /// 26 characters of base 32.
  std::string ToString() const;

  /// Six bytes of Unix milliseconds, most significant first, then ten random ones.
  std::array<uint8_t, 16> bytes{};
};

}  // namespace bedside

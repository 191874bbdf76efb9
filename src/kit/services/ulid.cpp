/// Makes and spells identifiers.
#include "kit/services/ulid.h"

#include "engine/core/random.h"
#include "engine/core/time.h"

namespace bedside {

// Builds identifiers from the clock and random bytes and spells them in base 32, whose ascending
// alphabet keeps the text in time order too.
Ulid Ulid::NewUlid() {
  constexpr size_t kTimeBytes = 6;
  const auto milliseconds = static_cast<uint64_t>(Time::DeviceClock() * 1000);
  RandomStream random(Random::Stream().Next());
  Ulid id;
  for (size_t i = 0; i < id.bytes.size(); ++i) {
    // The shift falls from 40 for the first byte to 0 for the sixth.
    id.bytes[i] = static_cast<uint8_t>(i < kTimeBytes ? milliseconds >> 8 * (kTimeBytes - 1 - i) : random.Next());
  }
  return id;
}

std::string Ulid::ToString() const {
  constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
  std::string text;
  unsigned bits = 0;
  int bit_count = 2;  // 128 bits fill 26 characters of five with two leading zeros.
  for (const uint8_t byte : bytes) {
    bits = bits << 8 | byte;
    // At most four bits wait between bytes; older ones may overflow unharmed.
    for (bit_count += 8; bit_count >= 5; bit_count -= 5) text += kAlphabet[bits >> (bit_count - 5) & 31];
  }
  return text;
}

}  // namespace bedside

/// The log is a 32-byte header and then frames, each a 24-byte header and one page. Every header carries a running
/// checksum: SQLite replays frames up to the first whose checksum or salts fail, and keeps what was committed before
/// it.
#include "platform/write_ahead_log.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <vector>

namespace bedside {
namespace {

constexpr uint32_t kMagic = 0x377f0682;  // The low bit tells the order of the words that the checksums add.
constexpr uint32_t kVersion = 3007000;
constexpr size_t kLogHeader = 32, kFrameHeader = 24;
constexpr size_t kSmallestPage = 512, kLargestPage = 65536;

using Sums = std::array<uint32_t, 2>;

uint32_t BigEndian(std::string_view bytes, size_t at) {
  uint32_t number = 0;
  for (size_t index = 0; index < 4; ++index) number = number << 8 | static_cast<unsigned char>(bytes[at + index]);
  return number;
}

uint32_t LittleEndian(std::string_view bytes, size_t at) {
  uint32_t number = 0;
  for (size_t index = 4; index-- > 0;) number = number << 8 | static_cast<unsigned char>(bytes[at + index]);
  return number;
}

Sums Add(Sums sums, std::string_view bytes, bool big_endian_words) {
  for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
    const auto word = [&](size_t offset) {
      return big_endian_words ? BigEndian(bytes, offset) : LittleEndian(bytes, offset);
    };
    sums[0] += word(at) + sums[1];
    sums[1] += word(at + 4) + sums[0];
  }
  return sums;
}

Sums StoredAt(std::string_view bytes, size_t at) { return {BigEndian(bytes, at), BigEndian(bytes, at + 4)}; }

bool IsPageSize(size_t size) { return size >= kSmallestPage && size <= kLargestPage && (size & (size - 1)) == 0; }

struct Frame {
  std::string_view header, page;
  uint32_t page_number() const { return BigEndian(header, 0); }
  bool commits() const { return BigEndian(header, 4) != 0; }
  Sums salts() const { return StoredAt(header, 8); }
  Sums sums() const { return StoredAt(header, 16); }
  /// Whether its checksum follows from the one before it.
  bool Follows(Sums before, bool big_endian_words) const {
    return Add(Add(before, header.substr(0, 8), big_endian_words), page, big_endian_words) == sums();
  }
};

}  // namespace

LogCheck CheckWriteAheadLog(std::string_view log, std::string_view store) {
  LogCheck check;
  constexpr size_t kStorePageSizeAt = 16;
  const size_t stored_page_size = store.size() >= kStorePageSizeAt + 2
                                      ? (static_cast<unsigned char>(store[kStorePageSizeAt]) << 8 |
                                         static_cast<unsigned char>(store[kStorePageSizeAt + 1]))
                                      : 0;
  const size_t store_page_size = stored_page_size == 1 ? kLargestPage : stored_page_size;
  if (log.size() < kLogHeader) return check;
  const uint32_t magic = BigEndian(log, 0);
  const bool big_endian_words = (magic & 1) != 0;
  const size_t header_page_size = BigEndian(log, 8);
  const bool header_sound = (magic & ~1u) == kMagic && BigEndian(log, 4) == kVersion && IsPageSize(header_page_size) &&
                            Add({0, 0}, log.substr(0, kLogHeader - 8), big_endian_words) == StoredAt(log, 24);

  const size_t page_size = header_sound ? header_page_size : store_page_size;
  if (!IsPageSize(page_size)) return check;
  std::vector<Frame> frames;
  for (size_t at = kLogHeader; at + kFrameHeader + page_size <= log.size(); at += kFrameHeader + page_size) {
    frames.push_back({log.substr(at, kFrameHeader), log.substr(at + kFrameHeader, page_size)});
  }
  if (frames.empty()) return check;

  // Frames of an older round of the log stay behind the newer ones; only those with this round's salts count.
  const Sums salts = header_sound ? StoredAt(log, 16) : frames.front().salts();
  size_t replayed = 0;
  if (header_sound) {
    Sums sums = StoredAt(log, 24);
    for (; replayed < frames.size(); ++replayed) {
      const Frame& frame = frames[replayed];
      if (frame.salts() != salts || frame.page_number() == 0 || !frame.Follows(sums, big_endian_words)) break;
      sums = frame.sums();
    }
  }
  if (replayed == frames.size()) return check;

  // Past the first frame that fails, a frame whose checksum follows from its predecessor's was written whole.
  const auto whole = [&](size_t index) {
    return !header_sound || index == 0 || frames[index].Follows(frames[index - 1].sums(), big_endian_words);
  };
  std::map<uint32_t, std::string_view> latest;  // Each page as the log would have left it.
  int dropped_commits = 0;
  for (size_t index = 0; index < frames.size(); ++index) {
    const Frame& frame = frames[index];
    if (frame.salts() != salts || (index > replayed && !whole(index))) continue;
    if (frame.commits() && index >= replayed) ++dropped_commits;
    if (index == replayed && header_sound) continue;  // The damaged frame itself, whose page says nothing.
    latest[frame.page_number()] = frame.page;
  }
  // A log that was already folded into the store stays in the file until the next write: dropping it costs nothing.
  const bool in_store = std::ranges::all_of(latest, [&](const auto& page) {
    const size_t at = (static_cast<size_t>(page.first) - 1) * page_size;
    return page.first > 0 && at + page_size <= store.size() && store.substr(at, page_size) == page.second;
  });
  if (!in_store) check.lost_saves = dropped_commits;
  return check;
}

}  // namespace bedside

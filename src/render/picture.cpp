/*
 * Shrinks, layers and saves pictures held as rows of four-byte pixels.
 */
#include "render/picture.h"

#include <algorithm>
#include <stdexcept>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace bedside {

Picture Picture::Halved() const {
  // An odd last row or column is dropped: 5 pixels become 2.
  Picture half(width_ / 2, height_ / 2);
  const int row_bytes = half.width_ * 4;
  for (int y = 0; y < half.height_; ++y) {
    const uint8_t* top = At(0, 2 * y).data();
    const uint8_t* bottom = At(0, 2 * y + 1).data();
    uint8_t* out = half.At(0, y).data();
    for (int byte = 0; byte < row_bytes; ++byte) {
      // Byte 5, the green of pixel 1, reads from byte 9 and its neighbour 13, the greens of pixels
      // 2 and 3 above.
      const int left = byte / 4 * 8 + byte % 4;  // The same channel of the left one of the two pixels above it.
      out[byte] = static_cast<uint8_t>((top[left] + top[left + 4] + bottom[left] + bottom[left + 4] + 2) / 4);
    }
  }
  return half;
}

void Picture::Overlay(const Picture& top, int x, int y) {
  // The bounds clip `top` to this picture: with y = -3 its first three rows are skipped, and one
  // wholly outside changes nothing.
  for (int row = std::max(0, -y); row < std::min(top.height_, height_ - y); ++row) {
    for (int column = std::max(0, -x); column < std::min(top.width_, width_ - x); ++column) {
      const Pixel& over = top.At(column, row);
      Pixel& under = At(x + column, y + row);
      // 100 at alpha 128 over 200 gives 100 + 200 * 127 / 255 = 199. The cap stops a colour
      // brighter than its alpha from wrapping round.
      for (int c = 0; c < 4; ++c) under[c] = std::min(255, over[c] + under[c] * (255 - over[3]) / 255);
    }
  }
}

void Picture::SavePng(const std::filesystem::path& path) const {
  std::error_code reported_by_the_write;
  // An error here is dropped, since a missing folder makes the write below fail, and that throws.
  std::filesystem::create_directories(path.parent_path(), reported_by_the_write);
  if (!stbi_write_png(path.c_str(), width_, height_, 4, data(), 0)) {
    throw std::runtime_error("Cannot write " + path.string() + ": choose a folder that you may write to.");
  }
}

}  // namespace bedside

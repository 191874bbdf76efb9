/// Pixels in main memory: screenshots, icons and contact sheets.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace bedside {

/// Red, green, blue and alpha; rows run from the top.
class Picture {
 public:
  using Pixel = std::array<uint8_t, 4>;

  Picture(int width, int height, Pixel fill = {}) : width_(width), height_(height), pixels_(width * height, fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Pixel& At(int x, int y) { return pixels_[y * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[y * width_ + x]; }
  const Pixel* data() const { return pixels_.data(); }

  /// Half the width and height, each pixel the mean of four.
  Picture Halved() const;
  /// Lays `top`, whose alpha is premultiplied, over this picture with its top left corner at (x, y).
  void Overlay(const Picture& top, int x, int y);
  /// Makes the folder if need be. Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& path) const;

 private:
  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace bedside

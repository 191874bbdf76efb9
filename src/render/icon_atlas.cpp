#include "render/icon_atlas.h"

#include "engine/core/log.h"
#include "render/shape_pictures.h"

namespace bedside {
namespace {

constexpr int kCell = 128;
constexpr int kColumns = 16;
constexpr int kRows = 32;
constexpr int kMipLevels = 3;
constexpr int kOutlineWidth = 3;
constexpr Picture::Pixel kInk = {0x27, 0x30, 0x4A, 0xFF};

Vec4 PlaceOf(int cell) {
  const Vec2 corner(cell % kColumns, cell / kColumns), cells(kColumns, kRows);
  // Half a texel of the smallest level, so that filtering never reads a neighbouring cell.
  constexpr float kInset = 0.5f / (kCell >> (kMipLevels - 1));
  return {(corner + kInset) / cells, (corner + 1.f - kInset) / cells};
}

/// An ink line around an icon keeps it readable on any background.
Picture Outlined(const Picture& icon) {
  Picture result(kCell, kCell);
  for (int dy = -kOutlineWidth; dy <= kOutlineWidth; ++dy) {
    for (int dx = -kOutlineWidth; dx <= kOutlineWidth; ++dx) {
      const float strength = Clamp01(kOutlineWidth + 1 - std::hypot(dx, dy));
      for (int y = kOutlineWidth; y < kCell - kOutlineWidth; ++y) {
        for (int x = kOutlineWidth; x < kCell - kOutlineWidth; ++x) {
          uint8_t& alpha = result.At(x + dx, y + dy)[3];
          alpha = std::max<uint8_t>(alpha, icon.At(x, y)[3] * strength);
        }
      }
    }
  }
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      Picture::Pixel& pixel = result.At(x, y);
      for (int c = 0; c < 3; ++c) pixel[c] = kInk[c] * pixel[3] / 255;
    }
  }
  result.Overlay(icon, 0, 0);
  return result;
}

}  // namespace

IconAtlas::IconAtlas() {
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  glTexStorage2D(GL_TEXTURE_2D, kMipLevels, GL_RGBA8, kColumns * kCell, kRows * kCell);
  gl::SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
  for (size_t shape = 0; shape < kShapeNames.size(); ++shape) Store(PaintShape(static_cast<Shape>(shape), kCell));
}

Vec4 IconAtlas::Store(Picture picture) {
  const int cell = used_cells_++;
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  for (int level = 0; level < kMipLevels; ++level, picture = picture.Halved()) {
    const int size = picture.width();
    glTexSubImage2D(GL_TEXTURE_2D, level, cell % kColumns * size, cell / kColumns * size, size, size, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.data());
  }
  return PlaceOf(cell);
}

Vec4 IconAtlas::Find(Shape shape) const { return PlaceOf(static_cast<int>(shape)); }

std::optional<Vec4> IconAtlas::Find(std::string_view model_name) {
  if (const auto found = icons_.find(model_name); found != icons_.end()) return found->second;
  const std::string name(model_name);
  std::optional<Vec4>& place = icons_[name];
  if (!HasModel(name)) {
    Log::Error("There is no model \"" + name + "\" to make an icon from.");
  } else if (used_cells_ == kColumns * kRows) {
    Log::Error("The icon atlas has no room left for \"" + name + "\".");
  } else {
    place = Store(Outlined(studio_.Photograph(FindModel(name), 2 * kCell).Halved()));
  }
  return place;
}

}  // namespace bedside

/*
 * Fills one texture with pictures: the shapes at construction, then icons as names are asked for.
 * An icon is photographed at twice its size, halved, outlined and written to every mip level, and
 * its place is remembered by name. When cells run out, a flag is set, and MakeRoom later hands the
 * icons' cells out again. The shapes keep theirs throughout.
 */
#include "render/icon_atlas.h"

#include "engine/core/log.h"
#include "render/shape_pictures.h"

namespace bedside {
namespace {

constexpr int kCell = 128;
constexpr int kColumns = 16;
constexpr int kRows = 16;
constexpr int kSmallRows = 10;  // Large icons take the rest.
constexpr int kLargeSpan = 3;
constexpr int kLargeColumns = kColumns / kLargeSpan;
// Five columns by two rows, 10 large icons; the rows above hold 160 small cells.
constexpr size_t kLargeIcons = kLargeColumns * ((kRows - kSmallRows) / kLargeSpan);
constexpr int kMipLevels = 3;
constexpr int kOutlineWidth = 3;
constexpr Picture::Pixel kInk = {0x27, 0x30, 0x4A, 0xFF};

glm::ivec2 SmallCell(int index) { return {index % kColumns, index / kColumns}; }

Vec4 PlaceOf(Vec2 corner, float span = 1) {
  const Vec2 cells(kColumns, kRows);
  // Half a texel of the smallest level, so that filtering never reads a neighbouring cell.
  constexpr float kInset = 0.5f / (kCell >> (kMipLevels - 1));
  return {(corner + kInset) / cells, (corner + span - kInset) / cells};
}

/// An ink line around an icon keeps it readable on any background.
Picture Outlined(const Picture& icon) {
  const int size = icon.width();
  const int pixels = size * size;
  std::vector<uint8_t> alpha(pixels), ink(pixels);
  for (int i = 0; i < pixels; ++i) alpha[i] = icon.data()[i][3];
  // Each pixel's ink is the strongest of its neighbours' alphas, weakened with their distance. Rows of bytes, taken
  // a fixed number at a time, let the compiler do a whole run of pixels in one instruction.
  constexpr int kRun = 16;
  // Pixels within an outline's width of the border spread no ink, which keeps every write inside
  // the picture.
  const int row = size - 2 * kOutlineWidth;
  for (int dy = -kOutlineWidth; dy <= kOutlineWidth; ++dy) {
    for (int dx = -kOutlineWidth; dx <= kOutlineWidth; ++dx) {
      // In 256ths: 256 at a distance of 3, 101 at offset (3, 2), and nothing at (3, 3), which is
      // over 4 away. At full strength the shift by 8 returns the alpha unchanged.
      const int strength = static_cast<int>(std::lround(256 * Clamp01(kOutlineWidth + 1 - std::hypot(dx, dy))));
      if (strength == 0) continue;
      const auto spread = [strength](const uint8_t* __restrict from, uint8_t* __restrict to, int count) {
        for (int x = 0; x < count; ++x) to[x] = std::max<uint8_t>(to[x], from[x] * strength >> 8);
      };
      for (int y = kOutlineWidth; y < size - kOutlineWidth; ++y) {
        const uint8_t* from = &alpha[y * size + kOutlineWidth];
        uint8_t* to = &ink[(y + dy) * size + kOutlineWidth + dx];
        int x = 0;
        for (; x + kRun <= row; x += kRun) spread(from + x, to + x, kRun);
        // What is left after the runs of 16: for a picture 128 wide, 122 - 112 = 10 pixels.
        spread(from + x, to + x, row - x);
      }
    }
  }
  Picture result(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const uint8_t strength = ink[y * size + x];
      // The ink is scaled by its strength because the atlas holds premultiplied colours.
      result.At(x, y) = {static_cast<uint8_t>(kInk[0] * strength / 255), static_cast<uint8_t>(kInk[1] * strength / 255),
                         static_cast<uint8_t>(kInk[2] * strength / 255), strength};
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
  // Shapes take the first cells in the order of their values, which is how Find computes their
  // places without a lookup.
  for (size_t shape = 0; shape < kShapeNames.size(); ++shape) StoreSmall(PaintShape(static_cast<Shape>(shape), kCell));
}

void IconAtlas::MakeRoom() {
  if (!full_) return;
  // Icons come back as they are asked for. A missing model keeps its entry, so that its error is not logged again.
  const auto placed = [](const auto& entry) { return entry.second.has_value(); };
  std::erase_if(icons_, placed);
  large_icons_.clear();
  // The next icon goes right after the shapes, over the cells of the icons just forgotten.
  used_cells_ = static_cast<int>(kShapeNames.size());
  full_ = false;
}

Vec4 IconAtlas::StoreSmall(Picture picture) { return Store(std::move(picture), SmallCell(used_cells_++)); }

// The picture must be square and a whole number of cells wide. It is taken by value because it
// shrinks on the way down the levels.
Vec4 IconAtlas::Store(Picture picture, glm::ivec2 cell) {
  const int span = picture.width() / kCell;
  glBindTexture(GL_TEXTURE_2D, texture_.id());
  for (int level = 0; level < kMipLevels; ++level, picture = picture.Halved()) {
    const int size = picture.width();
    // `size / span` is a cell's width at this level: for a large icon at level 1, 192 / 3 = 64.
    glTexSubImage2D(GL_TEXTURE_2D, level, cell.x * size / span, cell.y * size / span, size, size, GL_RGBA,
                    GL_UNSIGNED_BYTE, picture.data());
  }
  return PlaceOf(cell, span);
}

Vec4 IconAtlas::Find(Shape shape) const { return PlaceOf(SmallCell(static_cast<int>(shape))); }

std::optional<Vec4> IconAtlas::Find(std::string_view model_name) {
  // The entry found may be an empty one, for a model known to be missing.
  if (const auto found = icons_.find(model_name); found != icons_.end()) return found->second;
  const std::string name(model_name);
  if (!HasModel(name)) {
    Log::Error("There is no model \"" + name + "\" to make an icon from.");
    return icons_[name] = std::nullopt;
  }
  // Nothing is noted under the name here, so the icon can be made once MakeRoom has run.
  if (used_cells_ == kColumns * kSmallRows) {
    full_ = true;
    return std::nullopt;
  }
  return icons_[name] = StoreSmall(Outlined(studio_.Photograph(FindModel(name), 2 * kCell).Halved()));
}

std::optional<Vec4> IconAtlas::FindLarge(std::string_view model_name) {
  if (const auto found = large_icons_.find(model_name); found != large_icons_.end()) return found->second;
  // Find logs the missing model and remembers it, so `large_icons_` holds only icons that have a
  // place.
  if (!HasModel(model_name)) return Find(model_name);
  if (large_icons_.size() == kLargeIcons) {
    full_ = true;
    return Find(model_name);
  }
  const int index = static_cast<int>(large_icons_.size());
  // Large icons start below the small rows: index 7 goes to column 2 of row 1, which is cell (6,
  // 13).
  const glm::ivec2 cell(index % kLargeColumns * kLargeSpan, kSmallRows + index / kLargeColumns * kLargeSpan);
  const Picture picture = studio_.Photograph(FindModel(model_name), 2 * kLargeSpan * kCell).Halved();
  return large_icons_[std::string(model_name)] = Store(Outlined(picture), cell);
}

}  // namespace bedside

/// One texture with the flat shapes and the icons of models, which are rendered when they are first asked for.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/graphics/shape.h"
#include "render/gl.h"
#include "render/model_studio.h"

namespace bedside {

/// Alpha is premultiplied. A place in it is (left, top, right, bottom) in texture coordinates.
class IconAtlas {
 public:
  IconAtlas();

  /// Absent, with an error logged once, when there is no such model, and for the rest of the frame when the atlas
  /// is full. It may be called in the middle of a frame: it keeps the target, the viewport and the depth, blend and
  /// cull switches, though not what is bound.
  std::optional<Vec4> Find(std::string_view model_name);
  /// The same with three times the detail; a small icon while there is no room for another large one.
  std::optional<Vec4> FindLarge(std::string_view model_name);
  /// Starts the icons afresh if one found no room. Call it between frames: earlier places are void after it.
  void MakeRoom();
  Vec4 Find(Shape shape) const;
  GLuint texture() const { return texture_.id(); }

 private:
  Vec4 StoreSmall(Picture picture);
  Vec4 Store(Picture picture, glm::ivec2 cell);

  gl::Texture texture_;
  ModelStudio studio_;
  int used_cells_ = 0;
  bool full_ = false;
  std::map<std::string, std::optional<Vec4>, std::less<>> icons_, large_icons_;
};

}  // namespace bedside

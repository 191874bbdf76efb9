/// The sun's depth picture of what the camera sees.
#pragma once

#include "render/gl.h"
#include "render/mesh_shaders.h"

namespace bedside {

class ShadowMap {
 public:
  ShadowMap();

  /// Fits the map to the ground in view of `lit`, clears and binds it, and makes `lit` a pass that reads it.
  /// Returns the pass in which to draw what casts shadows.
  MeshPass Begin(MeshPass& lit);
  /// Hands the map to the shaders.
  void End();

 private:
  gl::Texture depth_;
  gl::Framebuffer framebuffer_;
};

}  // namespace bedside

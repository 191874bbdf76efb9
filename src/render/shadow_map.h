/// The sun's picture of what the camera sees: how much of each texel is covered, and up to what height.
#pragma once

#include "render/frame_stats.h"
#include "render/gl.h"
#include "render/mesh_shaders.h"

namespace bedside {

/// Unlike depths, cover and height can be blurred, so one texture read gives a pixel a soft shadow.
class ShadowMap {
 public:
  ShadowMap();

  /// Fits the map to the ground in view of `lit`, clears and binds it, and makes `lit` a pass that reads it.
  /// Returns the pass in which to draw what casts shadows.
  MeshPass Begin(MeshPass& lit);
  /// Blurs the map and hands it to the shaders.
  void End(FrameStats& stats);
  /// The way from which the pass looks at what casts, for a sun that lies that way: the device culls every face whose
  /// winding turns away from it.
  static Vec3 CastingEye(Vec3 towards_sun);

 private:
  struct Surface {
    Surface();
    gl::Texture texture;
    gl::Framebuffer framebuffer;
  };

  Surface sharp_;
  Surface soft_;
  gl::Program blur_;
  gl::VertexArray no_vertices_;
};

}  // namespace bedside

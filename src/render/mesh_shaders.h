/// The shaders that light models: a warm sun, a cool sky, and shade that is blue and never black.
#pragma once

#include <array>
#include <memory>

#include "engine/core/math.h"
#include "render/gl.h"

namespace bedside {

/// Points at the sun, which stands high to the left of the camera and a little behind it.
inline const Vec3 kTowardsSun = glm::normalize(Vec3(-0.46f, 0.82f, -0.34f));

inline constexpr GLint kPoseTextureUnit = 1;
inline constexpr GLint kShadowTextureUnit = 2;

/// Merged meshes are in world space already; instanced ones are posed by bone matrices in a texture.
enum class Geometry { Merged, Instanced };

struct MeshPass {
  enum class Kind { Casting, Lit, LitWithShadows };

  Kind kind = Kind::Lit;
  Mat4 view_projection{1};
  Vec3 towards_camera{0, 0, -1};
  Vec3 towards_sun = kTowardsSun;
  Mat4 world_to_shadow{1};  ///< To the shadow map's texture coordinates, and the height on its scale.
};

class MeshShaders {
 public:
  /// Puts the right program to use, compiling it the first time.
  void Use(Geometry geometry, const MeshPass& pass);

 private:
  std::array<std::array<std::unique_ptr<gl::Program>, 3>, 2> programs_;
};

}  // namespace bedside

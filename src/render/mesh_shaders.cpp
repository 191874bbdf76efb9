/*
 * Builds the GLSL programs that draw models and hands each pass its matrices and light directions.
 * One vertex and one fragment source serve every program: Compile puts defines in front of them
 * that switch instancing, shadow casting and shadow lookup on or off. Use keeps each program after
 * its first compilation, indexed by geometry and kind of pass. Casting writes height as a colour
 * and flattens depth to 0, so that the near and far planes cut nothing off; the lit passes read
 * that height back to decide how much sunlight reaches a pixel.
 */
#include "render/mesh_shaders.h"

#include <string>

#include "engine/model/mesh.h"

namespace bedside {
namespace {

// The shader text spells these numbers out again, where the C++ compiler cannot see them, so a
// changed flag has to stop the build here. They are tested as single bits: a vertex with flags 5
// is both tinted and glowing.
static_assert(kVertexTinted == 1 && kVertexLiquid == 2 && kVertexGlow == 4, "The vertex shader has these too");

// All the lighting is done for each vertex, which leaves a pixel only the choice between sun and shade.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_bone_and_flags;
#ifdef INSTANCED
layout(location = 2) in vec3 a_morph;
layout(location = 5) in vec4 i_pose;  // Texel column and row of bone 0; texels from bone to bone; 0 hides the liquid.
layout(location = 6) in vec2 i_blend_and_liquid_height;
layout(location = 7) in vec4 i_tint;
layout(location = 8) in vec4 i_liquid_front;
layout(location = 9) in vec4 i_liquid_surface;
uniform highp sampler2D u_poses;
#endif
uniform mat4 u_view_projection;
uniform mat4 u_world_to_shadow;
uniform vec3 u_towards_camera;
uniform vec3 u_towards_sun;
#ifdef CASTING
out float v_height;
#else
centroid out vec4 v_color;
#endif
#ifdef SHADOWS
centroid out vec3 v_sunlight;
out vec3 v_shadow;
#endif

const int kTinted = 1, kLiquid = 2, kGlow = 4;
const vec3 kSky = vec3(0.76, 0.80, 0.96);
const vec3 kBounce = vec3(0.72, 0.71, 0.82);
const vec3 kSun = vec3(0.255, 0.215, 0.045);
const vec3 kEdge = vec3(0.78, 0.80, 0.90);

void main() {
  int flags = int(a_bone_and_flags.y);
  vec4 position = vec4(a_position, 1);
  vec3 normal = a_normal;
  vec4 color = a_color;
#ifdef INSTANCED
  position.xyz += a_morph * i_blend_and_liquid_height.x;
  if ((flags & kLiquid) != 0) {
    position.y = min(position.y, i_blend_and_liquid_height.y);
    position.xyz *= i_pose.w;
    vec4 liquid = normal.y > 0.5 ? i_liquid_surface : i_liquid_front;
    color.rgb = mix(color.rgb, liquid.rgb, liquid.a);
  }
  if ((flags & kTinted) != 0) color.rgb *= i_tint.rgb;
  color.a *= i_tint.a;
  ivec2 texel = ivec2(i_pose.x + i_pose.z * a_bone_and_flags.x, i_pose.y);
  mat3x4 rows = mat3x4(texelFetch(u_poses, texel, 0), texelFetch(u_poses, texel + ivec2(1, 0), 0),
                       texelFetch(u_poses, texel + ivec2(2, 0), 0));
  position.xyz = position * rows;
  normal = vec4(normal, 0) * rows;
  normal *= inversesqrt(max(dot(normal, normal), 1e-12));
#endif
  gl_Position = u_view_projection * position;

#ifdef CASTING
  v_height = gl_Position.z * 0.5 + 0.5;
  gl_Position.z = 0.0;
#else
  float facing = dot(normal, u_towards_camera);
  // Surfaces darken a little as they turn away, which sets white things off from pale floors.
  vec3 albedo = color.rgb * mix(kEdge, vec3(1), smoothstep(-0.05, 0.6, facing));
  // Shade deepens a colour instead of greying it.
  vec3 shade = albedo * mix(kBounce, kSky, smoothstep(-0.9, 0.8, normal.y)) * mix(vec3(1), color.rgb, 0.08);
  float sheen = pow(max(dot(normal, normalize(u_towards_sun + u_towards_camera * 2.0)), 0.0), 18.0);
  vec3 sunlight = (albedo * (kSky + kSun) - shade) * smoothstep(-0.4, 0.8, dot(normal, u_towards_sun)) + sheen * 0.1;
  if ((flags & kGlow) != 0) {
    shade = color.rgb;
    sunlight = vec3(0);
  }
#ifdef SHADOWS
  v_color = vec4(shade, 1) * color.a;
  v_sunlight = sunlight * color.a;
  v_shadow = (u_world_to_shadow * position).xyz;
#else
  v_color = vec4(shade + sunlight, 1) * color.a;
#endif
#endif
}
)";

// A caster leaves cover in red and height in green. Where the map blends covered and empty texels,
// both shrink together, so the receiver's height is multiplied by cover before the two are
// compared. With cover 1, height 0.5 and a receiver at 0.4, the drop is 0.5 - 0.43 = 0.07, which
// is full shade; a receiver at 0.48 gives -0.01 and keeps its sun. Cover also caps the shade, so a
// half covered texel takes away at most half the sunlight. Colour and sunlight arrive multiplied
// by alpha already, so they are simply added.
constexpr const char* kFragmentShader = R"(
out vec4 o_color;
#ifdef CASTING
in float v_height;
void main() { o_color = vec4(1, v_height, 0, 0); }
#else
centroid in vec4 v_color;
#ifdef SHADOWS
centroid in vec3 v_sunlight;
in vec3 v_shadow;
uniform sampler2D u_shadow_map;
// A caster darkens only what lies well below it, which keeps things out of their own shadow.
const float kLeastDrop = 0.03, kDropToFullShade = 0.07;
#endif

void main() {
  o_color = v_color;
#ifdef SHADOWS
  vec2 cover_and_height = texture(u_shadow_map, v_shadow.xy).rg;
  float drop = cover_and_height.y - cover_and_height.x * (v_shadow.z + kLeastDrop);
  o_color.rgb += v_sunlight * (1.0 - clamp(drop / kDropToFullShade, 0.0, cover_and_height.x));
#endif
}
#endif
)";

// Both stages get the same defines, because what the vertex stage puts out must match what the
// fragment stage takes in: SHADOWS adds v_sunlight and v_shadow to both.
std::unique_ptr<gl::Program> Compile(Geometry geometry, MeshPass::Kind kind) {
  std::string defines;
  if (geometry == Geometry::Instanced) defines += "#define INSTANCED\n";
  if (kind == MeshPass::Kind::Casting) defines += "#define CASTING\n";
  // Plain Lit defines neither CASTING nor SHADOWS: the vertex stage then adds the sunlight into
  // v_color itself, and no shadow map is read.
  if (kind == MeshPass::Kind::LitWithShadows) defines += "#define SHADOWS\n";
  return std::make_unique<gl::Program>(defines + kVertexShader, defines + kFragmentShader);
}

}  // namespace

void MeshShaders::Use(Geometry geometry, const MeshPass& pass) {
  // The enumerators are the indices, so a new Geometry or Kind needs a larger programs_ array, or
  // this reads past its end.
  auto& program = programs_[static_cast<int>(geometry)][static_cast<int>(pass.kind)];
  if (!program) program = Compile(geometry, pass.kind);
  // This comes before the uniforms, since glUniform calls act on the program in use.
  program->Use();
  // glm stores matrices by column in one block, as GL expects, so the address of the first element
  // is enough and nothing is transposed.
  glUniformMatrix4fv(program->Uniform("u_view_projection"), 1, GL_FALSE, &pass.view_projection[0].x);
  glUniformMatrix4fv(program->Uniform("u_world_to_shadow"), 1, GL_FALSE, &pass.world_to_shadow[0].x);
  glUniform3fv(program->Uniform("u_towards_camera"), 1, &pass.towards_camera.x);
  glUniform3fv(program->Uniform("u_towards_sun"), 1, &pass.towards_sun.x);
  // Samplers take the number of a texture unit, not a texture's name. Not every program declares
  // both: merged geometry has no u_poses, and only LitWithShadows has u_shadow_map.
  glUniform1i(program->Uniform("u_poses"), kPoseTextureUnit);
  glUniform1i(program->Uniform("u_shadow_map"), kShadowTextureUnit);
}

}  // namespace bedside

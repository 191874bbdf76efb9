/// A trigger volume that follows its object. Nothing is ever blocked or pushed by one.
///
///     pad.Add<Collider>(Collider::Box({1.2f, 2, 1.2f}));
///     doctor.Add<Collider>(Collider::Capsule(0.3f, 1.5f, {0, 0.75f, 0}), Collider::Kind::Mover);
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/physics/volume.h"

namespace bedside {

/// When two colliders on different objects overlap and at least one is a mover, every component of both objects gets
/// OnTriggerEnter, then OnTriggerStay in that physics step and each one after, then OnTriggerExit. Switching a collider
/// on, or growing it, around another is an enter; switching either off is no exit.
class Collider final : public Component {
 public:
  enum class Kind {
    Passive,  ///< Waits to be touched. It may move, and costs nothing while it does not.
    Mover,    ///< Looks for contacts in every physics step.
  };

  /// In the object's own space, so scaled with it. Capsules stand along Y, unless `turn` lays them down.
  struct Shape {
    enum class Form { Box, Sphere, Capsule } form;
    Vec3 center;
    Vec3 size;  ///< A capsule's height is `size.y`.
    float radius;
    Quat turn = kNoRotation;  ///< Within the object's space, about the centre.
  };
  static Shape Box(Vec3 size, Vec3 center = Vec3(0)) { return {Shape::Form::Box, center, size, 0}; }
  static Shape Sphere(float radius, Vec3 center = Vec3(0)) { return {Shape::Form::Sphere, center, Vec3(0), radius}; }
  static Shape Capsule(float radius, float height, Vec3 center = Vec3(0)) {
    return {Shape::Form::Capsule, center, {0, height, 0}, radius};
  }

  explicit Collider(const Shape& shape, Kind kind = Kind::Passive) : shape_(shape), kind_(kind) {}

  const Shape& GetShape() const { return shape_; }
  void SetShape(const Shape& shape);
  void SetRadius(float radius) { SetShape({shape_.form, shape_.center, shape_.size, radius}); }
  bool IsMover() const { return kind_ == Kind::Mover; }
  Volume WorldVolume() const { return WorldVolume(shape_); }
  /// Where that shape would lie, on this collider's object.
  Volume WorldVolume(const Shape& shape) const;

  // What a trigger hook asks of the other side.
  bool HasTag(std::string_view tag) const { return object().HasTag(tag); }
  template <class T>
  T* Get() const {
    return object().Get<T>();
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformChanged() override;

 private:
  static constexpr int kNoSlot = -1;

  Shape shape_;
  Kind kind_;
  int slot_ = kNoSlot;  ///< In the trigger system, while enabled.
};

/// One bit for each layer of objects.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) { return LayerMask{1} << layer; }

/// The enabled colliders that touch a volume right now, in the order they were enabled.
std::vector<Collider*> OverlapVolume(const Volume& volume, LayerMask layers = kAllLayers);
inline std::vector<Collider*> OverlapSphere(Vec3 center, float radius, LayerMask layers = kAllLayers) {
  return OverlapVolume(Volume::Sphere(center, radius), layers);
}
inline std::vector<Collider*> OverlapBox(Vec3 center, Vec3 half_size, LayerMask layers = kAllLayers) {
  return OverlapVolume(Volume::Box(center, half_size), layers);
}

}  // namespace bedside

/// The key that floats over the doctor until he brings it to a lock.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Animator;
class ParticleEmitter;

class Key : public Component {
 public:
  /// How long a lock's pad lights up as the key leaves.
  static constexpr float kPadFlashSeconds = 0.2f;

  Object* m_Key = nullptr;  ///< A child of this object.
  Animator* m_Animator = nullptr;
  ParticleEmitter* m_ParticalSystem = nullptr;

  /// Hands it over with a flourish.
  void ActivateKey();
  void ActivateKeyAtTutorial();
  /// Gives it up: it flies to `keyhole`, is put away, and then `arrived` runs.
  void FlyTo(const Object& keyhole, Tween::Callback arrived);
  void UseKey();
  void DisableKey();
  Object& ReturnKey() const { return *m_Key; }
  bool IsKeyActivate() const { return m_HaveKey; }

  void OnCreate() override;
  void OnEnable() override;

 private:
  bool m_HaveKey = false;
  Vec3 m_KeyDefaultPosition{0};
  Quat m_Rotation = kNoRotation;
};

}  // namespace bedside

/// Lets a clip's events make sounds: `animator.On("Jab", [&] { relay.Sfx3D(&The::Sounds->needle); })`.
#pragma once

#include "engine/core/object.h"
#include "game/audio/sound_effect.h"

namespace bedside {

class AnimationSound : public Component {
 public:
  void Sfx(SoundEffect* effect) {
    if (effect) effect->Play();
  }
  void Sfx3D(SoundEffect* effect) {
    // The position is read once, when the event fires. A sound that is already playing does not
    // follow the object when it moves on.
    if (effect) effect->Play3D(object().Position());
  }
  void PlaySoundEffect(SoundEffect* effect) { Sfx(effect); }
  void PlaySoundEffect3D(SoundEffect* effect) { Sfx3D(effect); }
};

}  // namespace bedside

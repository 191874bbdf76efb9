/// A channel of the mixer: a volume and a low-pass filter that every source in it, or in a group under it, shares.
#pragma once

#include "engine/audio/audio_output.h"

namespace bedside {

/// A value that glides on the real clock. No tween drives it, so no scene change can leave it half way.
class Glide {
 public:
  explicit Glide(float value) : from_(value), to_(value) {}

  void To(float value, float seconds = 0);
  float Value() const;

 private:
  float from_, to_;
  double start_ = 0, end_ = 0;
};

struct AudioGroup {
  static constexpr float kSilent = -80;  ///< Decibels.

  const AudioGroup* parent = nullptr;
  Glide decibels{0};
  Glide low_pass{kOpenFilter};  ///< Hertz.

  void ApplyTo(VoiceSettings& settings) const;
};

}  // namespace bedside

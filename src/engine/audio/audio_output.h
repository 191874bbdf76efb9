/// The loudspeaker. With no `Service<AudioOutput>()` sources still keep time, so the game runs the same, silently.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace bedside {

class AudioClip;

/// Hertz; a low-pass at this cut-off lets everything through.
inline constexpr float kOpenFilter = 22000;

/// How one playing clip sounds now, with distance and groups already worked in.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;
  float low_pass = kOpenFilter;
  float pan = 0;  ///< From -1, left, to 1.
};

class AudioOutput {
 public:
  using VoiceId = uint64_t;
  static constexpr VoiceId kNoVoice = 0;

  virtual ~AudioOutput() = default;

  /// The clip must outlive the output. When all voices are busy, the one with the highest `priority` above this one's
  /// gives way; with none, the sound is dropped.
  virtual VoiceId Start(const AudioClip& clip, bool loop, int priority, const VoiceSettings& settings) = 0;
  // Both ignore a voice that has ended.
  virtual void Update(VoiceId voice, const VoiceSettings& settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  virtual void SetPaused(bool paused) = 0;
};

}  // namespace bedside

/// Plays one clip at a time, flat or from its object's place in the world.
#pragma once

#include <optional>

#include "engine/audio/audio_output.h"
#include "engine/core/component.h"

namespace bedside {

struct AudioGroup;

enum class Rolloff { Logarithmic, Linear, Custom };

struct SpatialSound {
  Rolloff rolloff = Rolloff::Linear;
  float min_distance = 1;  ///< Metres within which it is at full volume.
  float max_distance = 500;
  float spread = 0;                  ///< Degrees; at 180 it seems to come from no side.
  Curve curve = {{{0, 1}, {1, 0}}};  ///< For a custom rolloff: volume by share of the greatest distance.

  float GainAt(float distance) const;
};

/// Changes to the fields are heard while it plays. It runs on real time, and stops when it is disabled.
class AudioSource final : public Component {
 public:
  const AudioClip* clip = nullptr;
  const AudioGroup* group = nullptr;
  float volume = 1;
  float pitch = 1;
  bool loop = false;
  int priority = 128;  ///< Lower matters more.
  std::optional<SpatialSound> spatial;

  /// Starts the clip from its beginning.
  void Play(float delay = 0);
  void Stop();
  /// Also while it waits out its delay.
  bool IsPlaying() const { return playing_; }
  /// Seconds into the clip.
  float PlaybackTime() const { return std::max(time_, 0.0f); }

  void OnDisable() override { Stop(); }

 private:
  friend class AudioSystem;

  bool playing_ = false, fresh_ = false, sounding_ = false;
  float time_ = 0;  ///< Negative during the delay.
  AudioOutput::VoiceId voice_ = AudioOutput::kNoVoice;
};

/// Where sounds are heard from. Without one, that is the point of the floor in the middle of the main camera's view.
class AudioListener final : public Component {
 public:
  void OnEnable() override;
};

}  // namespace bedside

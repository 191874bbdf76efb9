/// One of the game's sounds: its variants, and the rules for choosing among them and for how often it may play.
#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/audio/audio_source.h"

namespace bedside {

using SoundSettings3D = SpatialSound;

/// Plays nothing while it has no clips or there is no AudioManager.
class SoundEffect {
 public:
  enum class Mode { Random, RandomNonLast, SequentialAutoReset };
  enum class ConcurrentLimit { None, DontPlay, RestartOldest };

  std::vector<const AudioClip*> clips;
  Mode mode = Mode::Random;
  float sequentialResetTime = 1;  ///< Seconds of silence after which a sequence starts again.
  const AudioGroup* mixerAttach = nullptr;
  bool muted = false;
  float volume = 1;
  float minDelay = 0;  ///< Seconds between two plays.
  ConcurrentLimit concurrentLimit = ConcurrentLimit::None;
  int maxConcurrentSounds = 1;  ///< 0 for no limit.
  bool looping = false;         ///< For flat plays.
  float pitch = 1;
  bool pitchRange = false;
  Vec2 pitchSlider{1, 1};
  bool playDelayed = false;
  Vec2 playDelayedSlider{1, 1};
  int priority = 128;
  std::optional<SoundSettings3D> soundSettings3D;

  /// Flat. Returns the source that plays it, or null when it was refused.
  AudioSource* Play(float volumeMultiplier = 1);
  AudioSource* Play(int index, float volumeMultiplier);
  void Play3D(Vec3 position, float volumeMultiplier = 1);
  void StopAll();

 private:
  bool CanPlayNow() const;
  bool IsCrowded() const;
  int ChooseClip();
  void Start(AudioSource& source, int index, float volumeMultiplier);

  int lastIndex = -1;
  double nextResetTime = 0;
  double lastPlayTime = -std::numeric_limits<double>::infinity();
};

}  // namespace bedside

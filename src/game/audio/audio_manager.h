/// Plays the music and lends sources to sound effects. It lives from the first scene to the end.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/audio/sounds.h"

namespace bedside {

namespace Selvane {

class AudioManager : public Component {
 public:
  static inline Ref<AudioManager> Instance;

  AudioSource* music = nullptr;
  float soundVolume = 1;  ///< 0 while sounds are off.
  float musicVolume = 1;

  AudioSource& GetFreeAudioSource(const SoundEffect& effect) { return Lend(Pool::Flat, effect); }
  AudioSource& GetFreeAudioSource3D(const SoundEffect& effect) { return Lend(Pool::Spatial, effect); }
  AudioSource& GetFreeTimeAudioSource(const SoundEffect& effect) { return Lend(Pool::Timed, effect); }
  bool IsBelowConcurrentLimit(const SoundEffect& effect) const;
  /// Of the sources last lent for the effect, one that is silent or else the furthest into its clip.
  AudioSource* GetOldestSource(const SoundEffect& effect) const;
  void StopAllSourcesOfEffect(const SoundEffect& effect);

  /// Fades out over `fade` seconds and, `duration` seconds from now, fades the new clip in.
  void ChangeMusic(float duration, float fade, const AudioClip* clip);
  float GetSoundVolume() const { return soundVolume; }
  float FinalMusicVolume() const { return musicVolume * musicFadeVolume.Value(); }
  bool IsMusicMuted() const;

  /// Forgets the pooled sources, which play on.
  void ClearReferences() { m_Sources.clear(); }
  void OnSceneLoaded();

  void OnCreate() override;
  void OnFrame() override;

 private:
  enum class Pool { Flat, Timed, Spatial };

  struct Lent {
    AudioSource* source;
    Pool pool;
    const SoundEffect* effect;  ///< What it was last lent for.
  };

  void Init();
  AudioSource& Lend(Pool pool, const SoundEffect& effect);
  Routine SwitchMusic(float delay, float fade, const AudioClip* clip);

  Object* sourcesGO = nullptr;
  std::vector<Lent> m_Sources;
  Glide musicFadeVolume{1};
};

}  // namespace Selvane

using Selvane::AudioManager;

/// Fills the catalogue and starts the music. For the first scene; a later call changes nothing.
AudioManager& AddAudioManager();

}  // namespace bedside

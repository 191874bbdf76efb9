/*
 * Keeps a single manager across scenes, drives the music's volume and lends sources to sound
 * effects from a pool that grows on demand. Lend picks or makes a source, and the effect that
 * asked then sets it up and plays it. OnSceneLoaded empties the pool and runs Init again.
 */
#include "game/audio/audio_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/ui/button.h"
#include "game/audio/sound_catalogue.h"

namespace bedside {

void AudioManager::OnCreate() {
  // A second manager destroys itself here, before it can replace Instance or listen for taps.
  if (Instance && Instance.get() != this) return object().Destroy();
  Instance = this;
  object().KeepAcrossScenes();
  ListenForLife(ui::Button::on_any_tap, [](ui::Button&) { The::Sounds->click.Play(); });
  Init();
}

void AudioManager::Init() {
  if (!sourcesGO) sourcesGO = object().FindChild("AUDIO_SOURCES");
  if (!sourcesGO) sourcesGO = &object().AddChild("AUDIO_SOURCES");
  if (music) music->Play();
}

void AudioManager::OnSceneLoaded() {
  ClearReferences();
  Init();
}

void AudioManager::OnFrame() {
  // Overwrites the source's volume every frame, so change musicVolume or the fade, not the source.
  if (music) music->volume = FinalMusicVolume();
}

AudioSource& AudioManager::Lend(Pool pool, const SoundEffect& effect) {
  if (effect.concurrentLimit == SoundEffect::ConcurrentLimit::RestartOldest && !IsBelowConcurrentLimit(effect)) {
    // Never null here: at a limit of 4, at least four sources are playing this effect, and a fifth
    // play takes one of them over.
    return *GetOldestSource(effect);
  }
  auto lent =
      std::ranges::find_if(m_Sources, [&](const Lent& one) { return one.pool == pool && !one.source->IsPlaying(); });
  if (lent == m_Sources.end()) {
    // A spatial source needs an object of its own, since each play moves it to the sound's
    // position. The others share one holder.
    Object& holder = pool == Pool::Spatial ? object().AddChild("Source") : *sourcesGO;
    lent = m_Sources.insert(m_Sources.end(), {&holder.Add<AudioSource>(), pool, nullptr});
  }
  // From here on the source no longer counts for the effect that had it before, and
  // StopAllSourcesOfEffect for that one passes it by.
  lent->effect = &effect;
  lent->source->volume = soundVolume;
  return *lent->source;
}

bool AudioManager::IsBelowConcurrentLimit(const SoundEffect& effect) const {
  const auto playsIt = [&](const Lent& lent) { return lent.effect == &effect && lent.source->IsPlaying(); };
  return effect.maxConcurrentSounds <= 0 || std::ranges::count_if(m_Sources, playsIt) < effect.maxConcurrentSounds;
}

AudioSource* AudioManager::GetOldestSource(const SoundEffect& effect) const {
  AudioSource* oldest = nullptr;
  for (const Lent& lent : m_Sources) {
    if (lent.effect != &effect) continue;
    if (!lent.source->IsPlaying()) return lent.source;
    if (!oldest || lent.source->PlaybackTime() > oldest->PlaybackTime()) oldest = lent.source;
  }
  return oldest;
}

void AudioManager::StopAllSourcesOfEffect(const SoundEffect& effect) {
  for (const Lent& lent : m_Sources) {
    if (lent.effect == &effect) lent.source->Stop();
  }
}

void AudioManager::ChangeMusic(float duration, float fade, const AudioClip* clip) {
  if (music && music->clip != clip) StartRoutine(SwitchMusic(duration, fade, clip));
}

// The fade and the delay start together. With a delay of 3 and a fade of 1, the old clip is silent
// after 1 second, and the new one starts at 3 and is full at 4. A delay shorter than the fade
// swaps the clip while it can still be heard.
Routine AudioManager::SwitchMusic(float delay, float fade, const AudioClip* clip) {
  musicFadeVolume.To(0, fade);
  co_await RealSeconds(delay);
  music->clip = clip;
  musicFadeVolume.To(1, fade);
  music->Play();
}

bool AudioManager::IsMusicMuted() const {
  constexpr float kInaudible = 1e-6f;
  return std::abs(musicVolume) < kInaudible;
}

AudioManager& AddAudioManager() {
  constexpr float kMusicVolume = 0.2f;
  // Leaves before the catalogue is filled again, which would reset the effects' play state.
  if (AudioManager::Instance) return *AudioManager::Instance;
  FillCatalogue(*The::Sounds);
  const Wiring wiring;
  Object& object = Object::Create("AudioManager");
  AudioSource& music = object.Add<AudioSource>();  // First, so that it is enabled when the manager starts it.
  music.clip = &AudioClip::Named("music");
  music.group = &The::Sounds->mixer.music;
  music.volume = kMusicVolume;
  music.loop = true;
  music.priority = 0;
  AudioManager& manager = object.Add<AudioManager>();
  manager.music = &music;
  manager.musicVolume = kMusicVolume;
  return manager;
}

}  // namespace bedside

/*
 * Decides whether an effect may play now, chooses its clip and sets up a source borrowed from the
 * AudioManager. Flat and spatial plays both pass CanPlayNow and IsCrowded before they borrow, and
 * both end in Start. The last clip and the last play time are kept in the effect and steer the
 * next play.
 */
#include "game/audio/sound_effect.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/audio/audio_manager.h"

namespace bedside {
namespace {

/// Sound draws from a stream of its own, so that retuning an effect never changes how a game plays out.
struct SoundDice : RandomStream {};

float Between(Vec2 range) { return PerApp<SoundDice>().Range(range.x, range.y); }

}  // namespace

AudioSource* SoundEffect::Play(float volumeMultiplier) {
  // A muted effect still plays, at volume 0, so its delay and clip sequence carry on as usual.
  return clips.empty() ? nullptr : Play(ChooseClip(), muted ? 0 : volumeMultiplier);
}

AudioSource* SoundEffect::Play(int index, float volumeMultiplier) {
  if (!CanPlayNow()) return nullptr;
  lastPlayTime = Time::RealtimeSinceStartup();
  if (IsCrowded()) return nullptr;
  AudioSource& source = AudioManager::Instance->GetFreeAudioSource(*this);
  source.spatial.reset();
  source.loop = looping;
  Start(source, index, volumeMultiplier);
  return &source;
}

void SoundEffect::Play3D(Vec3 position, float volumeMultiplier) {
  constexpr float kFromNoSide = 180;
  if (!CanPlayNow() || IsCrowded()) return;
  lastPlayTime = Time::RealtimeSinceStartup();
  AudioSource& source = AudioManager::Instance->GetFreeAudioSource3D(*this);
  source.object().SetPosition(position);
  source.spatial = soundSettings3D ? *soundSettings3D : SoundSettings3D{.spread = kFromNoSide};
  // A pooled source keeps its earlier settings, so each play has to set them again.
  source.loop = false;
  Start(source, ChooseClip(), muted ? 0 : volumeMultiplier);
}

void SoundEffect::StopAll() {
  if (AudioManager::Instance) AudioManager::Instance->StopAllSourcesOfEffect(*this);
}

bool SoundEffect::CanPlayNow() const {
  // The last play time begins at minus infinity, so the delay never holds back a first play.
  return !clips.empty() && AudioManager::Instance && Time::RealtimeSinceStartup() >= lastPlayTime + minDelay;
}

bool SoundEffect::IsCrowded() const {
  // RestartOldest is not refused here; the manager's Lend handles it by reusing a source.
  return concurrentLimit == ConcurrentLimit::DontPlay && !AudioManager::Instance->IsBelowConcurrentLimit(*this);
}

int SoundEffect::ChooseClip() {
  const int count = static_cast<int>(clips.size());
  if (mode == Mode::SequentialAutoReset) {
    const double now = Time::RealtimeSinceStartup();
    // Each choice pushes the deadline back. With a reset time of 1, plays at 0, 0.8 and 1.6
    // seconds take clips 0, 1 and 2, and one at 2.7 is past the deadline of 2.6 and starts again
    // at 0.
    if (now >= std::exchange(nextResetTime, now + sequentialResetTime)) lastIndex = -1;
    return std::min(lastIndex + 1, count - 1);
  }
  int index = 0;
  do {
    index = PerApp<SoundDice>().Range(0, count);
  } while (mode == Mode::RandomNonLast && count > 1 && index == lastIndex);
  return index;
}

void SoundEffect::Start(AudioSource& source, int index, float volumeMultiplier) {
  constexpr float kPitchLimit = 3;
  // Any index is accepted, but there must be at least one clip, which CanPlayNow has checked.
  lastIndex = std::clamp(index, 0, static_cast<int>(clips.size()) - 1);
  source.clip = clips[lastIndex];
  source.group = mixerAttach;
  source.priority = priority;
  source.volume = volume * AudioManager::Instance->GetSoundVolume() * volumeMultiplier;
  source.pitch = pitchRange ? Between(pitchSlider) : std::clamp(pitch, -kPitchLimit, kPitchLimit);
  source.Play(playDelayed ? Between(playDelayedSlider) : 0);
}

}  // namespace bedside

/*
 * Keeps the time of playing sources and passes their gain, pitch, filter and pan to the output at
 * the end of each frame. Play puts a source on the system's list; the system then advances it and
 * starts or updates its voice until the clip ends or Stop removes it. Time advances even without
 * an output, so IsPlaying does not depend on one.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"
#include "engine/core/object.h"
#include "engine/core/per_app.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"

namespace bedside {

/// Keeps the playing sources' time, and tells the output how they sound once the frame has settled their fields.
class AudioSystem final : public System {
 public:
  void OnFrameEnd() override {
    AudioOutput* output = Service<AudioOutput>();
    // No frame ends while the application is paused, so reaching this point means it has resumed.
    if (output && std::exchange(paused_, false)) output->SetPaused(false);
    for (AudioSource* source : playing) {
      Advance(*source);
      // Checked after Advance, which may just have ended the clip. A negative time means the delay
      // is still running.
      if (output && source->playing_ && source->time_ >= 0) Sound(*source, *output);
    }
    std::erase_if(playing, [](const AudioSource* source) { return !source->playing_; });
  }

  void OnPause() override {
    paused_ = true;
    if (AudioOutput* output = Service<AudioOutput>()) output->SetPaused(true);
  }

  std::vector<AudioSource*> playing;
  Ref<AudioListener> listener;

 private:
  static void Advance(AudioSource& source) {
    // The frame that first sees a source adds no time, so the clip begins at 0 or with its full
    // delay.
    if (std::exchange(source.fresh_, false)) return;
    // Pitch speeds up the clip but not the delay: at pitch 2, a 3 second clip ends after 1.5
    // seconds.
    source.time_ += Time::UnscaledDelta() * (source.time_ < 0 ? 1 : std::abs(source.pitch));
    if (source.clip && source.time_ < source.clip->Duration()) return;
    if (source.clip && source.loop) {
      // Keeps the overshoot, so 3.1 seconds into a 3 second loop becomes 0.1 and the timing does
      // not drift.
      source.time_ = std::fmod(source.time_, source.clip->Duration());
    } else {
      // The output is a little behind, so the voice is left to end by itself.
      source.playing_ = false;
      source.voice_ = AudioOutput::kNoVoice;
    }
  }

  void Sound(AudioSource& source, AudioOutput& output) const {
    VoiceSettings settings{.gain = source.volume, .pitch = std::abs(source.pitch)};
    if (source.group) source.group->ApplyTo(settings);
    if (source.spatial) Locate(source, settings);
    if (std::exchange(source.sounding_, true)) {
      // A one-shot that is silent at its first sounding frame gets no voice, even if its volume
      // rises later. A loop starts regardless, since it may become audible.
      output.Update(source.voice_, settings);
    } else if (settings.gain > 0 || source.loop) {
      source.voice_ = output.Start(*source.clip, source.loop, source.priority, settings);
    }
  }

  void Locate(const AudioSource& source, VoiceSettings& settings) const {
    constexpr float kHalfPanDistance = 5;  // Metres to the side.
    Vec3 ear(0), right = kRight;
    if (listener && listener->IsActiveAndEnabled()) {
      ear = listener->object().Position();
      right = listener->object().Right();
    } else if (const Camera* camera = Camera::Main()) {
      const Vec3 forward = camera->object().Forward();
      ear = camera->object().Position();
      // Follows the view down to height 0: from 10 metres up with `forward.y` at -0.5, the ear
      // moves 20 units along `forward`.
      if (forward.y < 0) ear -= forward * (ear.y / forward.y);
      right = camera->object().Right();
    }
    const Vec3 offset = source.object().Position() - ear;
    const float side = glm::dot(offset, right);
    settings.gain *= source.spatial->GainAt(glm::length(offset));
    // 5 metres to the right gives 5 / 10 = 0.5, and 15 gives 0.75, so the pan nears 1 without a
    // jump. A spread of 90 halves it.
    settings.pan = side / (std::abs(side) + kHalfPanDistance) * Clamp01(1 - source.spatial->spread / 180);
  }

  bool paused_ = false;
};

float SpatialSound::GainAt(float distance) const {
  if (rolloff == Rolloff::Custom) return Clamp01(curve.Evaluate(distance / max_distance));
  if (distance <= min_distance) return 1;
  // Holds its level beyond the greatest distance instead of reaching zero: with distances 1 and
  // 500 it stays at 0.002.
  if (rolloff == Rolloff::Logarithmic) return min_distance / std::min(distance, max_distance);
  return distance >= max_distance ? 0 : (max_distance - distance) / (max_distance - min_distance);
}

void AudioSource::Play(float delay) {
  // Comes first so that a source is listed at most once. The old sound stops even if the new one
  // cannot start.
  Stop();
  if (!clip || !IsActiveAndEnabled()) return;
  playing_ = fresh_ = true;
  sounding_ = false;
  time_ = -delay;
  PerApp<AudioSystem>().playing.push_back(this);
}

void AudioSource::Stop() {
  if (!std::exchange(playing_, false)) return;
  std::erase(PerApp<AudioSystem>().playing, this);
  if (AudioOutput* output = Service<AudioOutput>()) output->Stop(std::exchange(voice_, AudioOutput::kNoVoice));
}

// The listener enabled last takes over from any earlier one.
void AudioListener::OnEnable() { PerApp<AudioSystem>().listener = this; }

}  // namespace bedside

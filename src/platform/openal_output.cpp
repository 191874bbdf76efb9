/*
 * Plays clips through a fixed pool of OpenAL sources, with one cached buffer per clip. Start
 * claims a source, marks it as waiting for its clip and applies the settings; the sound begins in
 * Apply once the buffer is filled. A long clip may not be ready by then, so it needs later Update
 * calls to be heard. The AL calls act on the current context, which the Device constructor sets,
 * so a second output would take it over from the first.
 */
#include "platform/openal_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <future>
#include <unordered_map>

#include "engine/audio/audio_clip.h"

namespace bedside {
namespace {

constexpr int kVoiceCount = 32;
/// A longer clip is synthesised on another thread, and starts when it is ready.
constexpr float kLongClipSeconds = 5;

/// OpenAL's low-pass is a shelf at a fixed frequency: this is what a filter with the given cut-off leaves there.
float TrebleGain(float cut_off) {
  constexpr float kShelfFrequency = 5000;
  // With the filter not open, a cut-off of 5000 gives 1 / hypot(1, 1) = 0.71, and 2500 gives 1 /
  // hypot(1, 4) = 0.24. The floor of 1 keeps a zero cut-off from dividing by zero.
  return cut_off >= kOpenFilter ? 1 : 1 / std::hypot(1.0f, std::pow(kShelfFrequency / std::max(cut_off, 1.0f), 2.0f));
}

/// Shuts standard error while it lives: sound drivers print a screenful there when they find no card.
class QuietErrors {
 public:
  QuietErrors() : original_(dup(STDERR_FILENO)) {
    // Without a saved copy there would be no way back, so a failed dup leaves standard error as it
    // was.
    const int nowhere = original_ < 0 ? -1 : open("/dev/null", O_WRONLY);
    if (nowhere < 0) return;
    dup2(nowhere, STDERR_FILENO);
    close(nowhere);
  }
  QuietErrors(const QuietErrors&) = delete;
  ~QuietErrors() {
    if (original_ < 0) return;
    dup2(original_, STDERR_FILENO);
    close(original_);
  }

 private:
  int original_;
};

}  // namespace

class OpenAlOutput::Device {
 public:
  struct Voice {
    ALuint source = 0;
    VoiceId id = kNoVoice;
    // A lower number matters more: Claim takes the voice with the highest.
    int priority = 0;
    // Set from Start until the buffer is attached or the voice is stopped; it keeps a silent voice
    // from counting as idle.
    const AudioClip* waiting_for = nullptr;
  };

  /// Takes the handle over. Null when it is null or gives no context.
  static std::unique_ptr<Device> Make(ALCdevice* handle, const ALCint* attributes) {
    if (!handle) return nullptr;
    ALCcontext* context = alcCreateContext(handle, attributes);
    if (!context) {
      alcCloseDevice(handle);
      return nullptr;
    }
    return std::make_unique<Device>(handle, context);
  }

  Device(ALCdevice* handle, ALCcontext* context) : handle_(handle), context_(context) {
    alcMakeContextCurrent(context_);
    alDistanceModel(AL_NONE);
    alGenFilters(1, &filter_);
    alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    for (Voice& voice : voices_) {
      alGenSources(1, &voice.source);
      // Positions are relative to the listener, and with no distance model they set direction, not
      // loudness.
      alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
  }

  ~Device() {
    // Sources go before buffers, as a buffer still attached to a source cannot be deleted. A clip
    // that was never uploaded has buffer name 0, which is ignored.
    for (Voice& voice : voices_) alDeleteSources(1, &voice.source);
    for (auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
    alDeleteFilters(1, &filter_);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(handle_);
  }

  ALCdevice* handle() const { return handle_; }

  Voice* Find(VoiceId id) {
    const auto found = std::ranges::find(voices_, id, &Voice::id);
    // Unused voices carry kNoVoice, so that id must not match. An id whose voice has been claimed
    // again is no longer found.
    return id != kNoVoice && found != voices_.end() ? &*found : nullptr;
  }

  Voice* Claim(int priority) {
    auto voice = std::ranges::find_if(voices_, IsIdle);
    if (voice == voices_.end()) {
      voice = std::ranges::max_element(voices_, {}, &Voice::priority);
      // An equal priority does not displace: if the highest in use is 5, a request of 5 is refused
      // and one of 4 takes that voice.
      if (voice->priority <= priority) return nullptr;
      alSourceStop(voice->source);
    }
    voice->id = ++last_id_;
    voice->priority = priority;
    return &*voice;
  }

  void Apply(Voice& voice, const VoiceSettings& settings) {
    constexpr float kLowestPitch = 0.01f;
    alSourcef(voice.source, AL_GAIN, std::max(settings.gain, 0.0f));
    alSourcef(voice.source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    // A pan of -1 to 1 becomes -45 to 45 degrees on a unit circle ahead of the listener, who faces
    // -z: 0 gives (0, 0, -1), 1 gives (0.71, 0, -0.71).
    const float angle = settings.pan * kPi / 4;
    alSource3f(voice.source, AL_POSITION, std::sin(angle), 0, -std::cos(angle));
    alFilterf(filter_, AL_LOWPASS_GAINHF, TrebleGain(settings.low_pass));
    // Attaching copies the filter's parameters, so one filter serves all voices but must be
    // attached again after each change.
    alSourcei(voice.source, AL_DIRECT_FILTER, static_cast<ALint>(filter_));

    if (const ALuint buffer = voice.waiting_for ? BufferOf(*voice.waiting_for) : 0) {
      voice.waiting_for = nullptr;
      alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer));
      alSourcePlay(voice.source);
    }
  }

 private:
  struct Buffer {
    ALuint name = 0;
    std::future<std::vector<int16_t>> samples;
  };

  static bool IsIdle(const Voice& voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return !voice.waiting_for && state != AL_PLAYING;
  }

  /// 0 while the clip is still being synthesised.
  ALuint BufferOf(const AudioClip& clip) {
    // Keyed by address: a clip must stay alive and in place as long as the device.
    const auto [entry, is_new] = buffers_.try_emplace(&clip);
    Buffer& buffer = entry->second;
    if (is_new) {
      const std::launch when = clip.Duration() > kLongClipSeconds ? std::launch::async : std::launch::deferred;
      buffer.samples = std::async(when, &AudioClip::Render, &clip);
    }
    // A deferred future reports itself as deferred, not timeout, so a short clip is rendered here
    // by get(). That leaves the future invalid, so each clip is uploaded once.
    if (buffer.samples.valid() && buffer.samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
      const std::vector<int16_t> samples = buffer.samples.get();
      alGenBuffers(1, &buffer.name);
      alBufferData(buffer.name, AL_FORMAT_MONO16, samples.data(),
                   static_cast<ALsizei>(samples.size() * sizeof(int16_t)), kSampleRate);
    }
    return buffer.name;
  }

  ALCdevice* handle_;
  ALCcontext* context_;
  ALuint filter_ = 0;
  std::array<Voice, kVoiceCount> voices_;
  std::unordered_map<const AudioClip*, Buffer> buffers_;
  VoiceId last_id_ = kNoVoice;
};

std::unique_ptr<OpenAlOutput> OpenAlOutput::Open() {
  const QuietErrors quiet;
  auto device = Device::Make(alcOpenDevice(nullptr), nullptr);
  return std::unique_ptr<OpenAlOutput>(device ? new OpenAlOutput(std::move(device)) : nullptr);
}

std::unique_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
  constexpr ALCint kFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, kLoopbackRate, 0};
  auto device = Device::Make(alcLoopbackOpenDeviceSOFT(nullptr), kFormat);
  return std::unique_ptr<OpenAlOutput>(device ? new OpenAlOutput(std::move(device)) : nullptr);
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {}
OpenAlOutput::~OpenAlOutput() = default;

AudioOutput::VoiceId OpenAlOutput::Start(const AudioClip& clip, bool loop, int priority,
                                         const VoiceSettings& settings) {
  Device::Voice* voice = device_->Claim(priority);
  if (!voice) return kNoVoice;
  voice->waiting_for = &clip;
  alSourcei(voice->source, AL_LOOPING, loop);
  device_->Apply(*voice, settings);
  return voice->id;
}

void OpenAlOutput::Update(VoiceId id, const VoiceSettings& settings) {
  if (Device::Voice* voice = device_->Find(id)) device_->Apply(*voice, settings);
}

void OpenAlOutput::Stop(VoiceId id) {
  if (Device::Voice* voice = device_->Find(id)) {
    // Otherwise a later Update would start the clip after all.
    voice->waiting_for = nullptr;
    alSourceStop(voice->source);
  }
}

// Pausing the device leaves the sources in their playing state, so their voices are not taken for
// idle.
void OpenAlOutput::SetPaused(bool paused) { (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(device_->handle()); }

std::vector<Vec2> OpenAlOutput::Record(float seconds) {
  // A fraction of a frame is dropped; 0.5 seconds gives 22050 frames.
  std::vector<Vec2> frames(static_cast<size_t>(seconds * kLoopbackRate));
  alcRenderSamplesSOFT(device_->handle(), frames.data(), static_cast<ALCsizei>(frames.size()));
  return frames;
}

}  // namespace bedside

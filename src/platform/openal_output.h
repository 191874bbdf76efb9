/// Sound through OpenAL Soft: on the default device, or into memory for tests.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"

namespace bedside {

/// Only one may exist at a time.
class OpenAlOutput final : public AudioOutput {
 public:
  static constexpr int kLoopbackRate = 44100;

  /// Null when the machine has no sound device.
  static std::unique_ptr<OpenAlOutput> Open();
  /// Plays nothing aloud; time passes only in Record.
  static std::unique_ptr<OpenAlOutput> OpenLoopback();
  ~OpenAlOutput() override;

  VoiceId Start(const AudioClip& clip, bool loop, int priority, const VoiceSettings& settings) override;
  void Update(VoiceId voice, const VoiceSettings& settings) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool paused) override;

  /// For a loopback output: what is heard next, as left and right samples.
  std::vector<Vec2> Record(float seconds);

 private:
  class Device;
  explicit OpenAlOutput(std::unique_ptr<Device> device);

  std::unique_ptr<Device> device_;
};

}  // namespace bedside

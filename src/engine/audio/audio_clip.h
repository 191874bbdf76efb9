/// A sound from content/sounds. Its length is known from its recipe; its samples are made only if somebody listens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/synthesizer.h"

namespace bedside {

class ContentNode;

class AudioClip {
 public:
  AudioClip(SoundRecipe recipe, int semitones = 0);

  /// Lives as long as the process. Throws ContentError when there is no such recipe or a file is malformed.
  static const AudioClip& Named(const std::string& name, int semitones = 0);
  static std::vector<std::string> Names();

  float Duration() const { return duration_; }
  /// Mono at `kSampleRate`. Does the work anew at each call, on any thread.
  std::vector<int16_t> Render() const;

 private:
  SoundRecipe recipe_;
  int semitones_;
  float duration_;
};

SoundRecipe ReadSoundRecipe(const ContentNode& node);

}  // namespace bedside

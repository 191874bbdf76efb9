/*
 * Glides values by computing them from the real clock at each read, and folds a chain of groups
 * into one voice's settings.
 */
#include "engine/audio/audio_group.h"

#include "engine/core/time.h"

namespace bedside {

void Glide::To(float value, float seconds) {
  // Read before the fields change, so a new glide continues from wherever the old one has got to.
  from_ = Value();
  to_ = value;
  start_ = Time::RealtimeSinceStartup();
  end_ = start_ + seconds;
}

float Glide::Value() const {
  const double now = Time::RealtimeSinceStartup();
  // With zero seconds this test is true at once, which avoids dividing by zero.
  return now >= end_ ? to_ : Lerp(from_, to_, static_cast<float>((now - start_) / (end_ - start_)));
}

void AudioGroup::ApplyTo(VoiceSettings& settings) const {
  const float level = decibels.Value();
  // -20 decibels gives 0.1. Gains multiply up the parents, while the lowest cut-off wins.
  settings.gain *= level <= kSilent ? 0 : std::pow(10.0f, level / 20);
  settings.low_pass = std::min(settings.low_pass, low_pass.Value());
  if (parent) parent->ApplyTo(settings);
}

}  // namespace bedside

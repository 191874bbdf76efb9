/*
 * Adds every note of every layer into one buffer, mixes in the echoes, then scales the result to
 * the recipe's peak. The buffer is a ring: whatever runs past the end continues at the start,
 * which joins a loop without a seam. Echoes need the finished notes, and scaling comes last so
 * that it counts them too. Each note has its own oscillator with the same default noise seed, so
 * the output is repeatable.
 */
#include "engine/audio/synthesizer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace bedside {
namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kSampleTime = 1.0f / kSampleRate;
constexpr int kEchoCount = 3;
/// Pitch and level move slowly, so they are worked out once for this many samples.
constexpr size_t kBlock = 16;

float PitchRatio(float semitones) { return std::exp2(semitones / 12); }
size_t ToSamples(float seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

/// The sine of a non-negative number of turns, from a table.
float Sine(float turns) {
  constexpr int kSize = 4096;
  static const auto table = [] {
    std::array<float, kSize> values{};
    for (int i = 0; i < kSize; ++i) values[i] = std::sin(kTwoPi * i / kSize);
    return values;
  }();
  // The remainder wraps turns above 1, as with `5 * phase_`: 1.25 turns gives 5120 % 4096 = 1024,
  // a quarter turn.
  return table[static_cast<int>(turns * kSize) % kSize];
}

class Oscillator {
 public:
  explicit Oscillator(Wave wave) : wave_(wave) {}

  void Tune(float hertz, float age) {
    constexpr float kKnockDecay = 40, kRingDecay = 9, kHighestStableTuning = 1.1f;
    step_ = hertz * kSampleTime;
    overtones_ = std::exp(-age * (wave_ == Wave::Mallet ? kKnockDecay : kRingDecay));
    // The filter becomes unstable when this coefficient is too large. The cap is reached at about
    // 5600 Hz, above which the noise band rises no further.
    tuning_ = std::min(kTwoPi * step_, kHighestStableTuning);
  }

  float Next() {
    phase_ += step_;
    // Subtracts all whole turns, not just one, in case a very high pitch steps over several at
    // once.
    if (phase_ >= 1) phase_ -= std::floor(phase_);
    switch (wave_) {
      case Wave::Sine: return Sine(phase_);
      case Wave::Triangle:  // Only the first overtones: the rest would alias.
        return Sine(phase_) - Sine(3 * phase_) / 9 + Sine(5 * phase_) / 25;
      case Wave::Mallet: return Sine(phase_) + 0.45f * overtones_ * Sine(4 * phase_);
      case Wave::Bell: return Sine(phase_) + overtones_ * (0.4f * Sine(2 * phase_) + 0.2f * Sine(3 * phase_));
      case Wave::Noise: return NextNoise();
    }
    return 0;
  }

 private:
  /// White noise through a state-variable band-pass.
  float NextNoise() {
    constexpr float kDamping = 0.9f;
    const float white = 2.0f * static_cast<float>(noise_()) / static_cast<float>(std::minstd_rand::max()) - 1;
    low_ += tuning_ * band_;
    band_ += tuning_ * (white - low_ - kDamping * band_);
    return band_ / std::sqrt(tuning_);  // A narrow band holds less of the noise.
  }

  Wave wave_;
  float phase_ = 0, step_ = 0, overtones_ = 1;
  float tuning_ = 0, low_ = 0, band_ = 0;
  std::minstd_rand noise_;
};

float Level(const SoundLayer& layer, float age) {
  constexpr float kShortestRamp = 0.002f;  // Anything faster clicks.
  const float rise = std::min(age / std::max(layer.attack, kShortestRamp), 1.0f);
  // The fade lies inside the note: with length 0.2 and release 0.02 it starts at 0.18. A release
  // longer than the note lowers it from the start, so 0.4 would begin at half level.
  const float fall = std::clamp((layer.length - age) / std::max(layer.release, kShortestRamp), 0.0f, 1.0f);
  const float wobble = 1 - layer.tremolo * (0.5f + 0.5f * Sine(age * layer.wobble_rate));
  return layer.gain * rise * fall * wobble * std::exp(-layer.decay * age / layer.length);
}

void AddNote(const SoundLayer& layer, const SoundLayer::Note& note, float semitones, std::vector<float>& out) {
  Oscillator oscillator(layer.wave);
  // In a 2 second loop, a note at 2.5 starts at 0.5. Synthesize returns early on an empty buffer,
  // so the divisor is not zero here.
  size_t at = ToSamples(note.start) % out.size();
  const size_t count = ToSamples(layer.length);
  for (size_t done = 0; done < count; done += kBlock) {
    const size_t block = std::min(kBlock, count - done);
    const float age = done * kSampleTime;
    const float bend = layer.slide * age / layer.length + layer.vibrato * Sine(age * layer.wobble_rate);
    oscillator.Tune(note.hertz * PitchRatio(semitones + bend), age);
    // Each block ends at the level where the next begins, so the ramp between them has no steps
    // that could be heard as clicks.
    const float from = Level(layer, age), to = Level(layer, age + block * kSampleTime);
    for (size_t i = 0; i < block; ++i) {
      out[at] += oscillator.Next() * std::lerp(from, to, static_cast<float>(i) / block);
      if (++at == out.size()) at = 0;
    }
  }
}

void AddEchoes(const SoundRecipe& recipe, std::vector<float>& out) {
  // Echoes are made from this copy, so they do not echo one another. An echo of 0.5 gives levels
  // 0.5, 0.25 and 0.125.
  const std::vector<float> dry = out;
  for (int echo = 1; echo <= kEchoCount; ++echo) {
    const float level = std::pow(recipe.echo, static_cast<float>(echo));
    const size_t delay = ToSamples(recipe.echo_time * echo);
    for (size_t i = 0; i < dry.size(); ++i) out[(i + delay) % out.size()] += level * dry[i];
  }
}

}  // namespace

float SoundRecipe::Duration() const {
  // A set loop fixes the length by itself, however far the notes and echoes reach.
  if (loop > 0) return loop;
  float end = 0;
  for (const SoundLayer& layer : layers) {
    for (const SoundLayer::Note& note : layer.notes) end = std::max(end, note.start + layer.length);
  }
  return end + (echo > 0 ? kEchoCount * echo_time : 0);
}

std::optional<float> NoteFrequency(std::string_view name) {
  // A letter's index is its semitone above C. The underscores hold the places of the black keys,
  // which is why a name starting with one is refused below.
  constexpr std::string_view kOctave = "C_D_EF_G_A_B";
  constexpr int kConcertA = 4 * 12 + 9;
  if (name.size() < 2 || name.size() > 3 || name[0] == '_') return std::nullopt;
  const size_t step = kOctave.find(name[0]);
  // Anything but a digit lands outside 0 to 9 and is refused below.
  const int octave = name.back() - '0';
  const int accidental = name.size() == 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
  if (step == kOctave.npos || octave < 0 || octave > 9 || (name.size() == 3 && accidental == 0)) return std::nullopt;
  // "A4" is 48 + 9 - 57 = 0 semitones away, so 440 Hz; "Bb4" is 48 + 11 - 1 - 57 = 1, about 466
  // Hz.
  return 440 * PitchRatio(static_cast<float>(octave * 12 + static_cast<int>(step) + accidental - kConcertA));
}

std::vector<float> Synthesize(const SoundRecipe& recipe, float semitones) {
  constexpr size_t kRoundingRoom = 2;  // Keeps the last sample of a one-shot from wrapping round to its start.
  // Start and length are rounded separately, so 1.5 + 1.5 samples take 2 + 2 = 4 places where the
  // duration gives 3.
  std::vector<float> out(ToSamples(recipe.Duration()) + (recipe.loop > 0 ? 0 : kRoundingRoom));
  if (out.empty()) return out;
  for (const SoundLayer& layer : recipe.layers) {
    for (const SoundLayer::Note& note : layer.notes) AddNote(layer, note, semitones, out);
  }
  if (recipe.echo > 0) AddEchoes(recipe, out);

  float loudest = 0;
  for (float sample : out) loudest = std::max(loudest, std::abs(sample));
  // Silence is left alone, as scaling it would divide by zero. Quiet mixes are scaled up as well
  // as loud ones down.
  if (loudest > 0) {
    for (float& sample : out) sample *= recipe.peak / loudest;
  }
  return out;
}

}  // namespace bedside

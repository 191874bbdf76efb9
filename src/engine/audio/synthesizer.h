/// Turns a sound recipe, a few layers of notes with envelopes, into samples.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace bedside {

inline constexpr int kSampleRate = 32000;

enum class Wave {
  Sine,
  Triangle,
  Mallet,  ///< A wooden bar: a sine with a short knock.
  Bell,    ///< A sine with bright overtones that die first.
  Noise,   ///< A band of noise around the note's pitch.
};

/// One instrument playing a row of notes.
struct SoundLayer {
  struct Note {
    float start = 0;  ///< Seconds.
    float hertz = 440;
  };

  Wave wave = Wave::Sine;
  std::vector<Note> notes;
  float length = 0.2f;    ///< Seconds that each note sounds.
  float attack = 0.004f;  ///< Seconds to full level.
  float decay = 4;        ///< The level falls by e^-decay over the note; 0 holds it.
  float release = 0.02f;  ///< Seconds of fade at the note's end.
  float slide = 0;        ///< Semitones that the pitch glides over the note.
  float vibrato = 0;      ///< Semitones either way.
  float tremolo = 0;      ///< Share of the level, 0 to 1.
  float wobble_rate = 6;  ///< Hertz of vibrato and tremolo.
  float gain = 1;
};

struct SoundRecipe {
  std::vector<SoundLayer> layers;
  float loop = 0;          ///< Seconds; if set, what rings past the end wraps round, so the loop has no seam.
  float echo = 0;          ///< Level of the first echo, 0 to 1.
  float echo_time = 0.1f;  ///< Seconds between echoes.
  float peak = 0.7f;       ///< The loudest sample; everything is scaled to it.

  float Duration() const;
};

/// The pitch of a name such as "C5", "F#3" or "Bb4".
std::optional<float> NoteFrequency(std::string_view name);

/// Mono samples at `kSampleRate`, shifted in pitch by `semitones`. The same recipe always gives the same samples.
std::vector<float> Synthesize(const SoundRecipe& recipe, float semitones = 0);

}  // namespace bedside

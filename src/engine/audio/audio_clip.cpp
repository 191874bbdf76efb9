/*
 * Reads sound recipes from YAML, rejects values out of range, and hands out clips that are
 * synthesized on request. The first lookup loads all the recipes at once, and they are kept for
 * the rest of the process. Clips are cached by name and semitones, each with its duration worked
 * out at construction, while rendered samples are not kept.
 */
#include "engine/audio/audio_clip.h"

#include <limits>
#include <map>
#include <sstream>

#include "engine/core/content_path.h"
#include "engine/data/content.h"

namespace bedside {
namespace {

constexpr float kLongestSound = 120;  ///< Seconds.

float ReadWithin(const ContentNode& node, float fallback, float low, float high) {
  const float value = node.Or(fallback);
  // Written as a negated test so that NaN, which fails both comparisons, is refused too.
  if (!(value >= low && value <= high)) node.Fail("'" + node.Key() + "' is out of range");
  return value;
}

std::vector<SoundLayer::Note> ReadNotes(const ContentNode& layer) {
  constexpr float kMostRepeats = 256;
  const float step = ReadWithin(layer["step"], 0.1f, 0, kLongestSound);
  const float first = ReadWithin(layer["at"], 0, 0, kLongestSound);
  std::vector<SoundLayer::Note> notes;
  // Counts on through the repeats, so each pass starts where the last one ended. With step 0.5 and
  // repeat 2, "C4 - E4+G4" starts notes at 0, 1 and 1 second, then at 1.5, 2.5 and 2.5.
  int beat = 0;
  for (int left = static_cast<int>(ReadWithin(layer["repeat"], 1, 1, kMostRepeats)); left > 0; --left) {
    std::istringstream chords(layer["notes"].As<std::string>());
    for (std::string chord; chords >> chord; ++beat) {
      // A rest adds no note, but the loop still advances `beat`, so it takes up a step.
      if (chord == "-") continue;
      std::istringstream names(chord);
      for (std::string name; std::getline(names, name, '+');) {
        const std::optional<float> hertz = NoteFrequency(name);
        // The next line dereferences `hertz`, so this relies on Fail not returning.
        if (!hertz) layer["notes"].Fail("'" + name + "' is not a note");
        notes.push_back({first + beat * step, *hertz});
      }
    }
  }
  return notes;
}

SoundLayer ReadLayer(const ContentNode& node) {
  constexpr float kWidestBend = 48, kFastest = 100;
  node.CheckKeys({"wave", "notes", "at", "step", "repeat", "length", "attack", "decay", "release", "slide", "vibrato",
                  "tremolo", "wobble_rate", "gain"});
  SoundLayer layer;
  layer.wave = node["wave"].AsEnum<Wave>({{"sine", Wave::Sine},
                                          {"triangle", Wave::Triangle},
                                          {"mallet", Wave::Mallet},
                                          {"bell", Wave::Bell},
                                          {"noise", Wave::Noise}});
  layer.notes = ReadNotes(node);
  // Read before the attack, whose upper limit is this length. Each field's own default serves as
  // the fallback.
  layer.length = ReadWithin(node["length"], layer.length, 0.01f, kLongestSound);
  layer.attack = ReadWithin(node["attack"], layer.attack, 0, layer.length);
  layer.decay = ReadWithin(node["decay"], layer.decay, 0, kFastest);
  layer.release = ReadWithin(node["release"], layer.release, 0, kLongestSound);
  layer.slide = ReadWithin(node["slide"], layer.slide, -kWidestBend, kWidestBend);
  layer.vibrato = ReadWithin(node["vibrato"], layer.vibrato, 0, kWidestBend);
  layer.tremolo = ReadWithin(node["tremolo"], layer.tremolo, 0, 1);
  layer.wobble_rate = ReadWithin(node["wobble_rate"], layer.wobble_rate, 0, kFastest);
  layer.gain = ReadWithin(node["gain"], layer.gain, 0, 1);
  return layer;
}

const std::map<std::string, SoundRecipe>& Recipes() {
  // If a file fails to load, the exception leaves this static unset and the next call reads
  // everything again. One malformed file therefore fails every lookup, not just those of its own
  // sounds.
  static const auto recipes = [] {
    std::map<std::string, SoundRecipe> all;
    for (const auto& file : std::filesystem::directory_iterator(ContentPath("sounds"))) {
      if (file.path().extension() != ".yaml") continue;
      for (const ContentNode& sound : ContentNode::Load(file.path()).Members()) {
        // Names are shared by all the files, so a duplicate is caught across files as well as
        // within one.
        if (!all.emplace(sound.Key(), ReadSoundRecipe(sound)).second) sound.Fail("another sound has this name");
      }
    }
    return all;
  }();
  return recipes;
}

}  // namespace

SoundRecipe ReadSoundRecipe(const ContentNode& node) {
  node.CheckKeys({"layers", "loop", "echo", "echo_time", "peak"});
  SoundRecipe recipe;
  for (const ContentNode& layer : node["layers"].Items()) recipe.layers.push_back(ReadLayer(layer));
  recipe.loop = ReadWithin(node["loop"], recipe.loop, 0, kLongestSound);
  recipe.echo = ReadWithin(node["echo"], recipe.echo, 0, 1);
  recipe.echo_time = ReadWithin(node["echo_time"], recipe.echo_time, 0, 1);
  recipe.peak = ReadWithin(node["peak"], recipe.peak, 0, 1);
  // Has to follow the other fields, since the duration depends on the notes, loop and echoes.
  // Notes ending at 119 seconds with echoes 0.5 apart make 120.5, which is refused.
  if (recipe.Duration() <= 0 || recipe.Duration() > kLongestSound) node.Fail("the sound is empty or too long");
  return recipe;
}

// The duration comes from the member because the parameter has been moved from. Members initialise
// in order of declaration, so `recipe_` must stay declared before `duration_`.
AudioClip::AudioClip(SoundRecipe recipe, int semitones)
    : recipe_(std::move(recipe)), semitones_(semitones), duration_(recipe_.Duration()) {}

const AudioClip& AudioClip::Named(const std::string& name, int semitones) {
  static std::map<std::pair<std::string, int>, AudioClip> clips;
  const auto recipe = Recipes().find(name);
  if (recipe == Recipes().end()) throw ContentError("content/sounds: no sound is named '" + name + "'");
  // Adding to a map does not move its other entries, so references handed out earlier stay valid.
  // An existing clip is returned as it is.
  return clips.try_emplace({name, semitones}, recipe->second, semitones).first->second;
}

std::vector<std::string> AudioClip::Names() {
  std::vector<std::string> names;
  for (const auto& [name, recipe] : Recipes()) names.push_back(name);
  return names;
}

std::vector<int16_t> AudioClip::Render() const {
  const std::vector<float> samples = Synthesize(recipe_, static_cast<float>(semitones_));
  std::vector<int16_t> out(samples.size());
  std::ranges::transform(samples, out.begin(), [](float sample) {
    // A peak of at most 1, which ReadSoundRecipe ensures, keeps the product in range. The cast
    // drops the fraction: 0.7 becomes 22936.
    return static_cast<int16_t>(sample * std::numeric_limits<int16_t>::max());
  });
  return out;
}

}  // namespace bedside

/*
 * Renders every named sound and a few recipes written here, and checks loudness, pitch and the
 * refusal of recipes that cannot be played.
 */
#include "engine/audio/audio_clip.h"

#include <gmock/gmock.h>

#include "engine/data/content.h"

namespace bedside {
namespace {

TEST(AudioClip, NoSoundIsSilentOrClipsOrClicksAtItsEnds) {
  constexpr int kAudible = 10000, kNearFullScale = 30000, kClick = 600;
  for (const std::string& name : AudioClip::Names()) {
    SCOPED_TRACE(name);
    const std::vector<int16_t> samples = AudioClip::Named(name).Render();
    const auto [low, high] = std::ranges::minmax(samples);
    EXPECT_GT(high, kAudible);
    // Negating low gives an int, so even -32768 has a magnitude to compare.
    EXPECT_LT(std::max<int>(high, -low), kNearFullScale);
    // A loop's ends must meet; a single sound starts from nothing, so the same holds.
    EXPECT_LT(std::abs(samples.front() - samples.back()), kClick);
  }
}

TEST(AudioClip, NotesHaveTheirPitch) {
  const SoundRecipe recipe =
      ReadSoundRecipe(ContentNode::Parse("layers: [{wave: sine, notes: A4, length: 1, decay: 0}]"));
  for (const auto& [semitones, hertz] : {std::pair(0, 440), std::pair(12, 880)}) {
    const std::vector<float> samples = Synthesize(recipe, semitones);
    int rises = 0;
    // A sine crosses zero upwards once a cycle, so the count over the one-second note is its
    // frequency; 12 semitones up doubles A4's 440 to 880.
    for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    EXPECT_NEAR(rises, hertz, 2);
  }
}

TEST(AudioClip, ABadRecipeIsRefused) {
  // In turn: no layers, a note name that does not exist, a start before zero and a length of zero.
  for (const char* text :
       {"layers: []", "layers: [{wave: sine, notes: H4}]", "layers: [{wave: sine, notes: C4, at: -1}]",
        "layers: [{wave: sine, notes: C4, length: 0}]"}) {
    EXPECT_THROW(ReadSoundRecipe(ContentNode::Parse(text)), ContentError) << text;
  }
}

}  // namespace
}  // namespace bedside

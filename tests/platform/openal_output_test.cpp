/*
 * Plays sounds through an OpenAL loopback device and measures the rendered samples, so no sound
 * hardware is needed. Start-up opens the device, registers it as the audio output and prepares one
 * looping source whose group hangs below a master group. The tests change the source, its groups
 * or its position, and Listen then steps a frame and returns the peak of each channel. They
 * compare these peaks with silence, with each other or with an earlier peak.
 */
#include "platform/openal_output.h"

#include <thread>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_group.h"
#include "engine/audio/audio_source.h"
#include "support/test_app.h"

namespace bedside {
namespace {

AudioClip Tone(float hertz, float seconds) {
  return SoundRecipe{.layers = {{.notes = {{0, hertz}}, .length = seconds, .decay = 0}}};
}

class Loudspeaker : public AppTest {
 protected:
  void OnStart() override {
    std::shared_ptr<OpenAlOutput> loopback = OpenAlOutput::OpenLoopback();
    ASSERT_TRUE(loopback);
    // A borrowed pointer; the registered service shares ownership and keeps the output alive.
    output = loopback.get();
    ProvideService<AudioOutput>(loopback);
    source = &Object::Create("Source").Add<AudioSource>();
    source->clip = &tone;
    source->group = &group;
    source->loop = true;
  }
  void TearDown() override {
    Drop();  // Before the clips go.
    AppTest::TearDown();
  }

  /// The loudest left and right samples, once the last change has settled.
  Vec2 Listen() {
    Step();
    // This first tenth of a second is thrown away, as it may still contain the change taking
    // effect.
    output->Record(0.1f);
    Vec2 peak(0);
    for (Vec2 frame : output->Record(0.1f)) peak = glm::max(peak, glm::abs(frame));
    return peak;
  }

  // The short tone lies three octaves above the 500 Hz filter used below, so that filter must
  // weaken it clearly.
  const AudioClip tone = Tone(4000, 1), long_tone = Tone(440, 8);
  AudioGroup master, group{.parent = &master};
  OpenAlOutput* output = nullptr;
  AudioSource* source = nullptr;
};

constexpr float kSilence = 0.001f;

TEST_F(Loudspeaker, ASoundIsHeardUnlessItsGroupIsMutedOrFiltered) {
  EXPECT_LT(Listen().x, kSilence);
  source->Play();
  const float open = Listen().x;
  EXPECT_GT(open, 0.2f);

  // The source belongs to the child group, so muting the parent must reach it.
  master.decibels.To(AudioGroup::kSilent);
  EXPECT_LT(Listen().x, kSilence);
  master.decibels.To(0);
  group.low_pass.To(500);
  EXPECT_LT(Listen().x, open / 4);
  group.low_pass.To(kOpenFilter);
  EXPECT_NEAR(Listen().x, open, 0.02f);

  source->object().Destroy();
  EXPECT_LT(Listen().x, kSilence);
}

TEST_F(Loudspeaker, ASoundComesFromItsSideAndFadesWithDistance) {
  Object::Create("Ear").Add<AudioListener>();
  // Full volume up to 5 units and none from 15 on: the first position is exactly 5 to the right,
  // the second is 20 away.
  source->spatial = {.min_distance = 5, .max_distance = 15};
  source->object().SetPosition({5, 0, 0});
  source->Play();
  const Vec2 near = Listen();
  EXPECT_GT(near.y, 1.5f * near.x);
  source->object().SetPosition({0, 0, 20});
  EXPECT_LT(glm::length(Listen()), kSilence);
}

TEST_F(Loudspeaker, MusicStartsOnceSynthesisedAndSurvivesAFloodOfEffects) {
  source->clip = &long_tone;
  source->priority = 0;
  source->Play();
  Step();
  // A hundred effects compete with the music for voices. Their gain is zero, so whatever is heard
  // must be the music.
  for (int i = 0; i < 100; ++i) output->Start(tone, true, 128, {.gain = 0});
  EXPECT_TRUE(RunUntil([&] {
    // The long clip is not ready at once; sleeping gives its synthesis real time to finish.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return Listen().x > 0.2f;
  }));
}

}  // namespace
}  // namespace bedside

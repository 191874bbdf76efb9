/*
 * Plays one effect made of three pitches of the same clip, in a scene with an audio manager, and
 * checks when a play is refused, which source it gets and which clip it picks. The last two tests
 * use the shared manager instead, across a scene change and a mute.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_clip.h"
#include "game/audio/audio_manager.h"
#include "support/test_app.h"

namespace bedside {
namespace {

class SoundsTest : public AppTest {
 protected:
  void OnStart() override {
    OpenScene([] { AddAudioManager(); });
    for (int semitones : {0, 2, 4}) effect.clips.push_back(&AudioClip::Named("level_up", semitones));
  }

  SoundEffect effect;
};

TEST_F(SoundsTest, PlaysAreSpacedAndLimited) {
  effect.minDelay = 0.2f;
  AudioSource* first = effect.Play();
  ASSERT_TRUE(first);
  Run(0.1);
  EXPECT_FALSE(effect.Play());
  Run(0.15);
  AudioSource* second = effect.Play();
  EXPECT_NE(second, first);

  // With no delay left, just the limit decides: two sources count as playing, so a third play is
  // refused or, with RestartOldest, takes over the first from time 0.
  effect.minDelay = 0;
  effect.maxConcurrentSounds = 2;
  effect.concurrentLimit = SoundEffect::ConcurrentLimit::DontPlay;
  EXPECT_FALSE(effect.Play());
  effect.concurrentLimit = SoundEffect::ConcurrentLimit::RestartOldest;
  EXPECT_EQ(effect.Play(), first);
  EXPECT_EQ(first->PlaybackTime(), 0);
}

TEST_F(SoundsTest, ASequenceClimbsHoldsAndStartsAgainAfterAPause) {
  effect.mode = SoundEffect::Mode::SequentialAutoReset;
  std::vector<int> played;
  // Pauses of 0.5 s keep the sequence going, and it holds at clip 2, the last; the 1.1 s pause
  // makes it start again at 0.
  for (double pause : {0.5, 0.5, 0.5, 1.1, 0.0}) {
    played.push_back(std::ranges::find(effect.clips, effect.Play()->clip) - effect.clips.begin());
    Run(pause);
  }
  EXPECT_THAT(played, ::testing::ElementsAre(0, 1, 2, 2, 0));
}

TEST_F(SoundsTest, SourcesAreReusedAndTheManagerOutlivesTheScene) {
  OpenScene([] { AddAudioManager(); }, "Next");
  EXPECT_TRUE(AudioManager::Instance->music->IsPlaying());
  const size_t before = ObjectCount();
  for (int i = 0; i < 20; ++i) {
    The::Sounds->trash.Play3D(Vec3(0));
    Run(1);
  }
  EXPECT_EQ(ObjectCount(), before + 1);
}

TEST_F(SoundsTest, SwitchingSoundsOffLeavesTheMusicEvenIfAllTweensAreKilled) {
  The::Sounds->SoundsOff();
  tween::KillAll();
  Run(0.1);
  EXPECT_EQ(The::Sounds->click.Play()->volume, 0);
  EXPECT_EQ(The::Sounds->mixer.sounds.decibels.Value(), AudioGroup::kSilent);
  EXPECT_EQ(The::Sounds->mixer.music.decibels.Value(), 0);
}

}  // namespace
}  // namespace bedside

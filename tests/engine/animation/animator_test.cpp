/// Clip events are game logic: each must fire exactly once a pass, whatever the frames and handlers do.
#include "engine/animation/animator.h"

#include "engine/data/content.h"
#include "support/test_app.h"

namespace bedside {
namespace {

constexpr std::string_view kPress = R"(
clips:
  cycle: {loop: true, events: {0: a, .5: b, 1: c}}
  work: {events: {.3: stamp, 1: done}, keys: {ram.move.y Linear: [0, 1]}}
  late: {length: 2, events: {.8: stamp, 1: done}}
  cool: {length: .5, events: {1: cooled}}
animators:
  wheel: {floats: {Pace: 1}, states: {cycle: {clip: cycle, speed: Pace}}}
  press:
    bools: [Jammed]
    triggers: [Start]
    states: {idle: {}, work: {clip: work}, cool: {clip: cool}}
    transitions:
      - {from: idle, to: work, when: [Start, not Jammed]}
      - {from: work, to: cool}
      - {from: cool, to: idle}
overrides:
  late: {work: late}
  upper: {layer: upper, work: late}
  lower: {layer: lower, cool: cycle}
)";

class AnimatorTest : public AppTest {
 protected:
  Animator& Make(const std::string& name) {
    auto& animator = Object::Create(name).Add<Animator>(&library.animators.at(name));
    for (const std::string event : {"a", "b", "c", "stamp", "done", "cooled"}) {
      animator.On(event, [this, event] { heard += event + " "; });
    }
    heard.clear();
    return animator;
  }

  const AnimationLibrary library{std::vector{ContentNode::Parse(kPress)}};
  std::string heard;
};

TEST_F(AnimatorTest, LoopRaisesEachEventOnceAPassAtAnyFrameLengthAndSpeed) {
  for (const int frames : {1, 2, 9, 135, 1000}) {
    for (const float pace : {0.1f, 1.f, 30.f}) {
      Animator& wheel = Make("wheel");
      wheel.SetFloat("Pace", pace);
      wheel.speed = 2;
      // Speed 2 and the pace cancel out, so the frames add up to 2.25 passes whatever their
      // number. That meets phase 0 three times, and .5 and 1 twice each, even when it is all one
      // frame.
      for (int i = 0; i < frames; ++i) wheel.Advance(2.25f / frames / pace / 2);
      EXPECT_EQ(heard, "a b c a b c a ") << frames << " frames at pace " << pace;
    }
  }
}

TEST_F(AnimatorTest, OneLongFrameRunsThroughSeveralStates) {
  Animator& press = Make("press");
  press.SetTrigger("Start");
  // Work takes 1 second and cool half a second; the rest is spent in idle, because Start was used
  // up by the first transition.
  press.Advance(60);
  EXPECT_EQ(heard, "stamp done cooled ");
  EXPECT_EQ(press.StateName(), "idle");
}

TEST_F(AnimatorTest, TriggerWaitsUntilItIsConsumedOrReset) {
  Animator& press = Make("press");
  press.SetTrigger("Unknown");
  press.SetBool("Jammed", true);
  press.SetTrigger("Start");
  Run(1);
  EXPECT_EQ(heard, "");
  press.SetBool("Jammed", false);
  Run(0.5);
  // Set while work is playing and withdrawn before idle returns; left standing, it would start a
  // second pass within the next 5 seconds.
  press.SetTrigger("Start");
  press.ResetTrigger("Start");
  Run(5);
  EXPECT_EQ(heard, "stamp done cooled ");
}

TEST_F(AnimatorTest, SwappingClipsMidPassNeitherRepeatsNorLosesAnEvent) {
  for (const bool starts_late : {false, true}) {
    Animator& press = Make("press");
    const OverrideSet* late = &library.overrides.at("late");
    press.SetOverrides(starts_late ? late : nullptr);
    press.SetTrigger("Start");
    // Both rounds stop at phase .5. The plain clip has raised stamp at .3 and must not raise it
    // again at .8 in late. Begun in late, stamp is still to come, and must not be lost when the
    // plain clip puts it behind.
    press.Advance(starts_late ? 1 : 0.5f);
    press.SetOverrides(starts_late ? nullptr : late);
    EXPECT_FLOAT_EQ(press.phase(), 0.5f);
    press.On("done", [&] { press.SetOverrides(press.overrides() ? nullptr : late); });
    press.Advance(5);
    EXPECT_EQ(heard, "stamp done cooled ") << starts_late;
  }
}

TEST_F(AnimatorTest, LayeredSetsAddUpAndAPlainSetReplacesThem) {
  Animator& press = Make("press");
  press.SetOverrides(&library.overrides.at("lower"));
  // Upper says nothing about cool, so lower's choice of cycle shows through; late has no layer and
  // clears both.
  press.SetOverrides(&library.overrides.at("upper"));
  press.Play("cool");
  EXPECT_EQ(press.CurrentClip().name, "cycle");
  press.SetOverrides(&library.overrides.at("late"));
  EXPECT_EQ(press.CurrentClip().name, "cool");
}

TEST_F(AnimatorTest, HandlerMayDeactivateOrDestroyItsOwnObject) {
  Animator& press = Make("press");
  press.On("stamp", [&] {
    // Deactivating must cut the long frame short at stamp and forget the trigger just set, or the
    // 3 seconds after reactivation would play work again.
    press.SetTrigger("Start");
    press.object().SetActive(false);
  });
  press.SetTrigger("Start");
  press.Advance(5);
  press.object().SetActive(true);
  Run(3);
  EXPECT_EQ(heard, "stamp ");
  EXPECT_EQ(press.StateName(), "idle");

  Animator& wheel = Make("wheel");
  wheel.On("b", [&] { wheel.object().Destroy(); });
  wheel.speed = 1000;
  Step(2);
  EXPECT_EQ(heard, "a b ");
}

TEST_F(AnimatorTest, TransitionFadesFromThePoseItLeft) {
  Animator& press = Make("press");
  press.Play("work");
  // This is 0.01 seconds into cool, where the fade still shows almost all of the ram's end
  // position of 1. Cool has no key for the ram, so it reads 0 once the fade is over.
  press.Advance(1.01f);
  EXPECT_EQ(press.StateName(), "cool");
  EXPECT_GT(press.Sample("ram").move.y, 0.9f);
  press.Advance(0.2f);
  EXPECT_EQ(press.Sample("ram").move.y, 0);
}

TEST_F(AnimatorTest, PatientIsSentOnOnceFromEveryKindOfSpot) {
  for (const auto& [name, set] : AnimationLibrary::Shipped().overrides) {
    for (const float stay : {0.02f, 4.f}) {
      auto& patient = Object::Create(name).Add<Animator>("patient");
      int sent_on = 0;
      patient.On("StartAnotherActivitieAnimationEvent", [&] { ++sent_on; });
      patient.SetOverrides(&set);
      patient.SetTrigger("StartActivitie");
      patient.Advance(stay);
      // The trigger stands for one step of 0.02 seconds and is then withdrawn, so the animator has
      // to act on it within that step, however short the stay was.
      patient.SetTrigger("EndActivitie");
      patient.Advance(0.02f);
      patient.ResetTrigger("EndActivitie");
      patient.Advance(10);
      EXPECT_EQ(sent_on, 1) << name << " after " << stay;
      EXPECT_EQ(patient.StateName(), "move") << name;
    }
  }
}

}  // namespace
}  // namespace bedside

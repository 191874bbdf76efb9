/*
 * Checks routines, delayed calls, tweens, frame timers and eases against simulated time. Callbacks
 * append a word to a story string, so one comparison shows which of them ran, how often and in
 * what order. Steps and runs move the clock forward between the checks.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/time.h"
#include "support/test_app.h"

namespace bedside {
namespace {

struct TimingTest : AppTest {
  void OnStart() override {
    object = &Object::Create("thing");
    owner = &object->Add<Component>();
  }
  Tween::Callback Tell(std::string word) {
    return [this, word] { story += word + " "; };
  }
  // The parameters are taken by value because a coroutine keeps copies of them; a reference could
  // dangle by the time the wait is over.
  Routine TellAfter(Wait wait, std::string word) {
    co_await wait;
    story += word + " ";
  }
  Routine Errand() {
    story += "begin ";
    co_await TellAfter(NextPhysicsStep(), "physics");
    EXPECT_EQ(Time::Delta(), Time::kPhysicsStep);
    co_await TellAfter(EndOfFrame(), "end");
    co_await TellAfter(Seconds(1), "second");
    // Stops the owner, and with it this routine, so the wait that follows never ends.
    object->SetActive(false);
    co_await TellAfter(NextFrame(), "never");
  }
  Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }

  Object* object = nullptr;
  Component* owner = nullptr;
  std::string story;
};

TEST_F(TimingTest, ARoutineRunsAtOnceWaitsAndStopsWithItsOwner) {
  const RoutineHandle errand = owner->StartRoutine(Errand());
  owner->StartRoutine(Fail());
  EXPECT_EQ(story, "begin ");
  // The wait of 1 second begins at the end of the first frame, so it is not over yet; two more
  // steps finish it.
  Run(1);
  EXPECT_EQ(story, "begin physics end ");
  Step(2);
  object->SetActive(true);
  Run(1);
  EXPECT_EQ(story, "begin physics end second ");
  EXPECT_FALSE(errand.IsRunning());
  EXPECT_THAT(TakeErrors(), ::testing::ElementsAre("boom in routine"));
}

TEST_F(TimingTest, APauseAdvancesRealWaitsButNotDelayedCallsOrGameTime) {
  owner->StartRoutine(TellAfter(Seconds(1), "game"));
  owner->StartRoutine(TellAfter(RealSeconds(30), "real"));
  owner->After(2, Tell("delayed"));
  App().SetPaused(true);
  // 60 real seconds pass while paused: that covers the 30-second real wait, while the 1-second
  // game wait has not moved.
  App().Step(60);
  App().SetPaused(false);
  Step();
  EXPECT_GT(Time::UnscaledDelta(), 60);
  Run(2);
  EXPECT_EQ(story, "real game delayed ");

  Time::SetScale(0);
  // Even with no delay and time standing still, the call waits for the next step and does not run
  // inside After.
  owner->After(0, Tell("frozen"));
  EXPECT_EQ(story, "real game delayed ");
  Step();
  EXPECT_EQ(story, "real game delayed frozen ");
}

TEST_F(TimingTest, ATweenReadsItsStartAfterTheDelayAndRunsWhileInactive) {
  object->SetActive(false);
  tween::Move(*object, {10, 0, 0}, 1).SetDelay(1).OnComplete(Tell("a"));
  tween::Scale(*object, 0, 2).OnComplete(Tell("b"));
  Run(0.5);
  // Falls inside the delay, so the move runs from 2: halfway it is at 2 + 0.75 * 8 = 8, where a
  // start read at creation would give 7.5.
  object->SetPosition({2, 0, 0});
  Run(1);
  EXPECT_NEAR(object->Position().x, 8, 0.01f);  // OutQuad is three quarters along at half time.
  Run(0.5);
  EXPECT_EQ(object->Position(), Vec3(10, 0, 0));
  EXPECT_EQ(story, "a b ");
}

TEST_F(TimingTest, KillsCompleteOnceOrNotAtAll) {
  tween::Move(*object, {1, 0, 0}, 1).OnComplete(Tell("plain"));
  tween::Kill(*object);
  tween::Move(*object, {2, 0, 0}, 1).SetDelay(1).SetId("trip").OnComplete([&] {
    story += "completed ";
    // Kills its own tween again while that is completing; the word must still be told once.
    tween::Kill(*object, true);
  });
  tween::KillId("trip", true);
  EXPECT_EQ(object->Position().x, 2);

  Tween self = tween::Scale(*object, 3, 1).OnComplete(Tell("self"));
  self.OnUpdate([&] { self.Kill(true); });
  Object& doomed = Object::Create("doomed");
  tween::Scale(doomed, 0, 1).OnComplete(Tell("doomed"));
  doomed.Add<Component>().After(1, Tell("orphan"));
  // Destroying the object drops its tween and its delayed call, so neither gets to tell.
  doomed.Destroy();
  Run(3);
  EXPECT_EQ(story, "completed self ");
  EXPECT_EQ(object->LocalScale(), Vec3(3));
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TimingTest, AKillFindsTheTweensOfItsTargetOrIdAsTheyAreNowInTheOrderTheyWereMade) {
  Object& other = Object::Create("other");
  Tween early = tween::Scale(other, 2, 1).OnComplete(Tell("early"));
  tween::Move(*object, {1, 0, 0}, 1).OnComplete([&] {
    story += "first ";
    // Made during the kill, so it is not part of it and runs on to its own end.
    tween::Scale(*object, 5, 1).OnComplete(Tell("spared"));
  });
  tween::Rotate(*object, Vec3(0, 90, 0), 1).SetTarget(other).OnComplete(Tell("moved away"));
  // A tween counts under its present target: early now falls to the kill of object, and the
  // rotation above to the kill of other.
  early.SetTarget(*object);
  tween::Sequence().Append(tween::MoveY(*object, 3, 1).OnComplete(Tell("member"))).SetId("walk");
  // The second id replaces the first, so a kill of walk passes this one by.
  tween::Scale(other, 3, 1).SetId("walk").SetId("stroll").OnComplete(Tell("renamed"));
  tween::Kill(*object, true);
  EXPECT_EQ(story, "early first ");
  EXPECT_TRUE(tween::IsTweening(*object));
  EXPECT_TRUE(tween::IsTweening(other));

  tween::KillId("walk", true);
  EXPECT_EQ(story, "early first member ");
  tween::KillId("stroll", true);
  tween::Kill(other, true);
  EXPECT_EQ(story, "early first member renamed moved away ");
  EXPECT_FALSE(tween::IsTweening(other));

  Run(2);
  EXPECT_EQ(story, "early first member renamed moved away spared ");
  early.SetTarget(other).SetId("walk");  // Long finished: no kill finds it again.
  tween::Kill(other, true);
  tween::KillId("walk", true);
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TimingTest, TweensThatWaitLongStartOnTimeAndAreStillCountedKilledAndRetimedMeanwhile) {
  Object& other = Object::Create("other");
  // Made in this order, they end in one frame; the waiting one's completion comes between the others'.
  tween::Scale(other, 2, 2).OnComplete(Tell("first"));
  tween::Move(*object, {4, 0, 0}, 1).SetDelay(1).OnComplete(Tell("waited"));
  tween::Scale(*object, 2, 2).OnComplete(Tell("last"));
  Tween retimed = tween::MoveY(other, 3, 0.5f).SetDelay(30).OnComplete(Tell("retimed"));
  Tween doomed = tween::Jump(other, {0, 0, 3}, 1, 1, 0.5f).SetDelay(0.5f).OnComplete(Tell("doomed"));
  Tween late = tween::Rotate(other, Vec3(0, 90, 0), 0.5f).SetDelay(60).SetId("late").OnComplete(Tell("late"));
  Run(0.4);
  EXPECT_EQ(tween::ActiveCount(), 6);
  EXPECT_EQ(object->Position(), Vec3(0));
  doomed.Kill();
  // The new delay counts from when the tween was made: 1.5 + 0.5 ends at 2 seconds with the
  // others. Counted from now it would end at 2.4, after the runs have stopped at 2.1.
  retimed.SetDelay(1.5f);
  Run(0.7);
  EXPECT_GT(object->Position().x, 0);
  EXPECT_EQ(tween::ActiveCount(), 5);
  Run(1);
  EXPECT_EQ(story, "first waited last retimed ");
  // The jump was killed at 0.4 seconds, before its delay of 0.5 was up, so z is still 0.
  EXPECT_EQ(other.Position(), Vec3(0, 3, 0));
  tween::KillId("late", true);
  EXPECT_EQ(story, "first waited last retimed late ");
  EXPECT_FALSE(late.IsActive());

  // A kill of all of them completes the waiting and the running in the order they were made.
  tween::Scale(other, 1, 5).SetDelay(5).OnComplete(Tell("one"));
  tween::MoveY(*object, 1, 5).OnComplete(Tell("two"));
  tween::Rotate(other, Vec3(0, 45, 0), 5).SetDelay(9).OnComplete(Tell("three"));
  Run(1);
  story.clear();
  tween::KillAll(true);
  EXPECT_EQ(story, "one two three ");
  EXPECT_EQ(tween::ActiveCount(), 0);
}

TEST_F(TimingTest, SequencesPlayInOrderAndLoopAtAnyFrameRate) {
  // At 4 frames a second a frame lasts 0.25 seconds and swallows several 0.1-second parts; the
  // callback must still find x at exactly 1 on both passes.
  for (const double rate : {4.0, 60.0, 144.0}) {
    fps = rate;
    story.clear();
    object->SetPosition(Vec3(0));
    tween::Sequence()
        .Append(tween::Move(*object, {1, 0, 0}, 0.1f))
        .AppendCallback([&] { story += object->Position().x == 1 ? "there " : "lost "; })
        .AppendInterval(0.1f)
        .Append(tween::Jump(*object, {3, 0, 0}, 1, 1, 0.1f))
        .SetLoops(2)
        .OnComplete(Tell("done"));
    tween::Scale(*object, 2, 0.2f).SetLoops(2, LoopType::Yoyo);
    Run(1);
    EXPECT_EQ(story, "there there done ") << rate;
    EXPECT_EQ(object->Position(), Vec3(3, 0, 0));
    EXPECT_EQ(object->LocalScale(), Vec3(1));
  }
}

TEST_F(TimingTest, ATossPosesItsThingAsAJumpAndATurnOfTheSameLengthWouldFrameByFrame) {
  // Under a turned parent, so that both are worked out in the world.
  Object& parent = Object::Create("parent");
  parent.SetPosition({1, 2, 3});
  parent.SetRotation(Yaw(30));
  Object& tossed = parent.AddChild("tossed", {0.5f, 0, 0});
  Object& twin = parent.AddChild("twin", {0.5f, 0, 0});
  const Vec3 to{4, 0, -2};
  const Quat facing = Yaw(-120) * Euler({20, 0, 0});
  tween::Toss(tossed, to, facing, 2, 1, Ease::InOutQuad, Ease::InOutSine).SetDelay(0.3f).OnComplete(Tell("tossed"));
  tween::Rotate(twin, facing, 1).SetEase(Ease::InOutSine).SetDelay(0.3f);
  tween::Jump(twin, to, 2, 1, 1).SetEase(Ease::InOutQuad).SetDelay(0.3f).OnComplete(Tell("twin"));
  // 90 frames at 60 a second make 1.5 seconds, past the end at 1.3. The poses are compared
  // exactly, with no tolerance.
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    ASSERT_EQ(tossed.Position(), twin.Position()) << frame;
    ASSERT_EQ(tossed.Rotation(), twin.Rotation()) << frame;
  }
  EXPECT_EQ(story, "tossed twin ");
  EXPECT_EQ(tossed.Position(), to);
  tween::Toss(tossed, Vec3(0), Quat(1, 0, 0, 0), 2, 1, Ease::InOutQuad, Ease::InOutSine).OnComplete(Tell("killed"));
  Step();
  tween::Kill(tossed);
  Run(2);
  EXPECT_EQ(story, "tossed twin ");
  EXPECT_EQ(tween::ActiveCount(), 0);
}

struct Sluggish final : System {
  // Takes at least 2 milliseconds a frame, so two measured frames give the 0.004 seconds expected
  // below.
  void OnFrame() override { std::this_thread::sleep_for(std::chrono::milliseconds(2)); }
};

TEST_F(TimingTest, FrameTimersNameTheCostliestSystemsAndPhasesOnlyWhileOn) {
  PerApp<Sluggish>();
  Step();
  EXPECT_TRUE(App().costs.Costliest(5).empty());
  App().costs.SetMeasuring(true);
  Step(2);
  const std::vector<FrameCosts::Part> parts = App().costs.Costliest(20);
  ASSERT_GE(parts.size(), 2u);
  EXPECT_EQ(parts[0].name, "Sluggish");
  EXPECT_GE(parts[0].seconds, 0.004);
  EXPECT_TRUE(std::ranges::is_sorted(parts, std::ranges::greater{}, &FrameCosts::Part::seconds));
  EXPECT_EQ(std::ranges::count(parts, "routines", &FrameCosts::Part::name), 1);  // Timed in three places.
  EXPECT_EQ(App().costs.Costliest(1).size(), 1u);
}

TEST(Ease, EveryEaseIsContinuousFromZeroToOne) {
  // Casts each number up to InOutBounce, so an ease placed after it in the enum would not be
  // tested. 0.08 is the largest step allowed between samples a thousandth apart, and the first
  // sample must lie that near to 0.
  for (int ease = 0; ease <= static_cast<int>(Ease::InOutBounce); ++ease) {
    float last = 0;
    for (int i = 0; i <= 1000; ++i) {
      const float value = Evaluate(static_cast<Ease>(ease), i / 1000.f);
      ASSERT_NEAR(value, last, 0.08f) << "ease " << ease << " at " << i;
      last = value;
    }
    EXPECT_EQ(last, 1);
  }
  // OutBack overshoots, so an ease may leave the range from 0 to 1 on its way.
  EXPECT_GT(Evaluate(*EaseFromName("OutBack"), 0.7f), 1);
}

}  // namespace
}  // namespace bedside

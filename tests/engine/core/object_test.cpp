/*
 * Checks how objects, components, events, scenes and singletons behave in order and at their
 * edges. Several tests let Witness components write their hooks into one story string and compare
 * the text, so a hook that is missing, repeated or out of place fails. Actions attached to a hook
 * let a test destroy, rest or wake objects from inside the frame.
 */
#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"
#include "support/test_app.h"

namespace bedside {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// Writes its hooks into a shared story, and runs whatever a test has set for one.
struct Witness : Component {
  explicit Witness(std::string& story) : story(story) {}
  void Tell(const std::string& hook) {
    story += object().name + "." + hook + " ";
    if (actions.contains(hook)) actions[hook]();
  }
  void OnCreate() override { Tell("create"); }
  void OnEnable() override { Tell("enable"); }
  void OnFirstFrame() override { Tell("first"); }
  void OnFrame() override { Tell("frame"); }
  void OnLateFrame() override { Tell("late"); }
  void OnDisable() override { Tell("disable"); }
  void OnDestroy() override { Tell("destroy"); }

  std::string& story;
  std::map<std::string, std::function<void()>> actions;
};

struct ObjectTest : AppTest {
  Witness& Make(const std::string& name, Object* parent = nullptr) {
    return Object::Create(name, parent).Add<Witness>(story);
  }
  // Empties the story as it reads it, so each expectation covers what happened since the last
  // reading.
  std::string Story() { return std::exchange(story, ""); }
  std::string story;
};

TEST_F(ObjectTest, ASceneIsWiredThenCreatedInOrderAndOnlyThenStarted) {
  Object* hidden = nullptr;
  OpenScene([&] {
    Witness& a = Make("a");
    hidden = &Make("hidden").object();
    hidden->SetActive(false);
    Make("b");
    // By a's create, b already exists, as wiring is complete; the inactive one is not found, hence
    // 2.
    a.actions["create"] = [] { EXPECT_EQ(FindAll<Witness>().size(), 2u); };
    EXPECT_EQ(story, "");
  });
  EXPECT_EQ(Story(), "a.create a.enable b.create b.enable ");
  Step();
  EXPECT_EQ(Story(), "a.first b.first a.frame b.frame a.late b.late ");

  // Switched on and off between frames, it is created but misses its first-frame hook, which is
  // kept for the next time it is active in a frame.
  hidden->SetActive(true);
  hidden->SetActive(false);
  Step();
  EXPECT_EQ(Story(), "hidden.create hidden.enable hidden.disable a.frame b.frame a.late b.late ");
  hidden->SetActive(true);
  Step();
  EXPECT_THAT(Story(), HasSubstr("hidden.enable hidden.first a.frame"));
}

TEST_F(ObjectTest, HooksMayDestroyThemselvesAndOthersOrThrow) {
  Witness& a = Make("a");
  const Ref<Witness> child = &Make("child", &a.object());
  const Ref<Witness> b = &Make("b");
  Make("c").actions["frame"] = [] { throw std::runtime_error("boom"); };
  // Its own destruction disables a, then the child, whose handler destroys b. That one goes
  // through disable and destroy at once, before a.destroy and before its own frame hook. Although
  // c throws, it still gets its late hook.
  a.actions["frame"] = [&] { a.object().Destroy(); };
  child->actions["disable"] = [&] { b->object().Destroy(); };
  Step();
  EXPECT_THAT(Story(),
              HasSubstr("a.frame a.disable child.disable b.disable b.destroy a.destroy child.destroy c.frame c.late"));
  EXPECT_FALSE(child || b);
  EXPECT_EQ(ObjectCount(), 1u);
  EXPECT_THAT(TakeErrors(), ElementsAre("boom in Witness on c"));
}

TEST_F(ObjectTest, OneThatRestsMissesFramesThroughADisableAndAnEnableUntilItWakesInItsOwnPlace) {
  Witness& a = Make("a");
  Witness& b = Make("b");
  Step();
  Story();
  // Resting takes effect at once: a misses the late hook of the same frame.
  a.actions["frame"] = [&] { a.Rest(); };
  Step();
  EXPECT_EQ(Story(), "a.frame b.frame b.late ");
  a.actions.clear();
  a.SetEnabled(false);
  a.SetEnabled(true);
  Step();
  EXPECT_EQ(Story(), "a.disable a.enable b.frame b.late ");
  a.Wake();
  a.Wake();
  Step();
  // Enabled again, it ticks after those that were enabled before it, as one does that never rested.
  EXPECT_EQ(Story(), "b.frame a.frame b.late a.late ");
  // Woken by one that runs after it, it waits for the next frame's hook, as it would have run before it; woken by one
  // that runs before it, it runs in the same frame.
  Witness& c = Make("c");
  Step();
  Story();
  b.Rest();
  c.actions["frame"] = [&] { b.Wake(); };
  Step();
  EXPECT_EQ(Story(), "a.frame c.frame b.late a.late c.late ");
  Step();
  EXPECT_EQ(Story(), "b.frame a.frame c.frame b.late a.late c.late ");
  c.actions.clear();
  c.Rest();
  a.actions["frame"] = [&] { c.Wake(); };
  Step();
  EXPECT_EQ(Story(), "b.frame a.frame c.frame b.late a.late c.late ");
}

TEST_F(ObjectTest, HandlersMayUnsubscribeSubscribeAndNest) {
  Event<int> event;
  Subscription first, second, late;
  first = event.Subscribe([&](int depth) {
    story += "first ";
    first.Reset();
    late = event.Subscribe([&](int) { story += "late "; });
    // Raised from inside a handler: first is already gone, so the inner call reaches second and
    // late. Back in the outer call, second has unsubscribed, and late joined after that call
    // began, so neither runs again.
    event(depth + 1);
  });
  second = event.Subscribe([&](int) {
    story += "second ";
    second.Reset();
  });
  event(0);
  EXPECT_EQ(Story(), "first second late ");

  Event<const std::string&> told;
  Witness& listener = Make("w");
  listener.Listen(told, &Witness::Tell);
  told("heard");
  listener.SetEnabled(false);
  told("unheard");
  EXPECT_EQ(Story(), "w.create w.enable w.heard w.disable ");
}

TEST_F(ObjectTest, ReparentingKeepsTheWorldPoseAndScaleZeroGivesNoNan) {
  Object& table = Object::Create("table");
  table.SetPosition({5, 0, 1});
  table.SetRotation(Yaw(90));
  table.SetLocalScale(2);
  // Scale 2 makes the offset (0, 2, 2), the turn of 90 degrees makes it (2, 2, 0), and the table's
  // place brings it to (7, 2, 1).
  Object& cup = table.AddChild("cup", {0, 1, 1});
  EXPECT_LT(Distance(cup.Position(), {7, 2, 1}), 1e-5f);

  Object& tray = Object::Create("tray");
  tray.SetRotation(Euler(20, 200, 10));
  EXPECT_LT(Distance(EulerAngles(tray.Rotation()), {20, 200, 10}), 1e-3f);
  cup.SetParent(&tray);
  EXPECT_LT(Distance(cup.Position(), {7, 2, 1}), 1e-4f);
  EXPECT_LT(AngleBetween(cup.Rotation(), Yaw(90)), 1e-3f);
  EXPECT_EQ(cup.WorldScale(), Vec3(2));

  // A scale of zero cannot be divided out; the cup must still store finite local values that
  // restore its pose once the scale is 1.
  table.SetLocalScale(0);
  cup.SetParent(&table);
  table.SetLocalScale(1);
  EXPECT_LT(Distance(cup.Position(), {7, 2, 1}), 1e-4f);
  EXPECT_EQ(cup.WorldScale(), Vec3(2));
}

// Manager goes with its scene, while Keeper persists through a load. Instance makes one when there
// is none.
struct Manager : SingletonBase<Manager> {};
struct Keeper : Singleton<Keeper> {};

TEST_F(ObjectTest, ALoadWaitsForLeaveAndKeepsOnlyPersistentObjects) {
  const Ref<Manager> old = Manager::Instance();
  const Ref<Keeper> keeper = Keeper::Instance();
  bool fired = false, completed = false;
  tween::DelayedCall(2, [&] { fired = true; });
  App().scenes.Register("next", [] { Object::Create("listed").Add<Manager>(); });
  const auto load = App().scenes.LoadAsync("next");
  // Held back, the load waits at 0.9 with the old scene still alive. The 2-second call would be
  // due within the 3 seconds run in all, so its silence shows that the load dropped it.
  load->allow_activation = false;
  load->completed.Add([&] { completed = true; });
  Run(1);
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_EQ(old->object().name, "Manager");

  load->allow_activation = true;
  Run(2);
  EXPECT_TRUE(completed && keeper && !old && !fired);
  EXPECT_EQ(Manager::Instance()->object().name, "listed");
}

TEST_F(ObjectTest, NoStrayOrSecondManagerSurvives) {
  // Asking during teardown must give null and not create a new manager in the scene being cleared.
  Make("asker").actions["destroy"] = [] { EXPECT_EQ(Manager::Instance(), nullptr); };
  Manager::Instance();
  Object::Create("twin").Add<Manager>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Instance of Manager already exists, removing twin (Manager)")));
  OpenScene([] {});
  EXPECT_EQ(ObjectCount(), 0u);
  App().Quit();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(ObjectTest, ARestartForgetsEverythingProcessWide) {
  // A function's static outlives the App, so it returns to 7 only because a restart resets it.
  static AppStatic<int> counter{7};
  counter = 8;
  Keeper::Instance()->object().Destroy();
  EXPECT_EQ(Keeper::Instance(), nullptr);
  Time::SetScale(3);
  Restart();
  EXPECT_EQ(*counter, 7);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_NE(Keeper::Instance(), nullptr);
}

TEST_F(ObjectTest, ATapInsideOneFrameIsStillSeen) {
  // Both touches come before the step; the release is held over to the next frame, or the press
  // would go unseen.
  App().Touch(true, {10, 20});
  App().Touch(false, {10, 20});
  Step();
  EXPECT_TRUE(Input::WentDown());
  Step();
  EXPECT_TRUE(Input::WentUp());
}

}  // namespace
}  // namespace bedside

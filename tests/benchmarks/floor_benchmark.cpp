/// What the engine costs on a floor as busy as the game's busiest, with no game logic and no drawing.
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/animation/animator.h"
#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"

namespace bedside {
namespace {

// Six by eight rooms of 10 units make a floor of 60 by 80. kObjects is the total that BuildFloor
// fills up to; its pads and people account for 2060 of it.
constexpr int kColumns = 6, kRows = 8;
constexpr float kRoomSize = 10, kDoorWidth = 2;
constexpr int kObjects = 5000, kAgents = 80, kTriggers = 1500, kTweens = 200, kObstacles = 200;
constexpr double kFrameSeconds = 1.0 / 60;

// x runs from 1 to 59 and z from 1 to 79, which keeps points off the outer edge; a point may still
// fall on an inner wall.
Vec3 Anywhere() { return {Random::Range(1.f, kColumns * kRoomSize - 1), 0, Random::Range(1.f, kRows * kRoomSize - 1)}; }

/// A grid of rooms with a doorway in every wall.
NavLayout Rooms() {
  NavLayout layout;
  // A side of 10 less a doorway of 2 leaves 4 on either hand, so each wall below is 8 long and a
  // gap of 2 remains in every 10.
  const float wall = (kRoomSize - kDoorWidth) * 0.5f;
  for (int room = 0; room < kColumns * kRows; ++room) {
    const Vec2 corner = Vec2(room % kColumns, room / kColumns) * kRoomSize;
    layout.floors.push_back({corner, corner + kRoomSize});
    layout.walls.emplace_back(corner, Vec2(2 * wall, 0.2f));
    layout.walls.emplace_back(corner, Vec2(0.2f, 2 * wall));
  }
  return layout;
}

class Wanderer final : public Component {
 public:
  Wanderer(NavAgent& agent, Animator& animator) : agent_(agent), animator_(animator) {}

  void OnFrame() override {
    if (!agent_.HasPath()) goal_ = Anywhere();
    // Sent each frame, even when the goal has not changed, so the cost of a repeated request is
    // part of the measurement.
    agent_.SetDestination(goal_);
    animator_.SetFloat("Run", glm::length(agent_.Velocity()));
  }
  void OnTriggerStay(Collider& other) override { benchmark::DoNotOptimize(other.HasTag("Pad")); }

 private:
  NavAgent& agent_;
  Animator& animator_;
  Vec3 goal_{0};
};

void BuildFloor(bool busy) {
  const Wiring wiring;
  Navigation::Bake(Rooms());
  std::vector<Object*> pads;
  for (int i = 0; i < kTriggers; ++i) {
    Object& pad = *pads.emplace_back(&Object::Create("Pad"));
    pad.SetPosition(Anywhere());
    pad.Add<Collider>(Collider::Box({1.2f, 2, 1.2f}));
    if (i < kObstacles) pad.Add<NavObstacle>(Vec2(1, 2));
  }
  for (int i = 0; i < kAgents; ++i) {
    Object& person = Object::Create("Person");
    person.SetPosition(Anywhere());
    person.SetActive(busy);
    person.Add<Collider>(Collider::Capsule(0.3f, 1.5f, {0, 0.75f, 0}), Collider::Kind::Mover);
    // The agent, the body and its animator are arguments, so they exist before the Wanderer that
    // keeps references to them.
    person.Add<Wanderer>(person.Add<NavAgent>(), person.AddChild("Body").Add<Animator>("patient"));
    for (int item = 0; item < 5; ++item) person.AddChild("Item");
  }
  // Starts past the pads that carry obstacles: pads 200 to 399 are scaled, and none of them has a
  // NavObstacle.
  for (int i = 0; busy && i < kTweens; ++i) {
    tween::Scale(*pads[kObstacles + i], 1.2f, 0.5f).SetLoops(Tween::kForever, LoopType::Yoyo);
  }
  // Tops the floor up by dealing children out to the pads in turn. With 2060 objects already
  // there, 2940 more go out: two to each of the first 1440 pads and one to each of the rest.
  for (size_t i = 0; ObjectCount() < kObjects; ++i) pads[i % pads.size()]->AddChild("Decoration");
}

void StepFrames(benchmark::State& state, bool busy) {
  Application app;
  BuildFloor(busy);
  // One simulated second passes untimed, so start-up work is not in the figures.
  for (int frame = 0; frame < 60; ++frame) app.Step(kFrameSeconds);
  std::vector<double> frame_ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    app.Step(kFrameSeconds);
    frame_ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::ranges::sort(frame_ms);
  // With 10,000 frames these are the sorted entries 5000 and 9900. At least one iteration is
  // needed, as an empty list has no entry 0.
  state.counters["median_ms"] = frame_ms[frame_ms.size() / 2];
  state.counters["p99_ms"] = frame_ms[frame_ms.size() * 99 / 100];
}
BENCHMARK_CAPTURE(StepFrames, Busy, true)->Iterations(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StepFrames, IdleAndInactive, false)->Iterations(10'000)->Unit(benchmark::kMillisecond);

void BakeMesh(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NavMesh(Rooms()).Snap(Vec3(5)));
}
BENCHMARK(BakeMesh)->Unit(benchmark::kMillisecond);

void ParkOrTakeStretcher(benchmark::State& state) {
  Application app;
  BuildFloor(false);
  NavObstacle& stretcher = Object::Create("Stretcher").Add<NavObstacle>(Vec2(1, 2));
  app.Step(kFrameSeconds);
  Navigation::Mesh().Snap(Vec3(5));
  for (auto _ : state) {
    // The obstacle moves only while disabled, so rounds alternate between taking it away and
    // putting it down somewhere new.
    if (!stretcher.IsEnabled()) stretcher.object().SetPosition(Anywhere());
    stretcher.SetEnabled(!stretcher.IsEnabled());
    benchmark::DoNotOptimize(Navigation::Mesh().Sample(Vec3(5), 0));
  }
}
BENCHMARK(ParkOrTakeStretcher)->Unit(benchmark::kMillisecond);

void FindPath(benchmark::State& state) {
  Application app;
  BuildFloor(false);
  Navigation::Mesh().Snap(Vec3(5));
  for (auto _ : state) benchmark::DoNotOptimize(Navigation::Mesh().FindPath(Anywhere(), Anywhere()));
}
BENCHMARK(FindPath)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bedside

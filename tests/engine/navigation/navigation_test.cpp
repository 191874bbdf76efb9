/// Agents on a floor of two rooms: whatever happens, they arrive, and never through a wall.
#include "engine/navigation/navigation.h"

#include "engine/core/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/spline_follower.h"
#include "support/test_app.h"

namespace bedside {
namespace {

constexpr float kEastHeight = 0.15f;

/// A wall along x = 0 parts a west and an east room, each 15 m by 20 m. Its door, 1 m wide at z = 0, starts closed.
class NavigationTest : public AppTest {
 protected:
  void OnStart() override {
    Navigation::Bake({.floors = {{{-15, -10}, {0, 10}}, {{0, -10}, {15, 10}, kEastHeight}}, .walls = walls});
    door = &AddObstacle(Vec3(0), {0.1f, 1});
  }
  static Object& AddObstacle(Vec3 position, Vec2 size, float yaw = 0) {
    return Object::Create("Furniture").AddChild("Obstacle", position, yaw).Add<NavObstacle>(size).object();
  }
  static NavAgent& AddAgent(Vec3 position, float speed = 2) {
    NavAgent& agent = Object::Create("People").AddChild("Agent", position).Add<NavAgent>();
    agent.speed = speed;
    return agent;
  }
  static Vec3 At(const NavAgent& agent) { return agent.object().Position(); }

  /// Sends, halts and resumes each agent in every frame, as the game does, until all are there or time is up.
  bool Walk(const std::vector<std::pair<NavAgent*, Vec3>>& errands, double seconds) {
    std::vector<Vec3> before;
    for (const auto& errand : errands) before.push_back(At(*errand.first));
    return RunUntil(
        [&] {
          bool all_there = true;
          for (size_t i = 0; i < errands.size(); ++i) {
            const auto [agent, goal] = errands[i];
            const Vec2 from = Ground(std::exchange(before[i], At(*agent))), to = Ground(At(*agent));
            if (walls[0].Crosses(from, to) || walls[1].Crosses(from, to) ||
                glm::distance(from, to) > 1.3f * agent->speed / fps) {
              ADD_FAILURE() << "Jumped or went through a wall at " << to.x << ", " << to.y;
            }
            agent->SetStopped(true);
            agent->SetStopped(false);
            agent->SetDestination(goal);
            all_there &= !agent->HasPath() && Distance(At(*agent), goal) < 1e-4f;
          }
          return all_there || HasFailure();
        },
        seconds);
  }

  const std::vector<Footprint> walls = {Footprint::Between({-0.05f, -10}, {0.05f, -0.5f}),
                                        Footprint::Between({-0.05f, 0.5f}, {0.05f, 10})};
  Object* door;
};

class CrowdTest : public NavigationTest, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(FramesASecond, CrowdTest, testing::Values(20, 60, 144));

TEST_P(CrowdTest, EightyAgentsArriveExactlyThroughADoorThatOpensAndKeepTheirFacing) {
  fps = GetParam();
  std::vector<std::pair<NavAgent*, Vec3>> errands;
  for (int i = 0; i < 80; ++i) {
    // Half go each way, and every goal is shared by four.
    const float side = i % 2 ? 1 : -1;
    NavAgent& agent = AddAgent({side * (3 + i % 10), 0, i / 10 * 2 - 7}, 1.5f + i % 3);
    errands.emplace_back(&agent, Vec3(-side * (1 + i % 5), side < 0 ? kEastHeight : 0, i % 20 * 0.7f - 7));
  }
  EXPECT_FALSE(Walk(errands, 4));
  for (const auto& [agent, goal] : errands) EXPECT_LT(At(*agent).x * goal.x, 0);
  door->SetActive(false);
  ASSERT_TRUE(Walk(errands, 20) && !HasFailure());

  for (const auto& errand : errands) errand.first->object().SetRotation(Yaw(123));
  AddObstacle(errands[0].second, {1, 1});
  EXPECT_TRUE(Walk({{&AddAgent({1, 0, 9}), {1, kEastHeight, -9}}}, 11));
  for (const auto& [agent, goal] : errands) {
    EXPECT_LT(Distance(At(*agent), goal), 1e-4f);
    EXPECT_LT(AngleBetween(agent->object().Rotation(), Yaw(123)), 0.01f);
    EXPECT_EQ(agent->Velocity(), Vec3(0));
  }
}

TEST_F(NavigationTest, GoalsOffTheMeshAreReachedFromTheirOwnSideOfTheWallAndLeftAgain) {
  door->SetActive(false);
  AddObstacle({1.05f, 0, 6}, {2, 2});  // A bed against the wall: from its head the nearest floor is next door.
  Object& trolley = AddObstacle({12, 0, -8}, {1, 1});
  tween::Move(trolley, {12, 0, 8}, 60);  // Keeps the mesh changing.
  NavAgent& agent = AddAgent({-2, 0, 6});
  for (const Vec3 goal : {Vec3(0.2f, kEastHeight, 6), Vec3(-2, 0, 6), Vec3(-0.1f, 0, 3), Vec3(-14.95f, 0, 9.95f)}) {
    EXPECT_TRUE(Walk({{&agent, goal}}, 12)) << goal.x << ", " << goal.z;
  }
}

TEST_F(NavigationTest, EveryoneArrivesAmongRandomFurniture) {
  RandomStream random(7);
  const auto anywhere = [&] { return Vec3(random.Range(-14.f, 14.f), 0, random.Range(-9.f, 9.f)); };
  door->SetActive(false);
  for (int i = 0; i < 45; ++i) {
    if (const Vec3 at = anywhere(); glm::length(at) > 3) AddObstacle(at, {1, 2}, random.Range(0.f, 180.f));
  }
  std::vector<std::pair<NavAgent*, Vec3>> errands(60);
  for (auto& errand : errands) errand.first = &AddAgent({-1, 0, 0}, 3);
  for (int round = 0; round < 5; ++round) {
    for (auto& errand : errands) {
      do errand.second = Navigation::Mesh().OnFloor(anywhere());
      while (std::abs(errand.second.x) < 0.1f || !Navigation::Mesh().FindPath({-1, 0, 0}, errand.second).complete);
    }
    ASSERT_TRUE(Walk(errands, 25));
  }
}

TEST_F(NavigationTest, AgentsThatMeetStepAroundEachOther) {
  NavAgent &a = AddAgent({-8, 0, -5}), &b = AddAgent({-8, 0, 5});
  a.SetDestination(At(b));
  b.SetDestination(At(a));
  float nearest = 10;
  EXPECT_TRUE(RunUntil([&] {
    nearest = std::min(nearest, Distance(At(a), At(b)));
    return !a.HasPath() && !b.HasPath();
  }));
  EXPECT_GT(nearest, 0.5f);
}

TEST_F(NavigationTest, AFollowerKeepsItsPathWhileItsLeaderMovesOnALittleAndArrivesWhereTheLeaderStops) {
  door->SetActive(false);
  NavAgent &leader = AddAgent({-3, 0, 6}, 1.5f), &follower = AddAgent({-6, 0, 8});
  follower.replan_distance = 0.3f;
  leader.SetDestination({4, kEastHeight, -6});
  const int before = Navigation::Mesh().Searches();
  int frames = 0;
  Vec3 from = At(follower);
  // Through the door, always after where the leader is now.
  EXPECT_TRUE(RunUntil(
      [&] {
        ++frames;
        const Vec2 step[2] = {Ground(from), Ground(At(follower))};
        from = At(follower);
        if (walls[0].Crosses(step[0], step[1]) || walls[1].Crosses(step[0], step[1])) ADD_FAILURE() << "Through a wall";
        follower.SetDestination(At(leader));
        return !leader.HasPath() && !follower.HasPath() && Distance(At(follower), At(leader)) < 1e-4f;
      },
      20));
  // One search for the leader, and one each time the leader has gone on by the follower's distance or more.
  EXPECT_LT(Navigation::Mesh().Searches() - before, 1 + frames * 1.5f / fps / 0.3f + 2);
}

TEST_F(NavigationTest, ADisabledAgentIsMovedFreelyAndSnapsWhenEnabled) {
  NavAgent& agent = AddAgent({-5, 0, 0});
  agent.SetDestination({-9, 0, 0});
  agent.SetEnabled(false);
  agent.object().SetPosition({0.1f, 1, 5});
  Run(1);
  EXPECT_EQ(At(agent), Vec3(0.1f, 1, 5));
  agent.SetEnabled(true);
  EXPECT_LT(Distance(At(agent), {0.4f, kEastHeight, 5}), 0.11f);
  EXPECT_FALSE(agent.HasPath());
}

TEST_F(NavigationTest, TheDoctorSlidesAlongWallsThroughCrowdsAndHoldsAPath) {
  NavAgent& doctor = AddAgent({-0.5f, 0, -8}, 0);
  AddAgent({-0.4f, 0, -4});
  doctor.SetDestination({5, 0, 8});
  Run(1);
  EXPECT_EQ(At(doctor), Vec3(-0.5f, 0, -8));
  EXPECT_FALSE(doctor.Path().complete);

  // Pushed at 45 degrees, he runs along the wall at the full 7 cm a frame.
  for (int frame = 0; frame < 212; ++frame, Step()) doctor.Move({0.05f, 0, 0.05f});
  EXPECT_NEAR(At(doctor).x, -0.4f, 0.11f);
  EXPECT_NEAR(At(doctor).z, 7, 0.3f);

  door->SetActive(false);
  Step();
  const NavPath path = doctor.Path();
  EXPECT_TRUE(path.complete);
  EXPECT_EQ(path.corners.front(), At(doctor));
  EXPECT_NEAR(path.Length(), 16.8f, 0.6f);
}

TEST_F(NavigationTest, TheDoctorGoesRoundSomebodyWalkingInHisWayWhereThereIsRoom) {
  NavAgent &doctor = AddAgent({-8, 0, -5}, 0), &slow = AddAgent({-8, 0, -3}, 0.3f);
  slow.SetDestination({-8, 0, 9});
  float closest = 10;
  for (int frame = 0; frame < 80; ++frame, Step()) {
    doctor.Move({0, 0, 0.06f});
    closest = std::min(closest, glm::distance(Ground(At(doctor)), Ground(At(slow))));
  }
  EXPECT_GT(At(doctor).z, At(slow).z + 0.3f) << "held up";
  EXPECT_GT(closest, doctor.radius + slow.radius - 0.07f) << "through him";
}

TEST_F(NavigationTest, FurnitureThatPopsUpPushesTheDoctorIntoHisOwnRoomAndNotIntoAPocket) {
  NavAgent& doctor = AddAgent({-0.5f, 0, 9.2f}, 0);
  Step();
  Object& bed = AddObstacle({-0.6f, 0, 8.2f}, {1.2f, 2});
  AddObstacle({-1.6f, 0, 9.7f}, {0.6f, 0.6f});
  bed.SetLocalScale(0);
  tween::Scale(bed, Vec3(1), 0.2f);
  Run(1.5);
  EXPECT_TRUE(Navigation::Mesh().Sample(At(doctor), 0));
  EXPECT_TRUE(Navigation::Mesh().CanReach({-9, 0, 0}, At(doctor), 0));
  EXPECT_LT(Distance(At(doctor), bed.Position()), 2.5f);
}

TEST_F(NavigationTest, ASlideThatRemembersItsPolygonEndsWhereAFreshOneDoes) {
  uint64_t polygon = 0;
  const auto walk = [&](const char* when) {
    // Across polygons' edges and tiles' borders, through the doorway and into the walls, in small uneven steps.
    for (float x = -6; x <= 6; x += 0.0173f) {
      const Vec3 from(x, 0, 0.4f * x), offset(0.3f, 0, 0.6f * std::sin(x));
      const std::optional<Vec3> remembered = Navigation::Mesh().SlideFromMesh(from, offset, &polygon);
      const std::optional<Vec3> fresh = Navigation::Mesh().SlideFromMesh(from, offset);
      ASSERT_EQ(remembered.has_value(), fresh.has_value()) << when << " at x = " << x;
      if (fresh) {
        ASSERT_EQ(*remembered, *fresh) << when << " at x = " << x;
      }
    }
  };
  walk("door closed");
  door->SetActive(false);
  Step();
  walk("door open");
  // Furniture set down on the very polygon that was remembered last.
  AddObstacle({5.5f, 0, 2.2f}, {1.5f, 1.5f});
  Step();
  walk("furniture down");
}

TEST_F(NavigationTest, ASplineFollowerMovesByDistanceAndEndsOnce) {
  auto& taxi =
      Object::Create("Taxi").Add<SplineFollower>(std::vector<Vec3>{{0, 0, 0}, {30, 0, 0}, {33, 0, 3}, {33, 0, 20}});
  int ends = 0;
  taxi.on_end.Add([&] { ++ends; });
  for (int trip = 1; trip <= 2; ++trip) {
    taxi.SetShare(0);
    for (int step = 1; step < taxi.Length() * 2; ++step) {
      const Vec3 before = taxi.object().Position();
      taxi.Move(0.5f);
      EXPECT_NEAR(glm::dot(taxi.object().Position() - before, taxi.object().Forward()), 0.5f, 0.02f);
    }
    taxi.Move(5);
    taxi.Move(5);
    EXPECT_EQ(taxi.Share(), 1);
    EXPECT_EQ(taxi.object().Position(), Vec3(33, 0, 20));
    EXPECT_EQ(ends, trip);
  }
}

TEST_F(NavigationTest, WalkersStepOutOfTheWayOfTheDoctorComingAtThem) {
  NavAgent &doctor = AddAgent({-8, 0, 6}, 0), &walker = AddAgent({-8, 0, -6}, 1.5f);
  float nearest = 10;
  EXPECT_TRUE(RunUntil(
      [&] {
        doctor.Move({0, 0, -4.f / fps});
        walker.SetDestination({-8, 0, 6});
        nearest = std::min(nearest, Distance(At(walker), At(doctor)));
        return !walker.HasPath();
      },
      12));
  EXPECT_GT(nearest, 0.5f);
}

TEST_F(NavigationTest, AWalkerPassesBehindOneWhoCrossesItsWay) {
  struct Crossing {
    float from_x, speed;  // Of the one who crosses, along z = 0 through the walker's line at x = -8.
    bool by_hand;
  };
  for (const Crossing crossing : {Crossing{-12, 3.75f, true}, Crossing{-4, -3.75f, true}, Crossing{-12, 2, false}}) {
    NavAgent &walker = AddAgent({-8, 0, -8}, 1.5f),
             &crosser = AddAgent({crossing.from_x, 0, 0}, crossing.by_hand ? 0 : 2);
    // It sets off when both would reach the crossing at once.
    const float start_at = -1.5f * std::abs(crossing.from_x + 8) / std::abs(crossing.speed);
    const Vec3 beyond = {crossing.from_x > -8 ? -13.f : -3.f, 0, 0};
    float nearest = 10;
    EXPECT_TRUE(RunUntil(
        [&] {
          walker.SetDestination({-8, 0, 8});
          if (At(walker).z > start_at && crossing.by_hand && std::abs(At(crosser).x - beyond.x) > 0.1f) {
            crosser.Move({crossing.speed / fps, 0, 0});
          }
          if (At(walker).z > start_at && !crossing.by_hand) crosser.SetDestination(beyond);
          nearest = std::min(nearest, Distance(At(walker), At(crosser)));
          return !walker.HasPath();
        },
        15))
        << crossing.from_x;
    EXPECT_GT(nearest, walker.radius + crosser.radius) << crossing.from_x;
    walker.object().Destroy();
    crosser.object().Destroy();
  }
}

TEST_F(NavigationTest, TheDoctorPushedAtASlantIntoFurnitureRunsAlongIt) {
  // A row of chairs with gaps between them, as in a waiting area, and a screen, each with him up against its front.
  for (int chair = 0; chair < 8; ++chair) AddObstacle({-14 + 0.9f * chair, 0, 3.6f}, {0.6f, 0.55f});
  AddObstacle({-7, 0, -3}, {1.5f, 0.3f});
  struct Push {
    Vec3 from;
    float degrees_off_head_on, share_run_along;
  };
  const Vec3 chairs(-11, 0, 3.6f - 0.275f - 0.31f), screen(-7, 0, -3 + 0.15f + 0.31f);
  for (const Push push : {Push{chairs, 0, 0}, Push{chairs, 6, 0.21f}, Push{chairs, 20, 0.68f}, Push{chairs, 40, 1},
                          Push{chairs, -25, 0.85f}, Push{screen, 180 + 20, 0.68f}, Push{screen, 180 - 45, 1}}) {
    NavAgent& doctor = AddAgent(push.from, 0);
    const float slant = glm::radians(push.degrees_off_head_on), stride = 3.75f / static_cast<float>(fps);
    const Vec3 way = Vec3(std::sin(slant), 0, std::cos(slant)) * stride;
    for (int frame = 0; frame < 2; ++frame, Step()) doctor.Move(way);
    const Vec3 against = At(doctor);
    for (int frame = 0; frame < 10; ++frame, Step()) doctor.Move(way);
    const float run = std::abs(At(doctor).x - against.x) / (10 * stride);
    EXPECT_NEAR(run, push.share_run_along, 0.05f) << push.degrees_off_head_on;
    EXPECT_NEAR(At(doctor).z, against.z, 0.02f) << push.degrees_off_head_on;
    doctor.object().Destroy();
  }
}

TEST_F(NavigationTest, TheDoctorPushedHeadOnJustInsideTheEndOfFurnitureStepsOffItAndGoesOn) {
  // A bench 2 m wide, its east end at x = -7, and the doctor up against its south face, pushed straight north.
  AddObstacle({-8, 0, 3}, {2, 0.6f});
  struct Push {
    float inside;  ///< How far west of the bench's end his middle is.
    bool passes;
  };
  for (const Push push : {Push{-0.2f, true}, Push{0.1f, true}, Push{0.3f, false}}) {
    const float face = 3 - 0.3f - 0.31f;
    NavAgent& doctor = AddAgent({-7 - push.inside, 0, face}, 0);
    const float stride = 3.75f / static_cast<float>(fps);
    for (int frame = 0; frame < 2 * fps; ++frame, Step()) doctor.Move({0, 0, stride});
    EXPECT_EQ(At(doctor).z > 3.5f, push.passes) << push.inside;
    // Aside no further than it takes to clear the end, and never through the bench.
    EXPECT_LT(At(doctor).x, -7 + 0.3f + 0.05f) << push.inside;
    doctor.object().Destroy();
  }
}

TEST_F(NavigationTest, TheDoctorPushedAlongAChairRowSlidesPastGapsTooNarrowForHimAndGoesThroughWiderOnes) {
  // Two waiting rows of chairs 0.6 m wide: in the north one the gaps are about as wide as he is, in the south one
  // there is room to walk between the chairs.
  constexpr float kNarrowRow = 5, kWideRow = -5, kDepth = 0.55f;
  for (int chair = 0; chair < 10; ++chair) AddObstacle({-14 + 1.2f * chair, 0, kNarrowRow}, {0.6f, kDepth});
  for (int chair = 0; chair < 8; ++chair) AddObstacle({-14 + 1.5f * chair, 0, kWideRow}, {0.6f, kDepth});
  const float stride = 3.75f / static_cast<float>(fps);

  const float face = kNarrowRow - kDepth / 2 - 0.31f;
  for (const float degrees : {10.f, 25.f, 40.f, 60.f}) {
    for (const float heading : {1.f, -1.f}) {
      for (const float start : {0.f, 0.3f, 0.9f}) {  // In front of a chair, before a gap.
        NavAgent& doctor = AddAgent({-10.4f + start, 0, face}, 0);
        const float slant = glm::radians(degrees);
        const Vec3 way = Vec3(heading * std::sin(slant), 0, std::cos(slant)) * stride;
        int held = 0, longest_held = 0;
        float deepest = 0;
        for (int frame = 0; frame < fps; ++frame) {
          const Vec3 before = At(doctor);
          doctor.Move(way);
          Step();
          held = heading * (At(doctor).x - before.x) < 0.1f * stride ? held + 1 : 0;
          longest_held = std::max(longest_held, held);
          deepest = std::max(deepest, At(doctor).z - face);
        }
        const auto push = testing::Message() << degrees << " degrees, heading " << heading << ", from " << start;
        EXPECT_LE(longest_held, 2) << push;
        EXPECT_LT(deepest, 0.1f) << "into a gap, " << push;
        doctor.object().Destroy();
      }
    }
  }

  // Into the wide row's gap between its chairs at x = -14 and -12.5, pushed head-on or a little aside from the middle.
  for (const float aside : {0.f, 0.1f, -0.15f}) {
    NavAgent& doctor = AddAgent({-13.25f + aside, 0, kWideRow - 1}, 0);
    for (int frame = 0; frame < fps; ++frame, Step()) doctor.Move({0, 0, stride});
    EXPECT_GT(At(doctor).z, kWideRow + kDepth / 2 + 0.31f) << aside;
    doctor.object().Destroy();
  }
}

TEST_F(NavigationTest, TheDoctorPushedAtAChairRowAgainstAWallKeepsOutOfTheGapsBetweenItsChairs) {
  // A hall's north wall at z = 5 with a doorway from x = -8.7 to -5.3, and against it, west of the doorway, three
  // chairs 0.6 m wide 1.6 m apart: the gaps between them are dead ends a little wider than he is.
  AddObstacle({(-15 - 8.7f) / 2, 0, 5}, {15 - 8.7f, 0.24f});
  AddObstacle({-5.3f / 2, 0, 5}, {5.3f, 0.24f});
  for (const float x : {-12.5f, -10.9f, -9.3f}) AddObstacle({x, 0, 4.55f}, {0.6f, 0.6f});
  // Further north, a waiting chair and a medicine chair 1.5 m apart that stand 0.48 m out from a wall at z = 9.5: the
  // gap between them is a dead end about as wide as he is and a metre deep.
  AddObstacle({-10, 0, 9.5f}, {10, 0.24f});
  for (const float x : {-12.3f, -10.8f}) AddObstacle({x, 0, 8.6f}, {0.6f, 0.6f});
  struct Row {
    float west, east, front, start;  ///< The ends of the row, the front of the floor before it, a start further off.
    float first, last;               ///< Where the pushes start along it, in front of its chairs and gaps.
    std::vector<std::pair<float, float>> gaps;
    float deepest;  ///< Into a gap, from the front: where it narrows to a dead end.
  };
  const std::vector<Row> rows = {
      {-12.8f, -9, 4.25f - 0.31f, 2.5f, -11.8f, -9.4f, {{-12.2f, -11.2f}, {-10.6f, -9.6f}}, 0.5f},
      {-12.6f, -10.5f, 8.3f - 0.31f, 6.5f, -12.8f, -10.4f, {{-12, -11.1f}}, 0.35f}};
  for (const Row& row : rows) {
    const auto in_a_gap = [&](Vec3 at) {
      return std::ranges::any_of(row.gaps, [&](auto gap) { return at.x > gap.first && at.x < gap.second; });
    };
    for (const int rate : {25, 60}) {
      fps = rate;
      const float stride = 3.75f / static_cast<float>(rate);
      const int window = rate / 4;
      for (const float from_z : {row.start, row.front}) {
        for (float degrees = -20; degrees <= 20; degrees += 5) {
          for (float x = row.first; x <= row.last + 0.01f; x += 0.2f) {
            NavAgent& doctor = AddAgent({x, 0, from_z}, 0);
            const float slant = glm::radians(degrees);
            const Vec3 way = Vec3(std::sin(slant), 0, std::cos(slant)) * stride;
            std::vector<Vec3> track = {At(doctor)};
            int held = 0, longest_held = 0, getting_nowhere = 0, longest_nowhere = 0;
            float deepest = 0;
            for (int frame = 0; frame < 3 * rate / 2; ++frame) {
              doctor.Move(way);
              Step();
              track.push_back(At(doctor));
              const bool by_the_row = At(doctor).x > row.west && At(doctor).x < row.east;
              held = by_the_row && Distance(At(doctor), track[track.size() - 2]) < 0.1f * stride ? held + 1 : 0;
              longest_held = std::max(longest_held, held);
              // Nor does he step back and forth on the spot.
              const bool nowhere =
                  track.size() > static_cast<size_t>(window) &&
                  Distance(At(doctor), track[track.size() - 1 - window]) < 0.1f * stride * static_cast<float>(window);
              getting_nowhere = by_the_row && nowhere ? getting_nowhere + 1 : 0;
              longest_nowhere = std::max(longest_nowhere, getting_nowhere);
              if (in_a_gap(At(doctor))) deepest = std::max(deepest, At(doctor).z - row.front);
            }
            const auto push = testing::Message()
                              << degrees << " degrees from " << x << ", " << from_z << " at " << rate;
            // Straight at a chair he stops, as at any face; at a slant he runs along the row to its end. Into a gap he
            // goes no further than where it narrows to a dead end, well short of the wall behind it.
            if (degrees != 0) {
              EXPECT_LE(longest_held, rate / 4) << push;
              EXPECT_LE(longest_nowhere, rate / 4) << "back and forth, " << push;
            }
            EXPECT_LT(deepest, row.deepest) << "into a gap, " << push;
            doctor.object().Destroy();
          }
        }
      }
    }
  }
}

TEST_F(NavigationTest, TheDoctorPushedUpBesideADoorwaysPostGoesThroughItAndAlongTheWallOnlyAtASlant) {
  // A north wall at z = 5 with a doorway 1.6 m wide between posts at x = -8 and -6.4.
  constexpr float kWest = -8, kEast = -6.4f, kWall = 5, kHalfThick = 0.12f, kBody = 0.31f;
  AddObstacle({(-15 + kWest) / 2, 0, kWall}, {15 + kWest, 2 * kHalfThick});
  AddObstacle({kEast / 2, 0, kWall}, {-kEast, 2 * kHalfThick});
  struct Push {
    float inside;   ///< How far his middle is on the wall's side of where he would clear the post.
    float degrees;  ///< Off straight up, towards the wall beside the doorway.
    bool through;
  };
  std::vector<Push> pushes;
  // Up to where his middle is about his width behind the post, he goes round it and through.
  for (const float inside : {-0.2f, 0.f, 0.15f, 0.3f, 0.6f, 0.8f}) {
    // Straight up at the wall itself he stops, as at any face.
    for (float degrees = -20; degrees <= 20; degrees += 5) {
      pushes.push_back({inside, degrees, degrees != 0 || inside < 0.45f});
    }
  }
  // Pushed along the wall, or up at it well along from the doorway, he slides along it away from the doorway.
  for (const float inside : {0.15f, 0.6f}) pushes.push_back({inside, 50, false});
  for (const float degrees : {10.f, 20.f}) pushes.push_back({1.6f, degrees, false});
  for (const int rate : {25, 60}) {
    fps = rate;
    const float stride = 3.75f / static_cast<float>(rate);
    for (const Push& push : pushes) {
      for (const float wallward : {-1.f, 1.f}) {  // The doorway's west post, and its east one mirrored.
        const float clear = wallward < 0 ? kWest + kBody : kEast - kBody;
        NavAgent& doctor = AddAgent({clear + wallward * push.inside, 0, kWall - kHalfThick - kBody - 0.2f}, 0);
        const float slant = glm::radians(push.degrees);
        const Vec3 way = Vec3(wallward * std::sin(slant), 0, std::cos(slant)) * stride;
        const auto message = testing::Message() << push.degrees << " degrees, " << push.inside << " m inside the "
                                                << (wallward < 0 ? "west" : "east") << " post at " << rate;
        bool in_wall = false;
        for (int frame = 0; frame < 3 * rate / 2; ++frame) {
          doctor.Move(way);
          Step();
          const Vec3 at = At(doctor);
          // Nearer the wall either side of the doorway than his body allows, less a little rounding.
          const float to_post = std::min(at.x - kWest, kEast - at.x), to_face = std::abs(at.z - kWall) - kHalfThick;
          const float off = to_post > 0 ? glm::length(glm::max(Vec2(to_post, to_face), 0.f)) : std::max(to_face, 0.f);
          in_wall |= off < kBody - 0.03f;
        }
        EXPECT_FALSE(in_wall) << message << " at " << At(doctor).x << ", " << At(doctor).z;
        EXPECT_EQ(At(doctor).z > kWall + kHalfThick + kBody, push.through) << message;
        if (!push.through && push.degrees != 0) {
          EXPECT_GT(wallward * (At(doctor).x - clear), push.inside + 0.5f) << "along the wall, " << message;
        }
        doctor.object().Destroy();
      }
    }
  }
}

TEST(Crowd, ASearchFindsEveryoneWithinReachInTheirOrderAcrossSquaresAndSigns) {
  // A small crowd is looked through, a large one sorted into squares.
  for (const int count : {60, 300}) {
    RandomStream random(7);
    std::vector<Crowd::Member> members;
    for (int i = 0; i < count; ++i) {
      members.push_back({nullptr, {random.Range(-30.f, 30.f), random.Range(-30.f, 30.f)}, {0, 0}, 0.3f});
    }
    members.push_back({nullptr, {8, 8}, {0, 0}, 0.3f});  // On a corner of four squares.
    const Crowd crowd(members);
    for (const auto& [point, reach] : std::vector<std::pair<Vec2, float>>{
             {{0, 0}, 3}, {{-7.9f, 12.1f}, 4.5f}, {{8, 8}, 0}, {{-29, -29}, 2}, {{3, -4}, 60}}) {
      const std::span<const uint32_t> near = crowd.Near(point, reach);
      EXPECT_TRUE(std::ranges::is_sorted(near));
      for (uint32_t i = 0; i < members.size(); ++i) {
        const Vec2 offset = glm::abs(members[i].position - point);
        if (offset.x <= reach && offset.y <= reach) {
          EXPECT_TRUE(std::ranges::binary_search(near, i)) << i;
        }
      }
      EXPECT_LT(near.size(), members.size() / 2 + (reach > 30 ? members.size() : 0));
    }
    members.push_back({nullptr, {std::nanf(""), 0}, {0, 0}, 0.3f});  // Nowhere: everybody is near.
    EXPECT_EQ(Crowd(members).Near({0, 0}, 1).size(), members.size());
  }
}

TEST(Crowd, AWalkerIsNearFromAsFarAsHeCanComeWhileOneWhoStandsIsNearOnlyFromClose) {
  const std::vector<Crowd::Member> members = {
      {nullptr, {5, 0}, {0, 0}, 0.3f},    // Stands beyond the reach.
      {nullptr, {6, 0}, {-3, 0}, 0.3f},   // Walks: within the reach after a second and a half.
      {nullptr, {0, 9}, {0, 4}, 0.3f},    // Walks away, but could as well turn round: he is as near.
      {nullptr, {1, -1}, {0, 0}, 0.3f},   // Stands within the reach.
      {nullptr, {0, -20}, {0, 2}, 0.3f},  // Too slow to come near in time.
  };
  const Crowd crowd(members);
  const std::span<const uint32_t> near = crowd.Near({0, 0}, 2, 2);
  EXPECT_EQ(std::vector<uint32_t>(near.begin(), near.end()), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(crowd.Near({0, 0}, 2).size(), 1u);
}

}  // namespace
}  // namespace bedside

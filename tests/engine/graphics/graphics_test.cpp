/// Cameras and particles, which game rules lean on with or without a window.
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "support/test_app.h"

namespace bedside {
namespace {

using GraphicsTest = AppTest;

TEST_F(GraphicsTest, CameraConversionsAgreeWithWhatIsDrawnOnAnyScreen) {
  Object& rig = Object::Create("Rig");
  rig.SetPosition({20, 0, -7});
  const Camera& camera = AddGameCamera(rig);
  const Vec3 north_east = rig.Position() + Vec3(3, 1, 4);
  // Two tall screens of different proportions and one that is wider than it is high.
  for (const Vec2 size : {Vec2(540, 960), Vec2(1080, 2520), Vec2(800, 600)}) {
    App().Resize(size);
    const Vec3 pixel = camera.WorldToScreen(north_east);
    EXPECT_GT(pixel.x, size.x / 2);
    // Screen y counts upwards, so a point to the north lies above the middle.
    EXPECT_GT(pixel.y, size.y / 2);
    const Vec4 clip = camera.ViewProjection() * Vec4(north_east, 1);
    // Dividing by w gives -1 to 1 across the screen; adding 1 and halving gives 0 to 1, and the
    // size makes pixels of it. A clip x of 0 on a 540 wide screen is pixel 270.
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.f) / 2.f * size, Vec2(pixel)), 0.1f);
    EXPECT_LT(Distance(camera.ScreenToWorld(pixel), north_east), 1e-3f);
    EXPECT_LT(glm::distance(Vec2(Camera::Ui()->WorldToScreen(camera.WorldToUi(north_east))), Vec2(pixel)), 0.1f);
    // The top edge is 5 units up for the UI camera at any screen size.
    EXPECT_NEAR(Camera::Ui()->ScreenToWorld({0, size.y, 0}).y, 5, 1e-4f);
    EXPECT_TRUE(camera.Sees(rig.Position() + Vec3(4.3f, 0, 0))) << "a taller screen must not show less across";
    EXPECT_FALSE(camera.Sees(rig.Position() + Vec3(15, 0, 0), 1));
  }
  EXPECT_EQ(Camera::Main(), &camera);
  OpenScene([] {});
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(GraphicsTest, ParticlesMovedByHandLiveUntilEndedAndFreeTheirPlaceAtOnce) {
  ParticleEmitter& coins = Object::Create("Coins").Add<ParticleEmitter>("ui_coin");
  coins.max_particles = 3;
  for (int i = 0; i < 3; ++i) ASSERT_NE(coins.Emit(Vec3(i)), nullptr);
  EXPECT_EQ(coins.Emit(), nullptr);

  // Twenty frames of a quarter second make 5 s. Setting the lifetime back to 1 before each step
  // keeps the coins alive far beyond it.
  fps = 4;
  for (int frame = 0; frame < 20; ++frame) {
    for (Particle& coin : coins.particles()) coin.lifetime = 1;
    Step();
  }
  ASSERT_EQ(coins.LiveCount(), 3u);
  coins.particles()[0].lifetime = 0;
  EXPECT_NE(coins.Emit(), nullptr);
  // There is no step in between: Emit itself finds the free place. The others move up in order, so
  // the second coin is now first; filling the hole with the last would show Vec3(2).
  EXPECT_EQ(coins.particles()[0].position, Vec3(1));
}

TEST_F(GraphicsTest, ABurstCleansUpAfterItselfAndALoopRunsUntilStopped) {
  ParticleEmitter& steam = Object::Create("Pot").Add<ParticleEmitter>("steam", true);
  const size_t objects = ObjectCount();
  EXPECT_GT(PlayParticles("puff", Vec3(0)).LiveCount(), 0u);
  Run(5);
  EXPECT_EQ(ObjectCount(), objects);
  // Once as many die as are born, the count settles near rate times lifetime: 10 a second living 2
  // s make 20.
  EXPECT_NEAR(steam.LiveCount(), steam.settings.rate * steam.settings.lifetime.y, 3);
  steam.Stop();
  Run(2);
  EXPECT_EQ(steam.LiveCount(), 0u);
  // Played again, or fed by hand, after it has rested.
  steam.Play();
  Run(1);
  EXPECT_GT(steam.LiveCount(), 0u);
  steam.Stop();
  Run(2);
  Particle& drop = *steam.Emit(Vec3(0));
  drop.velocity = Vec3(1, 0, 0);
  // Copied before the step, which is expected to lower it even though the emitter was stopped.
  const float lifetime = drop.lifetime;
  Step();
  EXPECT_LT(steam.particles()[0].lifetime, lifetime);
}

}  // namespace
}  // namespace bedside

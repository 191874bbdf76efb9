/// What reaches the pixels, and what it costs.
#include "render/renderer.h"

#include "engine/core/input.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/graphics/quality.h"
#include "engine/model/model.h"
#include "engine/model/model_asset.h"
#include "engine/model/shapes.h"
#include "render/icon_atlas.h"
#include "render/offscreen_context.h"
#include "support/test_app.h"

namespace bedside {
namespace {

constexpr Color kRed{1, 0, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0};

ModelHandle Block(Vec3 size, uint8_t flags = kVertexTinted) {
  return MakeModel("block", [=] {
    Mesh mesh = shapes::Box(size, 0);
    for (Vertex& vertex : mesh.vertices) {
      vertex.flags = flags;
      vertex.morph = {3, 0, 0};
    }
    mesh.Finish();
    return mesh;
  });
}

class RendererTest : public AppTest {
 protected:
  void OnStart() override { AddGameCamera(Object::Create("Rig")).background = kBlack; }

  Model& Place(const ModelHandle& asset, Vec3 position, Color tint = {}) {
    Object& object = Object::Create("Model");
    object.SetPosition(position);
    Model& model = object.Add<Model>(asset);
    model.tint = tint;
    return model;
  }

  /// Draws a frame, and reads the colour that covers a point of the world.
  Vec3 ColorAt(Vec3 point) {
    renderer.Draw();
    const Vec3 at = Camera::Main()->WorldToScreen(point);
    const Picture::Pixel pixel = renderer.Capture().At(at.x, Screen::Height() - at.y);
    return Vec3(pixel[0], pixel[1], pixel[2]) / 255.f;
  }
  bool Shows(Vec3 point, Color color) { return Distance(ColorAt(point), {color.r, color.g, color.b}) < 0.45f; }

  OffscreenContext context;
  Renderer renderer;
};

TEST_F(RendererTest, MergedSceneryFollowsEveryChange) {
  const Vec3 first(-2, 0, 1), second(2, 0, 1);
  Place(Block(Vec3(1)), {0, 0, 1}).is_static = true;  // Keeps the strip alive throughout.
  Model& model = Place(Block(Vec3(1)), first, kRed);
  model.is_static = true;
  EXPECT_TRUE(Shows(first, kRed));
  model.tint = kBlue;
  EXPECT_TRUE(Shows(first, kBlue));
  model.object().SetPosition(second);
  EXPECT_TRUE(Shows(first, kBlack));
  EXPECT_TRUE(Shows(second, kBlue));
  model.object().SetLocalScale(0);
  EXPECT_TRUE(Shows(second, kBlack));
  model.object().SetLocalScale(1);
  EXPECT_TRUE(Shows(second, kBlue));
  model.object().Destroy();
  EXPECT_TRUE(Shows(second, kBlack));
}

TEST_F(RendererTest, SceneryLeavesOutWhatTheCameraSeesOnlyFromBehindUntilItTurns) {
  const Vec3 north_face(0, 0, 0.5f), south_face(0, 0, -0.5f);
  const int empty = renderer.Draw().triangles;
  Model& block = Place(Block(Vec3(1)), Vec3(0), kRed);
  block.is_static = true;
  EXPECT_TRUE(Shows(south_face, kRed));
  // The game's camera looks north from straight south of the block: of its twelve triangles only the top's and the
  // south face's are sent, and to the shadow pass only those of the three faces that the sun shines on.
  EXPECT_EQ(renderer.Draw().triangles - empty, 4 + 6);
  Camera::Main()->object().Parent()->SetRotation(Yaw(180));
  EXPECT_TRUE(Shows(north_face, kRed));
  EXPECT_EQ(renderer.Draw().triangles - empty, 4 + 6);
  // Off to one side of the camera, the block turns a side face to it as well.
  block.object().SetPosition({-2, 0, 0});
  EXPECT_EQ(renderer.Draw().triangles - empty, 6 + 6);
}

TEST_F(RendererTest, SceneryOutOfViewAmongWhatIsInViewIsNotSent) {
  const Vec3 west(-2, 0, 1), east(2, 0, 1), between(0, 0, 1), overhead(0, 60, 1);
  const int empty = renderer.Draw().triangles;
  for (const auto& [at, tint] : {std::pair{west, kRed}, {east, kBlue}}) {
    Model& block = Place(Block(Vec3(1)), at, tint);
    block.is_static = true;
    block.casts_shadow = false;
  }
  Model& middle = Place(Block(Vec3(1)), between, kRed);
  middle.is_static = true;
  middle.casts_shadow = false;
  const int all = renderer.Draw().triangles - empty;
  // Lifted far above the view, the middle one lies between the others in their strip, but is no longer sent: straight
  // ahead of the camera, it showed its top and south face.
  middle.object().SetPosition(overhead);
  EXPECT_EQ(renderer.Draw().triangles - empty, all - 4);
  EXPECT_TRUE(Shows(west, kRed));
  EXPECT_TRUE(Shows(east, kBlue));
  EXPECT_TRUE(Shows(between, kBlack));
  middle.object().SetPosition(between);
  EXPECT_EQ(renderer.Draw().triangles - empty, all);
  EXPECT_TRUE(Shows(between, kRed));
  EXPECT_TRUE(Shows(east, kBlue));
}

TEST_F(RendererTest, SceneryThatReachesOutOfTheViewSendsOnlyTheFacesWithinIt) {
  // One model, as a floor is: a block before the camera and another far beyond the east edge of the view.
  const auto blocks = [](bool far_one) {
    return MakeModel("blocks", [=] {
      Mesh mesh;
      mesh.Append(shapes::Box(Vec3(1), 0));
      if (far_one) mesh.Append(shapes::Box(Vec3(1), 0), glm::translate(Mat4(1), Vec3(40, 0, 0)));
      mesh.Finish();
      return mesh;
    });
  };
  const int empty = renderer.Draw().triangles;
  Model& near = Place(blocks(false), {0, 0, 1});
  near.is_static = true;
  near.casts_shadow = false;
  const int one = renderer.Draw().triangles - empty;
  near.SetModel(blocks(true));
  EXPECT_EQ(renderer.Draw().triangles - empty, one);
  EXPECT_TRUE(Shows({0, 0.5f, 1}, {1, 1, 1}));
}

TEST_F(RendererTest, EachShowingOfAMovingModelSendsTheFacesThatItTurnsTowardsTheCamera) {
  const auto box = [](Vec3 size, Vec3 at, uint8_t bone) {
    Mesh mesh = shapes::Box(size, 0);
    for (Vertex& vertex : mesh.vertices) vertex.position += at, vertex.bone = bone;
    return mesh;
  };
  // A crate with a lid on a bone of its own, both square to the camera, which looks north: of each, the camera sees
  // the top and the south face, and the rest only from behind.
  const ModelHandle crate = std::make_shared<ModelAsset>(
      "crate", std::vector<Bone>{{.name = "root"}, {.name = "lid", .parent = 0, .pivot = {0, 0.5f, 0}}}, [=] {
        Mesh mesh = box(Vec3(1), Vec3(0), 0);
        mesh.Append(box(Vec3(0.5f), {0, 0.75f, 0}, 1));
        mesh.Finish();
        return mesh;
      });
  const Vec3 south_face(0, 0, -0.5f), west_face(2.5f, 0, 0);
  const int empty = renderer.Draw().triangles;
  const auto sent = [&] { return renderer.Draw().triangles - empty; };
  Model& first = Place(crate, Vec3(0), kRed);
  first.casts_shadow = false;

  EXPECT_EQ(sent(), 8);
  EXPECT_TRUE(Shows(south_face, kRed));
  first.ShowBone("lid", false);  // Posed: the lid's bone has scale 0.
  EXPECT_EQ(sent(), 4);
  first.object().SetRotation(Yaw(180));
  EXPECT_EQ(sent(), 4);
  EXPECT_TRUE(Shows(south_face, kRed));
  // A mirror turns the faces inside out: the device shows the far ones, and those are sent.
  first.object().SetLocalScale({-1, 1, 1});
  EXPECT_EQ(sent(), 8);
  EXPECT_TRUE(Shows(south_face, kRed));
  first.object().SetLocalScale(1);
  first.object().SetRotation(Yaw(0));

  // East of the camera a showing turns its west face to it too. Each showing sends only what it turns to the camera
  // itself, and all of them go in one call.
  const int calls = renderer.Draw().draw_calls;
  Model& second = Place(crate, {3, 0, 0}, kBlue);
  second.casts_shadow = false;
  second.ShowBone("lid", false);
  EXPECT_EQ(sent(), 4 + 6);
  EXPECT_EQ(renderer.Draw().draw_calls, calls);
  EXPECT_TRUE(Shows(west_face, kBlue));
  EXPECT_TRUE(Shows(south_face, kRed));
  // So do other models that move, whatever their meshes.
  Model& block = Place(Block(Vec3(1)), {-3, 0, 0}, kBlue);
  block.casts_shadow = false;
  EXPECT_EQ(renderer.Draw().draw_calls, calls);
  EXPECT_TRUE(Shows({-3, 0, -0.5f}, kBlue));
}

TEST_F(RendererTest, AMovingModelSendsNoneOfTheFacesThatLieWhollyOutsideTheView) {
  const auto blocks = [](std::vector<Vec3> places) {
    return MakeModel("blocks", [=] {
      Mesh mesh;
      for (const Vec3 place : places) mesh.Append(shapes::Box(Vec3(0.5f), 0), glm::translate(Mat4(1), place));
      mesh.Finish();
      return mesh;
    });
  };
  // One block in the middle of the picture, and one far off to the east, out of the picture but on the same model.
  Model& near = Place(blocks({Vec3(0)}), Vec3(0), kRed);
  near.casts_shadow = false;
  const FrameStats alone = renderer.Draw();
  Model& reaching = Place(blocks({Vec3(0), Vec3(40, 0, 0)}), Vec3(0), kRed);
  reaching.casts_shadow = false;
  near.object().SetActive(false);
  EXPECT_EQ(renderer.Draw().triangles, alone.triangles);
  EXPECT_TRUE(Shows(Vec3(0, 0.25f, 0), kRed));
}

TEST_F(RendererTest, LiquidSinksAndBlendWeightMovesVertices) {
  const Vec3 near_top(0, 1.8f, -0.5f), near_bottom(0, -1.8f, -0.5f);
  Model& tank = Place(Block({1, 4, 1}, kVertexLiquid), Vec3(0));
  tank.liquid_front = tank.liquid_surface = kBlue;
  EXPECT_TRUE(Shows(near_top, kBlue));
  tank.liquid_level = 0.25f;
  EXPECT_TRUE(Shows(near_top, kBlack));
  EXPECT_TRUE(Shows(near_bottom, kBlue));
  tank.blend_weight = 1;
  EXPECT_TRUE(Shows(near_bottom + Vec3(3, 0, 0), kBlue));
  tank.liquid_level = 0;
  EXPECT_TRUE(Shows(near_bottom + Vec3(3, 0, 0), kBlack));
}

TEST_F(RendererTest, TheGlassOfEveryModelThatMovesIsOneCallAndShowsWhatLiesBehindIt) {
  // A red box in a glass case of its own colour, half clear.
  const auto cased = [](Color glass) {
    return MakeModel("cased", [=] {
      Mesh mesh = shapes::Box(Vec3(0.6f), 0);
      mesh.Paint(kRed);
      Mesh case_mesh = shapes::Box(Vec3(1), 0);
      case_mesh.Paint(glass.WithAlpha(0.5f));
      mesh.Append(case_mesh, Compose({0, 1, 0}, kNoRotation, Vec3(1)));
      mesh.Finish();
      return mesh;
    });
  };
  const int calls = renderer.Draw().draw_calls;
  Place(cased(kBlue), {-2, 0, 0});
  const int with_glass = renderer.Draw().draw_calls;
  EXPECT_LE(with_glass, calls + 3);  // The box, its shadow and the glass.
  Place(cased(kRed), {2, 0, 0});
  Place(cased(kBlue), {0, 0, 2});
  EXPECT_EQ(renderer.Draw().draw_calls, with_glass);
  const Vec3 glass = ColorAt({-2, 1.5f, 0.5f});
  EXPECT_GT(glass.b, 0.2f);
  EXPECT_LT(glass.b, 0.8f);
}

TEST_F(RendererTest, OnlyTheHigherQualityHasSunShadowsAndTheyAreBlue) {
  Place(Block({12, 0.1f, 12}), {0, -0.05f, 0});
  Place(Block({1, 3, 1}), {0, 1.5f, 0});
  const Vec3 in_shadow(1.4f, 0, 0.7f), in_sun(-2, 0, -2);
  const Vec3 shade = ColorAt(in_shadow);
  EXPECT_LT(shade.r, ColorAt(in_sun).r - 0.15f);
  EXPECT_GT(shade.b, shade.r + 0.05f);
  Quality::SetLevel(Quality::kLow);
  EXPECT_LT(Distance(ColorAt(in_shadow), ColorAt(in_sun)), 0.02f);
}

TEST_F(RendererTest, TheShadowPassSendsOnlyTheFacesThatTheSunShinesOnAndTheShadowStays) {
  Place(Block({12, 0.1f, 12}), {0, -0.05f, 0}).is_static = true;
  const ModelHandle plain_pillar = MakeModel("pillar", [] {
    Mesh mesh = shapes::Box({1, 3, 1}, 0);
    mesh.Finish();
    return mesh;
  });
  Model& pillar = Place(plain_pillar, {0, 1.5f, 0});
  const Vec3 in_shadow(1.4f, 0, 0.7f), in_sun(-2, 0, -2);
  const Vec3 sun = ColorAt(in_sun);
  for (const bool merged : {false, true}) {
    pillar.is_static = merged;
    pillar.casts_shadow = false;
    const int without = renderer.Draw().triangles;
    EXPECT_LT(Distance(ColorAt(in_shadow), sun), 0.02f) << merged;
    pillar.casts_shadow = true;
    // Of its twelve triangles, the top's, the west face's and the south face's.
    EXPECT_EQ(renderer.Draw().triangles, without + 6) << merged;
    EXPECT_LT(ColorAt(in_shadow).r, sun.r - 0.15f) << merged;
  }
}

TEST_F(RendererTest, APersonCastsASoftShadowOfAFewDozenTriangles) {
  Place(Block({12, 0.1f, 12}), {0, -0.05f, 0}).is_static = true;
  Model& person = Place(FindModel("patient_1"), Vec3(0));
  // Where the sun throws the shadow of the head, and a patch of floor well clear of it.
  const Vec3 under_head(0.62f, 0, 0.46f), in_sun(-2, 0, -2);
  person.casts_shadow = false;
  const int without = renderer.Draw().triangles;
  const Vec3 sun = ColorAt(in_sun);
  EXPECT_LT(Distance(ColorAt(under_head), sun), 0.02f);
  person.casts_shadow = true;
  const int cast = renderer.Draw().triangles - without;
  EXPECT_GT(cast, 0);
  EXPECT_LE(cast, 60);
  EXPECT_LT(ColorAt(under_head).r, sun.r - 0.1f);
}

TEST_F(RendererTest, RepeatsShareACallAndWhatIsOutOfViewCostsNothing) {
  const ModelHandle crate = Block(Vec3(0.5f));
  ParticleEmitter& coins = Object::Create("Coins").Add<ParticleEmitter>("ui_coin");
  coins.space = ParticleEmitter::Space::Ui;
  coins.settings.icon = "cash_bill";
  coins.settings.size = Vec2(0.02f);
  coins.max_particles = 10'000;
  coins.Emit();
  Place(crate, Vec3(0));
  const int calls = renderer.Draw().draw_calls;

  for (int i = 0; i < 500; ++i) Place(crate, {-2 + 0.008f * static_cast<float>(i), 0, -2});
  Place(crate, {3, 0, 3}, kRed);  // Its matrix lies beyond the first row of the pose texture.
  while (coins.Emit()) {
  }
  const FrameStats crowded = renderer.Draw();
  EXPECT_EQ(crowded.draw_calls, calls);
  EXPECT_TRUE(Shows({3, 0, 3}, kRed));

  for (int i = 0; i < 20; ++i) Place(Block(Vec3(1)), {12 + i, 0, 0}).is_static = i % 2;
  EXPECT_EQ(renderer.Draw().triangles, crowded.triangles);
}

TEST_F(RendererTest, AShowingThatRepeatsAnotherExactlyIsSentOnce) {
  const ModelHandle bill = Block({0.5f, 0.07f, 0.28f});
  const Vec3 spot(0, 1, 0);
  const int empty = renderer.Draw().triangles;
  const auto sent = [&] { return renderer.Draw().triangles - empty; };
  Place(bill, spot, kRed);
  const int one = sent();
  for (int i = 0; i < 30; ++i) Place(bill, spot, kRed);
  EXPECT_EQ(sent(), one);
  EXPECT_TRUE(Shows(spot, kRed));
  // Another tint or another place shows differently, and a fade shows through to what lies behind it.
  Model& blue = Place(bill, spot, kBlue);
  EXPECT_EQ(sent(), 2 * one);
  Model& apart = Place(bill, spot + Vec3(1e-3f, 0, 0), kRed);
  EXPECT_EQ(sent(), 3 * one);
  Model& faded = Place(bill, spot, kRed.WithAlpha(0.5f));
  Model& faded_again = Place(bill, spot, kRed.WithAlpha(0.5f));
  const int fades = sent() - 3 * one;
  faded_again.object().Destroy();
  EXPECT_EQ(sent() - 3 * one, fades / 2);
  for (Model* model : {&blue, &apart, &faded}) model->object().Destroy();
  EXPECT_EQ(sent(), one);
}

TEST_F(RendererTest, ALayerOfAPileSendsOnlyWhatShowsInTheGapUnderTheNext) {
  // A red bill with a blue mark in the middle of its top.
  const ModelHandle bill = MakeModel("bill", [] {
    Mesh mesh = shapes::Box({0.5f, 0.07f, 0.28f}, 0);
    mesh.Paint(kRed);
    Mesh mark = shapes::Quad({0.2f, 0.1f});
    mark.Paint(kBlue);
    mesh.Append(mark, Compose({0, 0.036f, 0}, kNoRotation, Vec3(1)));
    mesh.Finish();
    return mesh;
  });
  const ModelHandle crate = Block(Vec3(0.3f));
  const int empty = renderer.Draw().triangles;
  const auto sent = [&] { return renderer.Draw().triangles - empty; };
  const auto pile = [&](const ModelHandle& asset, Vec3 foot, float step, int layers) {
    std::vector<Model*> placed;
    for (int layer = 0; layer < layers; ++layer) {
      placed.push_back(&Place(asset, foot + Vec3(0, step * static_cast<float>(layer), 0)));
    }
    return placed;
  };
  const std::vector<Model*> lone = pile(bill, {0, 0.035f, 0}, 0, 1);
  const int one = sent();
  lone.front()->object().Destroy();
  const int box = one - 2;  // The mark is two triangles.

  const float top = 0.07f + 0.13f * 7;
  pile(bill, {0, 0.035f, 0}, 0.13f, 8);
  EXPECT_EQ(sent(), 7 * box + one);
  EXPECT_TRUE(Shows({0, top, 0}, kBlue));
  EXPECT_TRUE(Shows({0.2f, 0.07f + 0.13f * 3, 0}, kRed));
  // A bill well above the pile leaves the top's mark showing and shows its own; one turned half about on the pile
  // is no layer of it.
  Place(bill, {0, 2, 0});
  EXPECT_EQ(sent(), 7 * box + 2 * one);
  Place(bill, {0, 0.035f + 0.13f * 8, 0}).object().SetRotation(glm::angleAxis(kPi, kUp));
  EXPECT_EQ(sent(), 7 * box + 3 * one);

  const int bills = sent();
  pile(crate, {3, 0.15f, 0}, 0.3f, 1);
  const int crate_alone = sent() - bills;
  pile(crate, {3, 0.45f, 0}, 0.3f, 3);
  EXPECT_EQ(sent() - bills, 4 * crate_alone);
}

TEST_F(RendererTest, AFullIconAtlasStartsAfreshBetweenFrames) {
  IconAtlas atlas;
  const std::vector<std::string> models = ModelNames();
  std::vector<std::string> placed, refused;
  for (const std::string& name : models) (atlas.Find(name) ? placed : refused).push_back(name);
  ASSERT_FALSE(refused.empty()) << "There are too few models to fill the atlas.";
  EXPECT_FALSE(atlas.Find(refused.front()));  // Until the frame ends.

  atlas.MakeRoom();
  const std::optional<Vec4> first = atlas.Find(refused.front()), again = atlas.Find(placed.front());
  ASSERT_TRUE(first && again);
  EXPECT_NE(*first, *again);
  EXPECT_EQ(atlas.Find(refused.front()), first);
}

}  // namespace
}  // namespace bedside

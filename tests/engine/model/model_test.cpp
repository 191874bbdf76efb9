/// The model format, the shapes it makes, and posing.
#include "engine/model/model.h"

#include "engine/animation/animator.h"
#include "engine/model/model_library.h"
#include "support/test_app.h"

namespace bedside {
namespace {

// The text must define a model called it. The library is gone on return, so callers rely on the
// handle alone to keep the model alive.
ModelHandle Read(const std::string& text) {
  ModelLibrary library;
  library.Add(ContentNode::Parse(text, "test.yaml"));
  return library.Find("it");
}

/// Right only for a closed surface that faces outwards. Measured from afar, so that a hole shows.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (size_t i = 0; i < mesh.indices.size(); i += 3) {
    const auto corner = [&](size_t n) { return mesh.vertices[mesh.indices[i + n]].position + Vec3(5, 7, 9); };
    // The signed volume of the tetrahedron between the origin and one triangle. Triangles facing
    // away from the origin add and those facing it subtract, which leaves the inside; a surface
    // turned inside out gives a negative sum.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST(ModelFormat, ShapesAreClosedAndFaceOutwardsMirroredToo) {
  // Volumes worked out by hand for one copy. The capsule has radius 1 and full height 3, so a
  // sphere of 4.19 and a cylinder of height 1, 3.14, make 7.33. The lathe is two cones of height
  // 1, 2.09 together.
  const std::pair<std::string, float> cases[] = {
      {"box: [1, 2, 3], round: 0", 6},
      {"box: [1, 2, 3]", 6},
      {"box: [1, 2, 3], round: .1", 5.95f},
      {"sphere: 1", 4.19f},
      {"capsule: [1, 3]", 7.33f},
      {"cylinder: [1, 2]", 6.28f},
      {"cone: [1, 0, 3]", 3.14f},
      {"torus: [2, 1]", 39.5f},
      {"lathe: [[0, 0], [1, 1], [0, 2]]", 2.09f},
      {"extrude: [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], depth: 1", 3},
      {"tube: [[0, 0, 0], [0, 5, 0], [0, 10, 1]], radius: .5", 8.2f},
  };
  for (const auto& [shape, volume] : cases) {
    const ModelHandle model = Read("it: {shapes: [{" + shape + ", rot: [10, 20, 30], mirror: x}]}");
    // Mirroring adds a second copy, hence the half. If its triangles were not turned round, its
    // volume would count as negative and cancel the first. The 4% allows for round shapes being
    // built from flat sides.
    EXPECT_NEAR(Volume(model->mesh()) / 2, volume, volume * 0.04f) << shape;
  }
}

TEST(ModelFormat, TheDrawnMeshTurnsRoundPartsInFewerSidesAndKeepsPolygonsTheirCorners) {
  // The flag says whether the drawn mesh must have fewer triangles than the measured one. Size
  // after scaling matters: a sphere of .085 in 8 sides is thinned out, but at scale 3 its radius
  // is .255 and it stays. Faceted shapes keep the sides they were given.
  const std::pair<std::string, bool> cases[] = {
      {"sphere: .3", true},
      {"capsule: [.1, .6], sides: 16", true},
      {"lathe: [[0, 0], [.4, .2], [0, .5]]", true},
      {"cylinder: [.5, 1], sides: 6, faceted: true", false},
      {"sphere: .1, sides: 8", false},
      {"sphere: .085, sides: 8", true},
      {"sphere: .085, sides: 8, scale: 3", false},
      {"sphere: [.3, .2, .3], sides: 12, cut: [0, 100]", true},
      {"sphere: .3, sides: 10, faceted: true", false},
      {"disc: .02, sides: 5", false},
      {"box: [1, 2, 3]", false},
      {"box: [.5, .5, .5], round: .015", true},
      {"box: [.5, .5, .5], round: .015, scale: 3", false},
      {"cylinder: [.04, .32], sides: 6, round: .015", true},
      {"cylinder: [.04, .32], sides: 6, round: .03", false},
  };
  for (const auto& [shape, coarser] : cases) {
    const std::string text = "it: {shapes: [{" + shape + "}]}";
    const ModelHandle model = Read(text);
    const Mesh &drawn = model->drawn_mesh(), &measured = model->mesh();
    // Reading the text afresh shows that making the drawn mesh left the measured one alone.
    EXPECT_EQ(measured.TriangleCount(), Read(text)->mesh().TriangleCount()) << shape;
    EXPECT_EQ(drawn.TriangleCount() < measured.TriangleCount(), coarser) << shape;
    EXPECT_NEAR(Volume(drawn), Volume(measured), Volume(measured) * 0.15f) << shape;
    EXPECT_LT(Distance(drawn.max, measured.max) + Distance(drawn.min, measured.min), 0.03f) << shape;
  }
}

TEST(ModelFormat, APersonIsDrawnInTheSidesThatTheCameraShowsEvenWhereEightWereAskedFor) {
  // A face to set features on makes a person; a lid does not.
  for (const std::string shape :
       {"lathe: [[.078, .07], [.1, .42]], sides: 8",
        "lathe: [[.29, -.05], [.345, -.01], [.335, .12], [.265, .245], [0, .345]], sides: 16"}) {
    // The same shape on a bone of another name: nothing else differs between the two models, so
    // the name of the bone alone decides how coarsely it is drawn.
    const auto drawn = [&](const std::string& bone) {
      return Read("it: {bones: {" + bone + ": {at: [0, 0, 0]}}, shapes: [{" + shape + ", bone: " + bone + "}]}");
    };
    const ModelHandle person = drawn("face"), thing = drawn("lid");
    EXPECT_LT(person->drawn_mesh().TriangleCount(), thing->drawn_mesh().TriangleCount()) << shape;
    EXPECT_EQ(person->mesh().TriangleCount(), thing->mesh().TriangleCount()) << shape;
    // The tolerance has to be positive, so it is taken from the absolute volume, whatever sign
    // Volume gives for the shape.
    EXPECT_NEAR(Volume(person->drawn_mesh()), Volume(person->mesh()), std::abs(Volume(person->mesh())) * 0.15f)
        << shape;
    // Within two pixels: a limb in few sides is as thick as its circle, so its corners stand a little out.
    EXPECT_LT(Distance(person->drawn_mesh().max, person->mesh().max), 0.04f) << shape;
  }
}

TEST(ModelFormat, APersonsFeaturesKeepTheirOutlineWhereItsHandsTurnInFewSides) {
  // Returns a count and not the mesh, because the handle that owns the mesh ends with the
  // expression.
  const auto drawn = [](const std::string& bone, const std::string& shape) {
    return Read("it: {bones: {" + bone + ": {at: [0, 0, 0]}}, shapes: [{" + shape + ", bone: " + bone + "}]}")
        ->drawn_mesh()
        .TriangleCount();
  };
  const std::string eye = "disc: .047, sides: 10", hand = "sphere: .085, sides: 8";
  EXPECT_EQ(drawn("face", eye), drawn("lid", eye));
  // At most a third: if the lid takes 60 triangles, the face may take 20.
  EXPECT_LE(drawn("face", hand) * 3, drawn("lid", hand)) << drawn("face", hand) << " " << drawn("lid", hand);
}

TEST(ModelFormat, ShippedPeopleAreDrawnInAFractionOfTheTrianglesThatTheirRulesMeasure) {
  // About 32 pixels tall in play: what is drawn is a little over a third of the model that icons and the gallery show.
  for (const std::string name : {"doctor", "nurse", "child_5", "patient_2_visitor", "clown"}) {
    const ModelHandle person = FindModel(name);
    const Mesh &drawn = person->drawn_mesh(), &measured = person->mesh();
    EXPECT_LT(drawn.TriangleCount() * 2, measured.TriangleCount()) << name;
    // Together with the line above this keeps the drawn count between a quarter and a half: for
    // 4000 measured triangles, more than 1000 and fewer than 2000.
    EXPECT_GT(drawn.TriangleCount() * 4, measured.TriangleCount()) << name;
    EXPECT_LT(Distance(drawn.max, measured.max) + Distance(drawn.min, measured.min), 0.08f) << name;
  }
}

TEST(ModelFormat, ColoursFollowHeirsAndUsers) {
  // hem is worked out from cloth only after an heir or user has set its own cloth. The box from
  // the base therefore turns half blue, 255 * .5 rounded to 128, and the one brought in by use
  // half green with alpha 128.
  const ModelHandle model = Read(R"(
palette: {red: "#FF0000", blue: "#0000FF"}
plain: {colors: {cloth: red, hem: cloth*.5}, shapes: [{box: 1, color: hem}]}
it: {base: plain, colors: {cloth: blue}, shapes: [{use: plain, colors: {cloth: "#00FF00"}, alpha: .5}]})");
  const Mesh& mesh = model->mesh();
  EXPECT_EQ(mesh.vertices.front().color, (std::array<uint8_t, 4>{0, 0, 128, 255}));
  EXPECT_EQ(mesh.vertices.back().color, (std::array<uint8_t, 4>{0, 128, 0, 128}));
  // The two boxes have equally many indices and only one is see-through, so the opaque part is
  // exactly half.
  EXPECT_EQ(mesh.opaque_index_count, mesh.indices.size() / 2);
}

TEST(ModelFormat, AScaledModelSquashesItsBasesAndBonesWithWhatIsMountedOnThem) {
  const ModelHandle model = Read(R"(
_arm: {bones: {arm: {at: [1, 1, 0]}}, shapes: [{box: [.2, 1, .2], at: [1, .5, 0], bone: arm}]}
_hat: {on: arm, shapes: [{sphere: .1, at: [0, .1, 0]}]}
it: {base: [_arm, _hat], scale: [.5, 1, .5], shadow: .4})");
  const Mesh& mesh = model->mesh();
  // The arm is .2 wide at x = 1. Halved, it is .1 wide at .5, so it reaches from .45 to .55.
  EXPECT_NEAR(mesh.max.x, 0.55f, 1e-3f);
  EXPECT_NEAR(mesh.min.x, 0.45f, 1e-3f);
  // Height is not scaled: the arm's bone is at 1, the hat's centre .1 above it and its radius .1,
  // which makes 1.2.
  EXPECT_NEAR(mesh.max.y, 1.2f, 1e-3f);
  EXPECT_NEAR(mesh.max.z, 0.05f, 1e-3f);
  const Bone& arm = model->bones()[model->FindBone("arm")];
  EXPECT_NEAR(arm.pivot.x, 0.5f, 1e-6f);
  EXPECT_NEAR(arm.pivot.y, 1.0f, 1e-6f);
  // The shadow shrinks with the width, .4 * .5.
  EXPECT_NEAR(model->contact_shadow(), 0.2f, 1e-6f);
}

TEST(ModelFormat, MistakesNameFileAndLine) {
  // Several of these refer to themselves, through use, base or a bone's parent, and must end in an
  // error instead of endless recursion. A scale of 0 on one axis is refused too.
  for (const std::string mistake :
       {"shapes: [{box: 1, color: plaid}]", "shapes: [{box: 1, bone: tail}]", "shapes: [{box: 1, sphere: 1}]",
        "shapes: [{use: it}]", "base: it", "base: nothing", "bones: {a: {parent: a}}", "scale: [1, 0, 1]"}) {
    try {
      // The mistake goes on the second line, which is the line the message has to name.
      Read("it:\n  " + mistake);
      ADD_FAILURE() << mistake;
    } catch (const ContentError& error) {
      EXPECT_TRUE(std::string_view(error.what()).starts_with("test.yaml:2:")) << error.what();
    }
  }
}

TEST(ModelFormat, EveryShippedModelBuilds) {
  for (const std::string& name : ModelNames()) EXPECT_GT(FindModel(name)->mesh().TriangleCount(), 0u) << name;
}

using ModelTest = AppTest;

TEST_F(ModelTest, PropsFollowTheirBoneThroughAModelSwap) {
  Object& person = Object::Create("Person");
  auto& body = person.Add<Model>("doctor");
  person.Add<Animator>("doctor").SetOverrides("carry");
  person.SetPosition({10, 0, 0});
  auto& prop = person.AddChild("Prop").Add<Model>("broom");
  prop.FollowBone(&body, "hand_r");
  Object& socket = person.AddChild("Socket");
  socket.Add<BoneSocket>(&body, "hand_r");
  // Swapped after the prop and the socket were attached, so both must find hand_r in the new
  // model; an index kept from the old one need not fit.
  body.SetModel("nurse");
  Step();

  const int hand = body.asset()->FindBone("hand_r");
  // The pivot is in the model's rest space. The pose moves it with the bone, and the draw matrix
  // then takes it into the world.
  const Vec3 posed(body.DrawMatrix() * body.Pose()[hand] * Vec4(body.asset()->bones()[hand].pivot, 1));
  // Shows that the carry pose really holds the hand out in front, so that the checks below do not
  // pass on an unposed model.
  EXPECT_GT(posed.z, 0.3f);
  // Column 3 of the matrix is its translation, the place where the prop's origin is drawn.
  EXPECT_LT(Distance(Vec3(prop.DrawMatrix()[3]), posed), 1e-4f);
  EXPECT_LT(Distance(socket.Position(), posed), 1e-4f);

  body.ShowBone("arm_r", false);
  // Hiding the arm flattens the hand's matrix as well, so what hangs on a hidden bone goes with
  // it.
  EXPECT_EQ(body.Pose()[hand][0], Vec4(0));
  body.SetEnabled(false);
  // A disabled model leaves the list, while the prop that follows it stays. The size is asserted
  // first because the next line reads element 0.
  ASSERT_EQ(Model::Enabled().size(), 1u);
  EXPECT_EQ(Model::Enabled()[0], &prop);
}

}  // namespace
}  // namespace bedside

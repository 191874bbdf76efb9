/// Contacts between colliders, and overlap queries.
#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "support/test_app.h"

namespace bedside {
namespace {

/// Notes contacts as letters: Enter, stay, eXit.
struct Listener : Component {
  void OnTriggerEnter(Collider& other) override {
    heard += 'E';
    // The letter is logged before the hook runs, and the hook is empty unless a test sets it.
    if (on_enter) on_enter(other);
  }
  void OnTriggerStay(Collider&) override { heard += 's'; }
  void OnTriggerExit(Collider&) override { heard += 'X'; }

  std::string heard;
  std::function<void(Collider&)> on_enter;
};

class TriggerTest : public AppTest {
 protected:
  void OnStart() override {
    // Taking a little off the rate makes a frame slightly longer than a step, so that rounding
    // leaves no frame without one.
    fps = 1 / double{Time::kPhysicsStep} - 1e-3;  // One physics step in each frame.
    doctor = &Object::Create("Doctor");
    doctor->Add<Collider>(Collider::Capsule(0.3f, 1.5f, {0, 0.75f, 0}), Collider::Kind::Mover);
    ears = &doctor->Add<Listener>();
  }
  // Each pad gets a Room of its own, so that a test can carry it off by moving the parent.
  Collider& AddPad(Vec3 position, Collider::Kind kind = Collider::Kind::Passive) {
    Object& pad = Object::Create("Room").AddChild("Pad", position);
    return pad.Add<Collider>(Collider::Box({1, 1, 1}), kind);
  }
  std::string Heard(int steps = 1) {
    Step(steps);
    // Reading empties the log, so the next call tells only of its own steps.
    return std::exchange(ears->heard, "");
  }

  Object* doctor;
  Listener* ears;
};

TEST_F(TriggerTest, BothSidesHearEnterStayAndExitOnce) {
  for (const auto kind : {Collider::Kind::Passive, Collider::Kind::Mover}) {
    Object& pad = AddPad({3, 0, 0}, kind).object();
    const Listener& pad_ears = pad.Add<Listener>();
    EXPECT_EQ(Heard(), "");
    doctor->SetPosition({3, 0, 0});
    // Enter and the first stay come in the same step: three steps give one E and three s.
    EXPECT_EQ(Heard(3), "Esss");
    pad.Parent()->SetPosition({0, 0, 5});
    EXPECT_EQ(Heard(2), "X");
    EXPECT_EQ(pad_ears.heard, "EsssX");
    pad.Destroy();
    doctor->SetPosition(Vec3(0));
  }
}

TEST_F(TriggerTest, SwitchingOnOrGrowingEntersAndSwitchingOffIsNoExit) {
  Collider& pad = AddPad(Vec3(0));
  EXPECT_EQ(Heard(), "Es");
  // Off and on again between two steps gives a fresh enter with no exit before it, whereas
  // shrinking to nothing below does give the exit.
  pad.SetEnabled(false);
  pad.SetEnabled(true);
  EXPECT_EQ(Heard(), "Es");
  pad.object().SetLocalScale(0);
  EXPECT_EQ(Heard(), "X");
  pad.object().SetLocalScale(1);
  EXPECT_EQ(Heard(), "Es");
  pad.object().SetActive(false);
  EXPECT_EQ(Heard(), "");

  // At radius 1 the sphere begins at x = 1, beyond the capsule's side at 0.3; at radius 2 it
  // reaches x = 0.
  Collider& magnet = Object::Create("Pile").Add<Collider>(Collider::Sphere(1, {2, 0.5f, 0}));
  EXPECT_EQ(Heard(), "");
  magnet.SetRadius(2);
  EXPECT_EQ(Heard(), "Es");
}

TEST_F(TriggerTest, OneWhoStandsStillHearsWhatComesAndGoesWhileThingsMoveElsewhere) {
  Object& cart = AddPad({20, 0, 0}).object();
  Object& nurse = Object::Create("Nurse");
  nurse.Add<Collider>(Collider::Capsule(0.3f, 1.5f, {0, 0.75f, 0}), Collider::Kind::Mover);
  // The doctor stands still and came first, so that he alone finds the pair; then he walks past her.
  for (Object* walker : {&nurse, doctor}) {
    Object& still = walker == doctor ? nurse : *doctor;
    std::string heard;
    for (int step = 0; step <= 24; ++step) {
      // The capsules touch while their centres are less than 0.3 + 0.3 = 0.6 apart: offsets from
      // -0.5 to 0.5 make five positions, hence one E, five s and an X.
      walker->SetPosition(still.Position() + Vec3(-3 + 0.25f * static_cast<float>(step), 0, 0));
      cart.SetPosition({20, 0, static_cast<float>(step)});
      heard += Heard();
    }
    EXPECT_EQ(heard, "EsssssX") << walker->name;
  }
  cart.Parent()->SetPosition(doctor->Position() - Vec3(20, 0, 24));
  EXPECT_EQ(Heard(2), "Ess") << "a cart brought to him";
  cart.Parent()->SetPosition(Vec3(0));
  EXPECT_EQ(Heard(), "X") << "and taken away";
}

TEST_F(TriggerTest, HooksMayDestroyAndMakeColliders) {
  for (int i = 0; i < 3; ++i) AddPad(Vec3(0));
  ears->on_enter = [this](Collider& other) {
    // Each pad goes in its own enter, so neither a stay nor an exit follows; the 50 new ones, far
    // from him, add colliders while contacts are still being reported.
    other.object().Destroy();
    for (int i = 0; i < 50; ++i) AddPad({9, 0, 9});
  };
  EXPECT_EQ(Heard(3), "EEE");
}

TEST_F(TriggerTest, QueriesSeeThisMomentAndOnlyTheirLayers) {
  Collider& car = AddPad({9, 0, 0});
  car.object().layer = 4;
  Step();
  car.object().SetPosition({1, 0, 0});
  // No step has run since the car moved, and the doctor, who is in the sphere too, is kept out by
  // the layer mask.
  EXPECT_THAT(OverlapSphere(Vec3(0), 1, LayerBit(4)), testing::ElementsAre(&car));
  EXPECT_EQ(OverlapBox(Vec3(0), Vec3(1)).size(), 2u);
}

TEST_F(TriggerTest, AShapeTurnedWithinItsObjectTurnsWithIt) {
  Collider& pad = AddPad({3, 0.75f, 0});
  // Laid down towards +Z of its object, the doctor's capsule reaches 3.3 m ahead of him, and no higher than 1.05 m.
  Collider& body = *doctor->Get<Collider>();
  body.SetShape({Collider::Shape::Form::Capsule, {0, 0.75f, 1.5f}, {0, 3.6f, 0}, 0.3f, Euler(90, 0, 0)});
  // A yaw of 90 swings the capsule from +Z to +X, where its tip at 3.3 passes the pad's near face
  // at 2.5.
  doctor->SetRotation(Yaw(90));
  EXPECT_EQ(Heard(), "Es") << "facing east";
  doctor->SetRotation(kNoRotation);
  EXPECT_EQ(Heard(), "X");
  pad.object().SetPosition({0, 0.75f, 3});
  EXPECT_EQ(Heard(), "Es") << "facing north";
  pad.object().SetPosition({0, 2, 1});
  EXPECT_EQ(Heard(), "X") << "over it";
}

TEST(VolumeTest, ShapesTouchByTheirSurfacesNotTheirBounds) {
  // Turned by 45 degrees, its flat faces look along the diagonals at distance 1, while its bounds
  // reach 1.41 along the axes.
  const Volume diamond = Volume::Box(Vec3(0), Vec3(1), Yaw(45));
  const Volume lying = Volume::Capsule(Vec3(0), 0.5f, 5, Euler(90, 45, 0));
  const Vec3 diagonal = Normalized({1, 0, 1}), across = Normalized({1, 0, -1});
  struct Case {
    Volume fixed, moved;
    Vec3 touching_at;
  };
  // Each distance is the sum of both reaches along that direction: for the diamond, 1 + 0.5 with
  // the sphere, 1 + 0.707 with the small box's corner, 1 + 5 / 2 with the capsule end on and 1 +
  // 0.5 with its side.
  const Case cases[] = {
      {diamond, Volume::Sphere(Vec3(0), 0.5f), diagonal * 1.5f},
      {diamond, Volume::Box(Vec3(0), Vec3(0.5f)), diagonal * (1 + std::sqrt(0.5f))},
      {diamond, lying, diagonal * 3.5f},
      {diamond, lying, across * 1.5f},
      {lying, Volume::Capsule(Vec3(0), 0.3f, 2), across * 0.8f + diagonal * 0.1f},
      {lying, Volume::Capsule(Vec3(0), 0.3f, 2), kUp * 1.5f},
  };
  for (Case each : cases) {
    for (const float share : {0.98f, 1.02f}) {
      each.moved.center = each.touching_at * share;
      EXPECT_EQ(Overlap(each.fixed, each.moved), share < 1);
      EXPECT_EQ(Overlap(each.moved, each.fixed), share < 1);
    }
  }
}

}  // namespace
}  // namespace bedside

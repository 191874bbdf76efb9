/*
 * Assembles a stretcher for the pool: BuildStretcher makes an inactive root, hangs a body below
 * it, and stores a pointer to each part in the controller, which the helpers then read and extend.
 * The body carries the model, animator, patient's spot, beacon and handle; the root carries
 * navigation, collider and the finder components. AddHandle hangs its objects on `m_Body`, so it
 * can run only once that is set. ReserveParking builds no stretcher and only marks the same
 * footprint and handle point on a floor.
 */
#include "world/prefabs/stretcher.h"

#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "game/effects/particle_relays.h"
#include "game/emergency/porter.h"
#include "game/emergency/stretcher.h"
#include "game/emergency/stretcher_triggers.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/player/mover.h"
#include "world/building/scenery.h"
#include "world/floor/floor.h"
#include "world/prefabs/parts.h"

namespace bedside {
namespace {

using Stretcher = MedicalStretcherController;

constexpr float kMattressTop = 0.66f;
// On the -Z side. The doctor's place, the pick-up pad and the parking spot all use this point, so
// a way tested to a parking place ends where the real handle will be.
constexpr Vec2 kHandle{0, -Stretcher::kHandleReach};

// Agent and obstacle both start disabled, so a new stretcher neither steers nor blocks until other
// code enables one of them.
void AddWheels(Stretcher& stretcher) {
  // Slower than a person turns, so that the pusher swings round behind it and is not flung.
  constexpr float kDoctorsTurnRate = 8, kPortersTurnDegrees = 300;
  Object& root = stretcher.object();
  stretcher.m_NavMeshAgent = &root.Add<NavAgent>();
  stretcher.m_NavMeshAgent->angular_speed = kPortersTurnDegrees;
  stretcher.m_NavMeshAgent->radius = Stretcher::kFootprint.x / 2;
  stretcher.m_NavMeshAgent->SetEnabled(false);
  stretcher.m_NavMeshObstacle = &root.Add<NavObstacle>(Stretcher::kFootprint);
  stretcher.m_NavMeshObstacle->SetEnabled(false);
  stretcher.m_Mover = &root.Add<Mover>();
  stretcher.m_Mover->m_NavMeshAgent = stretcher.m_NavMeshAgent;
  stretcher.m_Mover->m_RotateSpeed = kDoctorsTurnRate;
}

void AddHandle(Stretcher& stretcher) {
  constexpr Vec2 kPad{1.3f, 1}, kReach{1.6f, 1.3f};
  // Kept apart from the pick-up object, so the doctor's place stays active while the pick-up is
  // hidden.
  stretcher.m_DoctorPosition = &stretcher.m_Body->AddChild("Handle", OnMap(kHandle));
  Object& pickUp = stretcher.m_Body->AddChild("Pick-up", OnMap(kHandle));
  // The trigger and the pad are both children of this object, so one switch shows or hides them
  // together.
  pickUp.SetActive(false);
  AddTrigger(pickUp, tags::kStretcherHandle, kReach);
  AddPad(pickUp, {0, 0}, kPad, "push_mark");
  stretcher.m_PickUpSprite = &pickUp;
}

/// Head first, so that the patient lies the right way up on the screen in a slot that faces the camera.
AiPatientActivitie& AddMattress(Object& body) {
  auto& spot = body.AddChild("Patient's spot").Add<AiPatientActivitie>();
  spot.m_InteractiveObjectName = ActivitiesObjectEnum::Medical_Strechter;
  spot.m_OwnAnimations = FindOverrides("spot_stretcher");
  spot.m_StartInteractivePosition = &spot.object().AddChild("Start", kUp * kMattressTop, 180);
  return spot;
}

}  // namespace

const char* StretcherModel(MedicalStretcherType type) {
  // Indexed by the enum's value, so the names must keep the order of MedicalStretcherType: value 0
  // gives "stretcher_orange". A new type needs its model added here.
  constexpr const char* kModels[] = {"stretcher_orange", "stretcher_purple", "stretcher_pink"};
  return kModels[static_cast<size_t>(type)];
}

Object& AddFlashingLight(Object& parent, std::string_view model, Vec3 at, float spread) {
  Object& light = parent.AddChild("Flashing light", at);
  light.Add<Model>(model).casts_shadow = false;
  auto& siren = light.Add<EmergencySiren>();
  // A spread of 0, as on the stretcher's beacon, puts both colours at the same point; otherwise
  // red goes to +X and blue to -X.
  siren.m_RedParticals = &AddParticles(light, "flash_red", {spread, 0.15f, 0});
  siren.m_BlueParticals = &AddParticles(light, "flash_blue", {-spread, 0.15f, 0});
  auto& animator = light.Add<Animator>("flashing_light");
  animator.On("RedParticals", [&siren] { siren.RedParticals(); });
  animator.On("BlueParticals", [&siren] { siren.BlueParticals(); });
  return light;
}

MedicalStretcherController& BuildStretcher(MedicalStretcherType type) {
  const Wiring wiring;
  Object& root = Object::Create("Stretcher");
  root.SetActive(false);
  auto& stretcher = root.Add<Stretcher>();
  stretcher.m_HealthStage.m_MedicalStretcherType = type;

  Object& body = root.AddChild("Body");
  body.Add<Model>(StretcherModel(type));
  stretcher.m_Body = &body;
  stretcher.m_Animator = &body.Add<Animator>("stretcher");
  stretcher.m_AiPatientActivitie = &AddMattress(body);
  stretcher.m_EmergencySiren = &AddFlashingLight(body, "stretcher_beacon", {0.36f, 1.42f, 0.88f}, 0);
  stretcher.m_EmergencySiren->SetActive(false);
  stretcher.m_EmptyBadLabelPosition = &body.AddChild("Bubble", {0, 1.7f, 0.6f});
  AddWheels(stretcher);
  AddHandle(stretcher);

  // One metre high and centred half a metre up, so the box stands on the floor instead of sinking
  // into it.
  root.Add<Collider>(Collider::Box(OnMap(Stretcher::kFootprint, 1), kUp / 2.f), Collider::Kind::Mover);
  root.Add<FindDiagnozeZone>(stretcher);
  // Reads the bubble's position from the controller, so "Bubble" has to be made before this.
  root.Add<FindEmptyBad>(stretcher).m_LabelPosition = stretcher.m_EmptyBadLabelPosition;
  root.Add<AiPatientReceiverPickUp>(stretcher);
  return stretcher;
}

void ReserveParking(Floor& floor, const Fixture& fixture, Object& place) {
  Object& parked = place.AddChild("Parked stretcher");
  parked.SetActive(false);
  Floor::Block(parked, Stretcher::kFootprint);
  floor.AddSpot(fixture, place, "Handle", kHandle);
}

}  // namespace bedside

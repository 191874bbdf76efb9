/// The rehabilitation room: its manager, the cast-removal beds and the three kinds of training station. Its chairs are
/// fixtures of their own.
#include "game/rooms/rehabilitation.h"

#include <fmt/format.h>

#include "engine/animation/animation_library.h"
#include "engine/animation/animator.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/foundation/medicine_type.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/rooms/money_pile.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/room_arrivals.h"

namespace bedside {

namespace {

using Kind = ActivitiesObjectEnum;
using Manager = GypsumRebilitationManager;

// A cast-removal bed stands like a ward bed, its head at -Z; the patient gets in from -X, and is served from +X.
constexpr Vec2 kBedSize{1.1f, 2.1f};
constexpr Vec2 kBedAisle{1.4f, 0.35f};
constexpr Vec2 kBedPad{1.3f, 1.5f};
constexpr float kFacingBed = 270;
constexpr Vec3 kCastAt{0, 0.7f, 0.45f};

// A training station faces +Z: its patient starts on the Z axis, and its trainer works from +X.
constexpr Vec2 kTrainersPlace{1.4f, 0.4f};
constexpr float kFacingPatient = 270;

void BuildRehabRoom(Floor& floor, Fixture& fixture) {
  auto& room = fixture.root.Add<Manager>();
  ReadArrivals(floor, fixture, room);
  room.m_Recep = &AddRecipes(floor, fixture, "cast_removal");
  floor.Later([&floor, &fixture, &room] {
    room.m_WaitingPositions = floor.LinkAll<AiPatientActivitie>(fixture["waiting_chairs"]);
    for (const ContentNode& id : fixture["beds"].Items()) {
      room.m_PacientDiagnozeZone.push_back(&floor.Link<AiPatientActivitie>(id));
      room.m_RebilitationTreatment.push_back(&floor.Link<RebilitationTreatment>(id));
    }
    for (const ContentNode& id : fixture["stations"].Items()) {
      auto& station = floor.Link<RebilitationStation>(id);
      room.m_RebilitationPositions.push_back({station.m_PatientActivitie, &station});
    }
  });
}

void BuildCastRemovalBed(Floor& floor, Fixture& fixture) {
  Object& bed = fixture.root.AddChild("Bed");
  bed.Add<Model>("cast_removal_bed");
  auto& animator = bed.Add<Animator>("cast_removal_bed");
  Floor::Block(bed, kBedSize);
  AiPatientActivitie& spot = AddBedSpot(floor, fixture, fixture.root, Kind::TherapyBed);

  auto& treatment = fixture.root.AddChild("Treatment").Add<RebilitationTreatment>();
  WireTreatment(floor, fixture, treatment, spot, {kBedAisle, kBedPad, kFacingBed, kCastAt});
  AddPadIcon(*treatment.m_RugPlane, ModelNameOf(MedicineType::Scissors));
  treatment.m_CostumerTips = &AddMoneyPile(floor, fixture, fixture.root, {-1.25f, 1.6f});
  treatment.m_BedAnimator = &animator;
  Object& halves = bed.AddChild("Cut cast", {0, 0.62f, 0.55f});
  halves.Add<Model>("cast_halves");
  halves.SetActive(false);
  const MedicineType cutter = fixture["cutter"] ? ReadMedicineType(fixture["cutter"]) : MedicineType::Scissors;
  treatment.m_MedicineAnimationList.push_back({cutter, &halves, "Cut"});
  animator.On("Snip", [&bed] { The::Sounds->cleaningBed.Play3D(bed.Position()); });

  auto& start = spot.object().Add<ActivateRecept>();
  start.m_Treatments = {&treatment};
}

/// What every training station has: its equipment, the patient's spot before it, the trainer's pad beside it, its
/// label and its pile.
template <class Station>
Station& AddTrainingStation(Floor& floor, Fixture& fixture, std::string_view model, DiagnozeType type,
                            float facing = 0) {
  Object& root = fixture.root;
  AddScenery(root, model, Vec3(0), 0);
  AiPatientActivitie& spot =
      AddPatientSpot(floor, fixture, root, Kind::RebilitationDevice, "spot_standing", {0, kSeatReach}, facing);

  Object& place = floor.AddSpot(fixture, root, "Station", kTrainersPlace, kFacingPatient);
  auto& station = place.Add<Station>();
  station.m_PatientActivitie = &spot;
  station.m_DiagnozeType = type;
  station.m_LabelEnum = LabelKind("RebilitiationSportLabel");
  station.m_RugPlane = &AddPad(root, kTrainersPlace, kPadSize, "rehab_whistle");
  station.m_Collider = &AddStationTrigger(place, *station.m_RugPlane);
  station.m_Collider->SetEnabled(false);
  station.m_DiagnozeRug = station.m_RugPlane->object().Parent();
  station.m_DiagnozeRug->SetActive(false);
  station.m_AiMovingPosition = &place;
  station.m_LabelPosition = station.m_LabelAIPosition = &root.AddChild("Label", {0, 2.4f, 0});
  station.m_ClientPay = &AddMoneyPile(floor, fixture, root, {-1.3f, 0.4f});
  station.m_HealhParticalSystem = &AddParticles(spot.object(), "sweat", {0, 1.5f, kSeatReach});
  station.m_MaxServiceTime = fixture["service"].Or(station.m_MaxServiceTime);
  return station;
}

void BuildArmTrainer(Floor& floor, Fixture& fixture) {
  auto& station = AddTrainingStation<ArmRebilitation>(floor, fixture, "weight_bench", DiagnozeType::RehabilitationPump);
  Floor::Block(fixture.root, {1.2f, 0.9f}, {0, -0.2f});
  station.m_ArmRebilitationAnim = FindOverrides("exercise_curls");
  Object& dumbbell = fixture.root.AddChild("Dumbbell");
  dumbbell.Add<Model>("dumbbell");
  station.m_DumbbellAnimator = &dumbbell.Add<Animator>("dumbbell");
}

void BuildLegTrainer(Floor& floor, Fixture& fixture) {
  constexpr float kWalkLength = 1.8f;
  // The patient faces into the bars, which run on towards -Z; the rails and the far end keep others out.
  auto& station = AddTrainingStation<LegRebilitation>(floor, fixture, "walking_bars", DiagnozeType::RehablititationWalk,
                                                      Floor::kSouth);
  for (const float side : {-0.42f, 0.42f}) Floor::Block(fixture.root, {0.12f, 2.1f}, {side, -0.55f});
  Floor::Block(fixture.root, {0.9f, 0.4f}, {0, -1.6f});
  station.m_LegRebilitationAnim = FindOverrides("exercise_walk");
  // The belt carries the patient from its start point.
  Object& start = station.m_PatientActivitie->ReturnInteractivePosition();
  station.m_AiPatientHoldForAnim = &fixture.root.AddChild("Belt", start.LocalPosition());
  station.m_MovingDestination = &fixture.root.AddChild("Far end", start.LocalPosition() - Vec3(0, 0, kWalkLength));
}

void BuildYogaMat(Floor& floor, Fixture& fixture) {
  const std::string model = fixture["model"].Or(std::string("yoga_mat"));
  if (!HasModel(model)) fixture["model"].Fail("there is no model \"" + model + "\"");
  auto& station = AddTrainingStation<YogaRebilitation>(floor, fixture, model, DiagnozeType::RehabilitationYoga);
  // The patient steps onto the mat by its clip; the ball and the rolled mat beyond it keep others off.
  Floor::Block(fixture.root, {1.9f, 0.5f}, {0, -0.75f});
  station.m_NotEmergencyPatient = fixture["not_emergency"].Or(false);
  for (const char* pose : {"exercise_stretch", "exercise_reach", "exercise_squat"}) {
    station.m_ArmRebilitationAnim.push_back(FindOverrides(pose));
  }
}

/// What a patient plays to end its exercise.
const Clip* Ending(const OverrideSet* set) { return set ? set->StandIn(FindClip("stand_up")) : nullptr; }

/// The clip that ends an exercise must raise the event that sends the patient on.
bool EndsWithItsEvent(const OverrideSet* set) {
  const Clip* ending = Ending(set);
  return ending && ending->EventTime("StartAnotherActivitieAnimationEvent").has_value();
}

void CheckRoom(Floor& floor, const Fixture& fixture, const Manager& room) {
  const auto require = [&](bool holds, const std::string& rule) { floor.Require(holds, fixture.node, rule); };
  require(!room.m_WaitingPositions.empty(), "a rehabilitation room needs a waiting chair");
  require(!room.m_PacientDiagnozeZone.empty(), "a rehabilitation room needs a cast-removal bed");
  require(!room.m_RebilitationPositions.empty(), "a rehabilitation room needs a training station");
  require(fixture["entrance"] || std::ranges::count(floor.Fixtures(), "elevator", &Fixture::prefab),
          "a rehabilitation room without an entrance of its own takes its patients from the elevator");
  for (const auto& position : room.m_RebilitationPositions) {
    const RebilitationStation& station = *position.m_Station;
    require(station.m_ClientPay, "a training station pays onto its pile");
    const OverrideSet* clips = nullptr;
    if (const auto* arm = dynamic_cast<const ArmRebilitation*>(&station)) clips = arm->m_ArmRebilitationAnim;
    if (const auto* leg = dynamic_cast<const LegRebilitation*>(&station)) {
      clips = leg->m_LegRebilitationAnim;
      // It steps off while still carried, and must not be back on its feet before the belt has stopped.
      const Clip* ending = Ending(clips);
      require(ending && ending->length >= 2, "the walking bars' stepping-off clip lasts at least 2 s");
    }
    if (const auto* yoga = dynamic_cast<const YogaRebilitation*>(&station)) {
      require(
          !yoga->m_ArmRebilitationAnim.empty() && std::ranges::all_of(yoga->m_ArmRebilitationAnim, EndsWithItsEvent),
          "every yoga pose ends with StartAnotherActivitieAnimationEvent");
      continue;
    }
    require(EndsWithItsEvent(clips),
            fmt::format("the exercise of {} ends with StartAnotherActivitieAnimationEvent", station.object().Path()));
  }
}

void RegisterRehabilitation(Catalog& catalog) {
  catalog.prefabs["rehab_room"] = {
      {"waiting_chairs", "beds", "stations", "diseases", "entrance", "interval", "recipes"}, BuildRehabRoom};
  catalog.prefabs["cast_removal_bed"] = {{"cutter"}, BuildCastRemovalBed};
  catalog.prefabs["arm_trainer"] = {{"service"}, BuildArmTrainer};
  catalog.prefabs["leg_trainer"] = {{"service"}, BuildLegTrainer};
  catalog.prefabs["yoga_mat"] = {{"service", "model", "not_emergency"}, BuildYogaMat};
  catalog.rules.push_back([](Floor& floor) {
    for (const Fixture& fixture : floor.Fixtures()) {
      if (const auto* room = fixture.root.Get<Manager>()) CheckRoom(floor, fixture, *room);
    }
  });
}

}  // namespace

const CatalogFamily kFamily("rehabilitation", RegisterRehabilitation);

}  // namespace bedside

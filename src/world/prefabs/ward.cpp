/*
 * Builds a bed with its treatment, monitor, cleaning spot and, for beds that take stretchers, a
 * marker for the free state. BuildBed is the shared assembly: the caller picks the activity kind
 * and supplies the function that adds the treatment, so other prefabs can reuse it. Clip events on
 * the bed's animator drive the prescription, the sounds and the sparkle, and a content rule checks
 * that ward beds raise the prescription event at all.
 */
#include "world/prefabs/ward.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/foundation/tags.h"
#include "game/items/rug_plane.h"
#include "game/patients/activity_spot.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/bed_treatment.h"
#include "game/rooms/bedside_devices.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/empty_bed.h"
#include "world/building/scenery.h"
#include "world/floor/catalog.h"
#include "world/floor/floor.h"
#include "world/prefabs/care_parts.h"
#include "world/prefabs/parts.h"

namespace bedside {

namespace {

// All three pads lie in the aisle at the bed's long side; only one of them shows at a time.
constexpr Vec2 kAisle{-1.4f, 0.35f};
constexpr Vec2 kAislePad{1.4f, 1.7f};
constexpr float kFacingBed = 100;
// Named once because AddBedEvents listens for it and CheckBeds demands it of the clip.
constexpr const char* kPrescriptionEvent = "ActivatePacientRecept";

LifeMonitor& AddMonitor(Object& root) {
  Object& object = root.AddChild("Monitor", {0.85f, 0, -0.85f}, -15);
  object.Add<Model>("life_monitor");
  Floor::Block(object, {0.4f, 0.3f});
  auto& monitor = object.Add<LifeMonitor>();
  monitor.m_Animator = &object.Add<Animator>("life_monitor");
  auto& lamp = object.Add<LifeMonitorLamp>();
  lamp.m_ParticalSystem = &AddParticles(object, "lamp_blink", {0, 1.2f, 0});
  // The monitor's clip sets the rhythm of the lamp, which has no timer here.
  monitor.m_Animator->On("ActivatePartical", [&lamp] { lamp.ActivatePartical(); });
  return monitor;
}

// Needs `spot.m_Animator` to be set already, since the marker copies that pointer. The bed also
// joins the floor manager's list of empty beds here, so beds are listed in the order in which they
// are built.
EmptyBed& AddFreeMarker(Floor& floor, Fixture& fixture, AiPatientActivitie& spot, Treatment& treatment,
                        std::string_view recipes) {
  Object& object = fixture.root.AddChild("Free", OnMap(kAisle));
  ReachTowardsCamera(AddTrigger(object, tags::kEmptyBed, kAislePad));
  auto& bed = object.Add<EmptyBed>();
  bed.m_AiPatientActivitie = &spot;
  bed.m_Recept = &AddRecipes(floor, fixture, recipes);
  bed.m_AiMovePosition = &floor.AddSpot(fixture, object, "Stretcher", {0, 0}, 180);
  bed.m_Animator = spot.m_Animator;
  bed.m_RugPlane = &AddPad(object, {0, 0}, kAislePad);
  // The marker knows nothing of the treatment; this callback is the link that starts it once a
  // patient is in place.
  bed.m_ActivatePatientTreatment.Add([&treatment] { treatment.ActivatePacientTreatment(); });
  floor.The<PatientBedManager>().m_EmptyBedList.push_back(&bed);
  return bed;
}

CleaningBed& AddCleaningSpot(Floor& floor, Fixture& fixture, Animator& animator) {
  Object& object = fixture.root.AddChild("Dirty", OnMap(kAisle));
  // Starts hidden, and trigger, pad and stink are children of this object, so activating it brings
  // up all three together.
  object.SetActive(false);
  ReachTowardsCamera(AddTrigger(object, tags::kDirtyBed, kAislePad));
  AddPad(object, {0, 0}, kAislePad, "broom");
  // The negated offset cancels the parent's: Dirty stands at (-1.4, 0.35) and the emitter at (1.4,
  // -0.35) from it, which puts the stink over the middle of the bed and not over the aisle.
  AddParticles(object, "stink", OnMap(-kAisle, 0.8f)).play_on_enable = true;
  auto& cleaning = object.Add<CleaningBed>();
  cleaning.m_Animator = &animator;
  cleaning.m_AiMovePosition = &floor.AddSpot(fixture, object, "Cleaner", {0.2f, 0}, kFacingBed);
  // Label and dust hang on the fixture's root, so they can still show when the dirty marker is
  // switched off.
  cleaning.m_LabelPosition = &fixture.root.AddChild("Label", {0, 2.1f, -0.5f});
  cleaning.m_DustParticals = &AddParticles(fixture.root, "dust", {0, 0.6f, 0.1f});
  return cleaning;
}

}  // namespace

// The relay sits on the same object as the model and passes the prescription event on to the
// listed treatments. It needs the cleaning spot and the treatment to exist, so it comes last in
// BuildBed.
void AddBedEvents(Object& bed, Animator& animator, CleaningBed& cleaning, Treatment& treatment) {
  auto& relay = bed.Add<BedAnimationEvents>();
  relay.m_CleaningBed = &cleaning;
  relay.m_Treatments = {&treatment};
  animator.On(kPrescriptionEvent, [&relay] { relay.ActivatePacientRecept(); });
  animator.On("Rustle", [&bed] { The::Sounds->cleaningBed.Play3D(bed.Position()); });
  animator.On("Sparkle", [shine = &AddParticles(bed, "sparkle", {0, 0.7f, 0})] { shine->Play(); });
}

WardBedParts BuildBed(Floor& floor, Fixture& fixture, ActivitiesObjectEnum kind,
                      const std::function<Treatment&(Object&)>& treat, bool forStretchers,
                      std::string_view defaultModel, std::string_view recipes) {
  Object& bed = fixture.root.AddChild("Bed");
  const std::string model = fixture["model"].Or(std::string(defaultModel));
  // A wrong name in the content is reported at its own node, before the model is added.
  if (!HasModel(model)) fixture["model"].Fail("there is no model \"" + model + "\"");
  bed.Add<Model>(model);
  auto& animator = bed.Add<Animator>("ward_bed");
  Floor::Block(bed, {1.1f, 2.1f});

  AiPatientActivitie& spot = AddBedSpot(floor, fixture, fixture.root, kind);
  // Set before AddFreeMarker runs, which reads it.
  spot.m_Animator = &animator;
  // The caller's function decides the class of the treatment; from here on only the Treatment base
  // is used.
  Treatment& treatment = treat(fixture.root.AddChild("Treatment"));
  WireTreatment(floor, fixture, treatment, spot, {kAisle, kAislePad, kFacingBed, {0, 1, 0}});
  treatment.m_CostumerTips = &AddMoneyPile(floor, fixture, fixture.root, {0, 1.95f});
  treatment.m_LifeMonitor = &AddMonitor(fixture.root);
  CleaningBed& cleaning = AddCleaningSpot(floor, fixture, animator);
  // Beds that take no stretchers skip this, and `m_EmptyBed` keeps its default, which is also what
  // the returned parts then carry.
  if (forStretchers) cleaning.m_EmptyBed = &AddFreeMarker(floor, fixture, spot, treatment, recipes);
  cleaning.m_PatientTreatment = &treatment;

  AddBedEvents(bed, animator, cleaning, treatment);
  return {spot, treatment, cleaning, cleaning.m_EmptyBed};
}

namespace {

void BuildWardBed(Floor& floor, Fixture& fixture) {
  const WardBedParts bed = BuildBed(floor, fixture, ActivitiesObjectEnum::Patient_Room_,
                                    [](Object& object) -> Treatment& { return object.Add<PacientTreatment>(); });
  // The cast holds because the function above added a PacientTreatment. The link is made here
  // since the cleaning spot did not exist yet when that function ran.
  static_cast<PacientTreatment&>(bed.treatment).m_CleaningBed = &bed.cleaning;
}

void CheckBeds(Floor& floor) {
  for (const Fixture& fixture : floor.Fixtures()) {
    const EmptyBed* bed = fixture.root.GetInChildren<EmptyBed>();
    // Beds without a free marker, and beds of another activity kind, are exempt from the rule.
    if (!bed || bed->m_AiPatientActivitie->m_InteractiveObjectName != ActivitiesObjectEnum::Patient_Room_) continue;
    // A separate animator on the same graph plays the clip, so the check leaves the bed's own
    // animator in its state.
    Animator probe(&bed->m_Animator->graph());
    probe.Play("start");
    floor.Require(probe.CurrentClip().EventTime(kPrescriptionEvent).has_value(), fixture.node,
                  fmt::format("a ward bed's start clip must raise {}", kPrescriptionEvent));
  }
}

void RegisterWard(Catalog& catalog) {
  catalog.prefabs["ward_bed"] = {{"recipes", "model"}, BuildWardBed};
  // The rule is registered beside the prefab, so a ward bed whose clip lacks the event is reported
  // as a content error and does not just leave the patient without a prescription.
  catalog.rules.push_back(CheckBeds);
}

}  // namespace

// Registration happens through this object's constructor during static initialisation.
const CatalogFamily kFamily("ward", RegisterWard);

}  // namespace bedside

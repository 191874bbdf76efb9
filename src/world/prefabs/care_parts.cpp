/*
 * Supplies the pieces that care rooms, cafe seats and wards are put together from: walking
 * characters, blocking furniture, money piles, patient spots, treatments and recipe tables. A
 * builder first makes a spot with AddSeat or AddBedSpot, then passes it to WireTreatment, which
 * ties it to a pad, a trigger and a place for medicines. AddRecipes fills the fixture's table from
 * a recipe file that is loaded once and shared by all callers. Several results start inactive and
 * wait for game code to switch them on.
 */
#include "world/prefabs/care_parts.h"

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/content_path.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "engine/navigation/nav_agent.h"
#include "game/foundation/tags.h"
#include "game/patients/activity_spot.h"
#include "game/patients/ai_mover.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/bed_treatment.h"
#include "game/rooms/money_pile.h"
#include "world/building/scenery.h"
#include "world/floor/floor.h"
#include "world/prefabs/parts.h"
#include "world/prefabs/patients.h"

namespace bedside {

// Model, mover, animator and agent share one object, so the mover's pointers to its neighbours
// stay good as long as it lives.
AiMover& AddWalker(Object& character, std::string_view model, std::string_view animator) {
  character.Add<Model>(model);
  auto& mover = character.Add<AiMover>();
  mover.m_Animator = &character.Add<Animator>(animator);
  mover.m_NavMeshAgent = &character.Add<NavAgent>();
  return mover;
}

Model& AddFurniture(Object& parent, std::string_view model, Vec2 footprint, Vec2 at, float yaw) {
  Model& furniture = AddScenery(parent, model, OnMap(at), yaw);
  // The footprint is blocked on the furniture's own object, which was placed with `at` and `yaw`,
  // and not on the parent.
  Floor::Block(furniture.object(), footprint);
  return furniture;
}

ClientPayMoney& AddMoneyPile(Floor& floor, const Fixture& fixture, Object& parent, Vec2 at, int rows) {
  constexpr Vec2 kPitch{0.55f, 0.32f};
  constexpr float kRestingHeight = 0.06f;
  constexpr int kLayers = 8;  // Any higher and it hides what stands behind it.
  constexpr int kLimit = 10000;
  // Counted before the new pile is added, so the first under a parent is saved under its plain
  // path and the second gets " 2". The order of creation decides the key: swapping two piles in a
  // builder swaps their saved money.
  const auto piles = std::ranges::count(parent.Children(), std::string("Money pile"), &Object::name);
  Object& object = floor.AddSpot(fixture, parent, "Money pile", at);
  floor.MakeSaved(object, object.Path() + (piles > 0 ? fmt::format(" {}", piles + 1) : ""));
  auto& pile = object.Add<ClientPayMoney>();
  pile.m_MoneyHigh = kLayers;
  pile.m_MoneyLimit = kLimit;
  pile.m_MoneySpawnPosition = &object.AddChild("Payer", kUp);
  for (int row = 0; row < rows; ++row) {
    for (const float side : {-0.5f, 0.5f}) {
      // Two columns per row, centred on the pile. One row gives x = -0.275 and 0.275 at z = 0; two
      // rows lie at z = -0.16 and 0.16. Zero rows leave the pile without columns.
      const Vec2 foot = kPitch * Vec2(side, static_cast<float>(row) - static_cast<float>(rows - 1) / 2);
      pile.m_MoneyMovePositions.push_back(&object.AddChild("Column", OnMap(foot, kRestingHeight)));
    }
  }
  return pile;
}

AiPatientActivitie& AddPatientSpot(Floor& floor, const Fixture& fixture, Object& parent, ActivitiesObjectEnum kind,
                                   std::string_view animations, Vec2 start, float yaw) {
  auto& spot = parent.AddChild("Patient's spot").Add<AiPatientActivitie>();
  spot.m_InteractiveObjectName = kind;
  spot.m_OwnAnimations = FindOverrides(animations);
  // The start is a child of the spot, so `start` and `yaw` are relative to it, and the spot itself
  // stays at the parent's origin.
  spot.m_StartInteractivePosition = &floor.AddSpot(fixture, spot.object(), "Start", start, yaw);
  return spot;
}

AiPatientActivitie& AddSeat(Floor& floor, const Fixture& fixture, Object& parent, std::string_view model,
                            ActivitiesObjectEnum kind, std::string_view animations) {
  constexpr Vec2 kChairSize{0.6f, 0.6f};
  Model& chair = AddFurniture(parent, model, kChairSize);
  // The patient steps up in front of the chair, on the +Z side, at the distance kSeatReach.
  AiPatientActivitie& spot = AddPatientSpot(floor, fixture, parent, kind, animations, {0, kSeatReach});
  spot.m_Furniture = &chair.object();
  return spot;
}

AiPatientActivitie& AddBedSpot(Floor& floor, const Fixture& fixture, Object& parent, ActivitiesObjectEnum kind) {
  AiPatientActivitie& spot = AddPatientSpot(floor, fixture, parent, kind, "spot_bed", {-kBedReach, 0}, 270);
  spot.m_ReceptSpotLabel = &spot.object().AddChild("Bubble", {0, 1.55f, -0.8f});
  ParticleEmitter& fever = AddParticles(spot.object(), "fever", {0, 1.3f, -0.6f});
  // Playing on enable and starting inactive belong together: switching the object on is enough to
  // start the fever.
  fever.play_on_enable = true;
  fever.object().SetActive(false);
  spot.m_HardPacientParticals = &fever.object();
  return spot;
}

void WireTreatment(Floor& floor, const Fixture& fixture, Treatment& treatment, AiPatientActivitie& spot,
                   const TreatmentLayout& layout) {
  Object& object = treatment.object();
  // Inactive until its patient's order begins; the trigger, the pad and the carrier's place are
  // children or parts of this object and go on and off with it.
  object.SetActive(false);
  object.SetLocalPosition(OnMap(layout.pad));
  object.Add<NurseTreatment>();
  ReachTowardsCamera(AddTrigger(object, tags::kTreatment, layout.padSize));
  treatment.m_AiPatientActivitie = &spot;
  treatment.m_RugPlane = &AddPad(object, {0, 0}, layout.padSize);
  treatment.m_AiMovingPosition = &floor.AddSpot(fixture, object, "Carrier", {0, 0}, layout.carrierYaw);
  // The chest hangs from the treatment's parent, so the treatment must have one. It is placed in
  // the parent's space, not the pad's, and its particles do not depend on the treatment being
  // active.
  Object& chest = object.Parent()->AddChild("Chest", layout.chest);
  treatment.m_MedicineMovingPosition = &chest;
  treatment.m_ParticalSystemHealh = &AddParticles(chest, "sparkle");
  treatment.m_ParticalSystemLastHealh = &AddParticles(chest, "heal");
}

PacientTreatment& AddPacientTreatment(Floor& floor, const Fixture& fixture, AiPatientActivitie& spot,
                                      const TreatmentLayout& layout) {
  auto& treatment = fixture.root.AddChild("Treatment").Add<PacientTreatment>();
  WireTreatment(floor, fixture, treatment, spot, layout);
  return treatment;
}

namespace {

const ContentNode& RecipeTables() {
  // Read on the first call and kept until the program ends, so references into the tables stay
  // valid.
  static const ContentNode tables = ContentNode::Load(ContentPath("tables/recipes.yaml"));
  return tables;
}

}  // namespace

// Counts kinds, not amounts, over all tables: a recipe needing two of one medicine and one of
// another counts as 2. Without recipes the result is 0.
size_t MostMedicinesInARecipe() {
  size_t most = 0;
  for (const ContentNode& table : RecipeTables().Members()) {
    for (const ContentNode& row : table.Items()) most = std::max(most, row["needs"].Members().size());
  }
  return most;
}

Recept& AddRecipes(Floor& floor, const Fixture& fixture, std::string_view fallback) {
  const ContentNode& tables = RecipeTables();
  const std::string name = fixture["recipes"].Or(std::string(fallback));
  // A misspelt name and an empty table end the same way, with an error at the fixture.
  if (tables[name].Items().empty()) fixture.node.Fail("there are no recipes called \"" + name + "\"");

  auto& table = fixture.root.Add<Recept>();
  table.m_UseWeights = true;
  for (const ContentNode& row : tables[name].Items()) {
    row.CheckKeys({"needs", "weight", "hard"});
    // The reference holds for this row only; the next emplace_back may move the recipes.
    PacientTreatmentRecept& recipe = table.m_PacientTreatmentRecept.emplace_back();
    recipe.m_DeseasesType = row["hard"].Or(false) ? DeseasesType::Hard : DeseasesType::Simple;
    recipe.m_ReceptWieght = row["weight"].Or(1);
    // The key names the medicine and the value is the amount. Each medicine must also be an item
    // the floor can supply and have a price.
    for (const ContentNode& line : row["needs"].Members()) {
      const MedicineType medicine = MedicineOfKey(line);
      recipe.m_Medicine.push_back({medicine, line.As<int>()});
      RequireItem(floor, fixture, medicine);
      floor.Require(HasPrice(medicine), line, "every medicine of a recipe needs a price in patients.yaml");
    }
  }
  return table;
}

}  // namespace bedside

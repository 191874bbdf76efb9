/// The pieces of patients' rooms and of walking characters. Positions are (x, z) in the parent's space.
#pragma once

#include <string_view>

#include "engine/core/object.h"
#include "game/patients/patient_kinds.h"

namespace bedside {

class AiMover;
class AiPatientActivitie;
class ClientPayMoney;
class Floor;
class Model;
class PacientTreatment;
class Recept;
class Treatment;
struct Fixture;

/// From a seat's middle to the point in front of it where a patient turns round to sit down; the clips fit these.
inline constexpr float kSeatReach = 0.65f;
inline constexpr float kBedReach = 0.95f;

/// Gives the object a model, an animator, an agent and the mover that drives them.
AiMover& AddWalker(Object& character, std::string_view model, std::string_view animator = "worker");
/// A model that stands still on a new child, and keeps walkers out of `footprint`.
Model& AddFurniture(Object& parent, std::string_view model, Vec2 footprint, Vec2 at = {0, 0}, float yaw = 0);
/// A pile two bills wide (1.1 m) and `rows` deep (0.32 m each).
ClientPayMoney& AddMoneyPile(Floor& floor, const Fixture& fixture, Object& parent, Vec2 at, int rows = 2);
/// A patient's spot on a new child, with its start point at `start`. `animations` names its override set.
AiPatientActivitie& AddPatientSpot(Floor& floor, const Fixture& fixture, Object& parent, ActivitiesObjectEnum kind,
                                   std::string_view animations, Vec2 start, float yaw = 0);
/// A chair at the parent's origin with its spot.
AiPatientActivitie& AddSeat(Floor& floor, const Fixture& fixture, Object& parent, std::string_view model,
                            ActivitiesObjectEnum kind, std::string_view animations = "spot_chair");
/// The spot of a bed that stands at the parent's origin with its head at -Z. The patient gets in from -X.
AiPatientActivitie& AddBedSpot(Floor& floor, const Fixture& fixture, Object& parent, ActivitiesObjectEnum kind);

struct TreatmentLayout {
  Vec2 pad;
  Vec2 padSize;
  float carrierYaw;  ///< How a nurse on the pad faces.
  Vec3 chest;        ///< Of the patient: where the items fly.
};
/// Gives a treatment, which is on a child of its own, its pad, trigger, points and effects, and switches it off.
void WireTreatment(Floor& floor, const Fixture& fixture, Treatment& treatment, AiPatientActivitie& spot,
                   const TreatmentLayout& layout);
PacientTreatment& AddPacientTreatment(Floor& floor, const Fixture& fixture, AiPatientActivitie& spot,
                                      const TreatmentLayout& layout);
/// The table of content/tables/recipes.yaml that the fixture's `recipes` names, or else `fallback`.
Recept& AddRecipes(Floor& floor, const Fixture& fixture, std::string_view fallback);
/// The most medicines that any recipe of any table names: as many rows as a patient's bubble can need.
size_t MostMedicinesInARecipe();

}  // namespace bedside

/// The ward's bed, with its monitor, its treatment, its cleaning and its pile.
#pragma once

#include <functional>
#include <string_view>

#include "game/patients/patient_kinds.h"

namespace bedside {

class AiPatientActivitie;
class Animator;
class CleaningBed;
class EmptyBed;
class Floor;
class Object;
class Treatment;
struct Fixture;

struct WardBedParts {
  AiPatientActivitie& spot;
  Treatment& treatment;
  CleaningBed& cleaning;
  EmptyBed* bed;  ///< Null for a bed that takes no stretchers.
};
/// A bed for patients from a stretcher, with its spot of that kind, its monitor, pile, cleaning and free marker, and
/// the treatment that `treat` adds to the child that it is given, wired to its pad. The fixture may name its `model`
/// and `recipes`, or else has `model` and `recipes`. Without `forStretchers` it has no free marker, and only a room
/// sends patients to it.
WardBedParts BuildBed(Floor& floor, Fixture& fixture, ActivitiesObjectEnum kind,
                      const std::function<Treatment&(Object&)>& treat, bool forStretchers = true,
                      std::string_view model = "ward_bed", std::string_view recipes = "ward");

/// The bed's clip events: the prescription that its cleaning makes ready, the rustle of the sheets and the sparkle.
void AddBedEvents(Object& bed, Animator& animator, CleaningBed& cleaning, Treatment& treatment);

}  // namespace bedside

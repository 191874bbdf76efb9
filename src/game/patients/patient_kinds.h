/// The kinds of disease and spot that patients and rooms share.
#pragma once

#include <optional>
#include <utility>

#include "game/foundation/medicine_type.h"

namespace bedside {

enum class DeseasesType { Simple, Hard };

enum class ActivitiesObjectEnum {
  Patient_Room_,
  Spec_Doctor_Room,
  Waiting_At_Patient_Room_Chair,
  Waiting_At_Spec_Doctor_Room_Chair,
  Medical_Strechter,
  DoctorDiagnozeZone,
  DiagnozeDoctorChair,
  Toilet,
  XrayDiagnoze,
  OperationBed,
  RebilitationDevice,
  AfterLegOperationBed,
  TherapyBed,
  MusicTherapyBed,
  ArtTherapyBed,
  PsychoBrainScanner,
  CoffeShopActivitie,
  SleepingPatientBed,
  BornChildBed,
  WomenWaitingChild,
  EateryActivitie,
  WomenPatientRoomActivitie,
  ChildDentistActivitie,
  ToiletParentActivitie,
  UltraSoundActivitie,
  ChildTherapyActivitie,
};

/// What a patient does at a spot of one kind, beyond walking there, playing the spot's clips and getting up, and how
/// the reception and the beds treat the kind.
struct SpotDescriptor {
  /// A patient who gets up walks on to a spot of this kind; one sent to any other kind goes home.
  bool goesOn = false;
  /// From lying down until the bubble moves to the spot's mark and the disease props go; 0 where nobody lies down.
  float settleSeconds = 0;
  /// Once settled, a patient who still needs this lights the spot's particles.
  std::optional<MedicineType> feverWith{};
  /// The patient only stands idle there, for the spot's own routine to move: no clip and no activity of its own.
  bool idleOnly = false;
  /// The patient hangs under the spot's start point, and so moves with it.
  bool carried = false;
  /// The patient stays for the spot's own time; a child's parent takes the spot beside it first.
  bool timed = false;
  /// The spot's clips are used only where the spot has some of its own; otherwise the patient keeps its own.
  bool ownClipsOnly = false;
  /// A seat of the lobby, which the reception fills, rather than a spot of a room.
  bool lobbySeat = false;
  /// The reception offers a seat of this kind only while it is usable, so that nobody waits beside one to be cleaned.
  bool offeredUsableOnly = false;
  /// Beds of this kind are kept apart from the ward's: never counted among its free beds, nor promised to a patient
  /// from the office, but only to a stretcher bound for this kind.
  bool keptApart = false;
};

/// Every kind that does more than the plain visit; the others are `SpotDescriptor{}`.
inline constexpr std::pair<ActivitiesObjectEnum, SpotDescriptor> kSpotDescriptors[] = {
    {ActivitiesObjectEnum::Patient_Room_,
     {.goesOn = true,
      .settleSeconds = 2,
      .feverWith = MedicineType::Syrup,
      .lobbySeat = true,
      .offeredUsableOnly = true}},
    {ActivitiesObjectEnum::Spec_Doctor_Room, {.lobbySeat = true}},
    {ActivitiesObjectEnum::Waiting_At_Patient_Room_Chair, {.lobbySeat = true}},
    {ActivitiesObjectEnum::Waiting_At_Spec_Doctor_Room_Chair, {.lobbySeat = true}},
    {ActivitiesObjectEnum::BornChildBed, {.keptApart = true}},
    {ActivitiesObjectEnum::SleepingPatientBed, {.goesOn = true, .settleSeconds = 4}},
    {ActivitiesObjectEnum::RebilitationDevice, {.goesOn = true, .idleOnly = true}},
    {ActivitiesObjectEnum::PsychoBrainScanner, {.goesOn = true, .carried = true}},
    {ActivitiesObjectEnum::DiagnozeDoctorChair, {.goesOn = true, .ownClipsOnly = true}},
    {ActivitiesObjectEnum::Toilet, {.timed = true}},
    {ActivitiesObjectEnum::DoctorDiagnozeZone, {.goesOn = true}},
    {ActivitiesObjectEnum::XrayDiagnoze, {.goesOn = true}},
    {ActivitiesObjectEnum::TherapyBed, {.goesOn = true}},
    {ActivitiesObjectEnum::MusicTherapyBed, {.goesOn = true}},
    {ActivitiesObjectEnum::ArtTherapyBed, {.goesOn = true}},
    {ActivitiesObjectEnum::WomenWaitingChild, {.goesOn = true}},
    {ActivitiesObjectEnum::UltraSoundActivitie, {.goesOn = true}},
};

constexpr SpotDescriptor DescriptorOf(ActivitiesObjectEnum kind) {
  for (const auto& [listed, descriptor] : kSpotDescriptors) {
    if (listed == kind) return descriptor;
  }
  return {};
}

/// Whether a patient who gets up walks on to a spot of this kind. One that was sent to any other kind goes home.
constexpr bool PatientGoesOnTo(ActivitiesObjectEnum kind) { return DescriptorOf(kind).goesOn; }

}  // namespace bedside

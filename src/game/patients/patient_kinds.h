/// The kinds of disease and spot that patients and rooms share.
#pragma once

#include <initializer_list>

namespace bedside {

enum class DeseasesType { Simple, Hard };

enum class ActivitiesObjectEnum {
  Patient_Room_, Spec_Doctor_Room, Waiting_At_Patient_Room_Chair, Waiting_At_Spec_Doctor_Room_Chair, Medical_Strechter,
  DoctorDiagnozeZone, DiagnozeDoctorChair, Toilet, XrayDiagnoze, OperationBed, RebilitationDevice, AfterLegOperationBed,
  TherapyBed, MusicTherapyBed, ArtTherapyBed, PsychoBrainScanner, CoffeShopActivitie, SleepingPatientBed, BornChildBed,
  WomenWaitingChild, EateryActivitie, WomenPatientRoomActivitie, ChildDentistActivitie, ToiletParentActivitie,
  UltraSoundActivitie, ChildTherapyActivitie,
};

/// Whether a patient who gets up walks on to a spot of this kind. One that was sent to any other kind goes home.
constexpr bool PatientGoesOnTo(ActivitiesObjectEnum kind) {
  using enum ActivitiesObjectEnum;
  for (const auto onward : {Patient_Room_, DoctorDiagnozeZone, DiagnozeDoctorChair, XrayDiagnoze, RebilitationDevice,
                            TherapyBed, MusicTherapyBed, ArtTherapyBed, PsychoBrainScanner, SleepingPatientBed,
                            WomenWaitingChild, UltraSoundActivitie}) {
    if (kind == onward) return true;
  }
  return false;
}

}  // namespace bedside

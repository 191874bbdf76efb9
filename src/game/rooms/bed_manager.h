/// The floor's beds: how many are not yet promised, and which one a patient gets.
#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/patients/patient_kinds.h"

namespace bedside {

class EmptyBed;
class PatientStretcher;

class PatientBedManager : public SingletonBase<PatientBedManager> {
 public:
  std::vector<EmptyBed*> m_EmptyBedList;
  std::vector<EmptyBed*> m_ChildBornEmptyBed;
  /// Free beds that nobody has been promised.
  int m_CountEmptyBed = 0;

  void AddEmptyBed();
  /// Its first aid is done. Stretchers are promised beds in the order in which they ask.
  void AddToListMedicalStretcher(PatientStretcher& stretcher);
  void CheckFreeBadEmergency();
  /// Promises a bed, if there is one to promise.
  bool IsEmptyBadOperation();

  /// For a stretcher that was promised a bed of that kind: the southernmost free one, now reserved; or null.
  EmptyBed* ReturnEmptyBed(ActivitiesObjectEnum kind = ActivitiesObjectEnum::Patient_Room_) {
    return ReserveSouthernmost(m_EmptyBedList, kind);
  }
  EmptyBed* ReturnChildEmptyBed() {
    return ReserveSouthernmost(m_ChildBornEmptyBed, ActivitiesObjectEnum::BornChildBed);
  }
  /// For a patient who walks from the office: the first free one, now promised and reserved; or null.
  EmptyBed* ReturnEmptyBedDiagnoze();

 private:
  static EmptyBed* ReserveSouthernmost(const std::vector<EmptyBed*>& beds, ActivitiesObjectEnum kind);

  std::vector<PatientStretcher*> m_MedicalStretcherControllers;
};

}  // namespace bedside

/// The floor's beds: how many are not yet promised, and which one a patient gets.
#pragma once

#include <utility>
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
  /// Its first aid is done, and it wants a bed of that kind. Stretchers are promised beds in the order in which they
  /// ask.
  void AddToListMedicalStretcher(PatientStretcher& stretcher, ActivitiesObjectEnum bedKind);
  void CheckFreeBadEmergency();
  /// Promises a bed, if there is one to promise.
  bool IsEmptyBadOperation();

  /// Where a stretcher bound for a bed of that kind looks: the ward's beds, or those kept apart for the kind.
  const std::vector<EmptyBed*>& BedsFor(ActivitiesObjectEnum kind) const {
    return DescriptorOf(kind).keptApart ? m_ChildBornEmptyBed : m_EmptyBedList;
  }
  /// For a stretcher that was promised a bed of that kind: the southernmost free one, now reserved; or null.
  EmptyBed* ReturnEmptyBed(ActivitiesObjectEnum kind) { return ReserveSouthernmost(BedsFor(kind), kind); }
  /// For a patient who walks from the office: the first free one, now promised and reserved; or null.
  EmptyBed* ReturnEmptyBedDiagnoze();

 private:
  static EmptyBed* ReserveSouthernmost(const std::vector<EmptyBed*>& beds, ActivitiesObjectEnum kind);

  std::vector<std::pair<PatientStretcher*, ActivitiesObjectEnum>> m_MedicalStretcherControllers;
};

}  // namespace bedside

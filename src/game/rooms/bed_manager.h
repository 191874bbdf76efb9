/// The floor's beds: how many are not yet promised, and which one a patient gets.
#pragma once

#include <vector>

#include "engine/core/singleton.h"

namespace bedside {

class EmptyBed;
class MedicalStretcherController;

class PatientBedManager : public SingletonBase<PatientBedManager> {
 public:
  std::vector<EmptyBed*> m_EmptyBedList;
  std::vector<EmptyBed*> m_ChildBornEmptyBed;
  /// Free beds that nobody has been promised.
  int m_CountEmptyBed = 0;

  void AddEmptyBed();
  /// Its first aid is done. Stretchers are promised beds in the order in which they ask.
  void AddToListMedicalStretcher(MedicalStretcherController& stretcher);
  void CheckFreeBadEmergency();
  /// Promises a bed, if there is one to promise.
  bool IsEmptyBadOperation();

  /// For a stretcher that was promised a bed: the southernmost free one, now reserved; or null.
  EmptyBed* ReturnEmptyBed() { return ReserveSouthernmost(m_EmptyBedList); }
  EmptyBed* ReturnChildEmptyBed() { return ReserveSouthernmost(m_ChildBornEmptyBed); }
  /// For a patient who walks from the office: the first free one, now promised and reserved; or null.
  EmptyBed* ReturnEmptyBedDiagnoze();

 private:
  static EmptyBed* ReserveSouthernmost(const std::vector<EmptyBed*>& beds);

  std::vector<MedicalStretcherController*> m_MedicalStretcherControllers;
};

}  // namespace bedside

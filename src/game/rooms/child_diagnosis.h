/// The child diagnosis room: families come out of the elevator, a parent with a child, take two waiting chairs and
/// are called in, oldest first, to a diagnosis spot. There the child gets one item on the pad, then is examined at the
/// station, and goes on with its parent: a child who needs kid pills to a seat, any other to a bed, with the parent on
/// the chair beside it. There the child is treated, and the family pays and leaves.
#pragma once

#include <functional>
#include <vector>

#include "game/rooms/child_room_manager.h"
#include "game/rooms/timed_station.h"
#include "game/rooms/treatment.h"

namespace bedside {

class ChildDiagnoze;
class CleaningBed;
class NeedBedLabel;
class Recept;

class ChildDiagnozeManager final : public ChildRoomManager {
 public:
  /// Sends the oldest family to the spot, the child to its own beside it, as soon as there is one; `open` runs once
  /// the child has arrived and settled.
  void MoveInChildDiagnozeRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                               std::function<void()> open) {
    CallFamily(parentSpot, childSpot, std::move(open));
  }
};

/// The first half of a diagnosis spot: the child on it takes one item, and the spot's station opens.
class ChildDiagnozeTreatment final : public Treatment {
 public:
  ChildDiagnozeTreatment() : Treatment({.givesOnce = true}) { m_PatientTreatmentType = PatientTreatmentType::Music; }

  ChildDiagnozeManager* m_ChildDiagnozeManager = nullptr;
  ChildDiagnoze* m_ChildDiagnoze = nullptr;
  Recept* m_Recept = nullptr;  ///< Simple recipes of a single item.

  /// Asks the room for the next family.
  void MovePatientToDiagnoze();
  /// The family has settled: the child waits for its item.
  void ActivatePacientTreatment() override;
  /// Whoever hands the item over, it is recorded here.
  Tween GiveMedicineToPacient(Medicine& item) override;

 private:
  Routine LastHealhPacient() override;
};

/// The second half of a diagnosis spot: once examined, the child is given its prescription and goes with its parent
/// to the first free seat, or the first free clean bed, and the spot calls the next family.
class ChildDiagnoze final : public TimedStation {
 public:
  ChildDiagnoze() : TimedStation(Rule::ByClock, StaffLabel::Always) {}

  struct ChairList {
    AiPatientActivitie* m_PatientChairActivitie = nullptr;  ///< The child's.
    AiPatientActivitie* m_ParentChairActivitie = nullptr;
  };
  struct BedList {
    CleaningBed* m_CleaningBed = nullptr;  ///< Active while the bed is dirty.
    AiPatientActivitie* m_PatientBedActivitie = nullptr;
    AiPatientActivitie* m_PatientChairActivitie = nullptr;  ///< The parent's.
  };

  std::vector<ChairList> m_WaitingMedicinePositions;      ///< For children who need kid pills.
  std::vector<BedList> m_BedList;                         ///< For all others.
  Recept* m_Recept = nullptr;                             ///< Simple recipes for the seats, hard ones for the beds.
  AiPatientActivitie* m_PatientActivitie = nullptr;       ///< The parent's, at the spot.
  AiPatientActivitie* m_PatientChildActivitie = nullptr;  ///< The child's, at the spot.
  ChildDiagnozeTreatment* m_ChildDiagnozeTreatment = nullptr;
  Object* m_NeedBedLabelPosition = nullptr;

  void ActivateDiagnoze() { Open(); }
  /// Shown while a diagnosed child waits for a seat or a bed.
  const Label& NeedLabel() const { return *m_EmptyBed; }
  /// The first free bed that is bought and clean, reserved for the child; null when there is none.
  const BedList* ReturnFreeBed(AiPatientController& child);

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void CompleteService() override;
  /// Waits, under the need label, for a place, and sends the family there.
  Routine FindPlace(bool bed);

  Label* m_EmptyBed = nullptr;
  NeedBedLabel* m_EmptyBedLabel = nullptr;
};

/// A seat or a bed where a diagnosed child is treated while its parent waits beside it; healed, the child pays and
/// follows its parent out.
class ChildInChairPacientTreatment final : public Treatment {
 public:
  float m_EndActionDelayTime = 1;        ///< Real seconds from the heal until the family gets up.
  bool m_InChair = true;                 ///< A seat: the child smiles a second after the heal.
  CleaningBed* m_CleaningBed = nullptr;  ///< A bed's: dirty once the family has gone.

 private:
  Routine LastHealhPacient() override;
};

}  // namespace bedside

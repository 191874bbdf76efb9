/// The child diagnosis room: families come out of the elevator, a parent with a child, take two waiting chairs and
/// are called in, oldest first, to a diagnosis spot. There the child gets one item on the pad, then is examined at the
/// station, and goes on with its parent to a seat beside it, where it is treated and the family pays and leaves.
#pragma once

#include <functional>
#include <vector>

#include "game/rooms/room_manager.h"
#include "game/rooms/timed_station.h"
#include "game/rooms/treatment.h"

namespace bedside {

class AiChildPatientCharacterSpawner;
class ChildDiagnoze;
class Recept;

class ChildDiagnozeManager final : public RoomManager<Component> {
 public:
  ChildDiagnozeManager() : RoomManager({.party = RoomDesign::Party::ParentAndChild, .askAgainSeconds = 0}) {}

  AiChildPatientCharacterSpawner* m_AiChildCharacterSpawner = nullptr;

  /// Sends the oldest family to the spot, the child to its own beside it, as soon as there is one; `open` runs once
  /// the child has arrived and settled.
  void MoveInChildDiagnozeRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                               std::function<void()> open);

  void OnCreate() override;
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
/// to the first free seat, and the spot calls the next family.
class ChildDiagnoze final : public TimedStation {
 public:
  ChildDiagnoze() : TimedStation(Rule::ByClock) {}

  struct ChairList {
    AiPatientActivitie* m_PatientChairActivitie = nullptr;  ///< The child's.
    AiPatientActivitie* m_ParentChairActivitie = nullptr;
  };

  std::vector<ChairList> m_WaitingMedicinePositions;
  Recept* m_Recept = nullptr;
  AiPatientActivitie* m_PatientActivitie = nullptr;       ///< The parent's, at the spot.
  AiPatientActivitie* m_PatientChildActivitie = nullptr;  ///< The child's, at the spot.
  ChildDiagnozeTreatment* m_ChildDiagnozeTreatment = nullptr;
  Object* m_NeedBedLabelPosition = nullptr;

  void ActivateDiagnoze() { Open(); }
  /// Shown while a diagnosed child waits for a seat.
  const Label& NeedLabel() const { return *m_EmptyBed; }
  void ActivateLabel() override;

  void OnCreate() override;
  void OnFirstFrame() override;

 private:
  void CompleteService() override;
  Routine FindFreeChair();

  Label* m_EmptyBed = nullptr;
};

/// A seat where a diagnosed child is treated while its parent waits beside it; healed, the child pays and follows its
/// parent out.
class ChildInChairPacientTreatment final : public Treatment {
 public:
  float m_EndActionDelayTime = 1;  ///< Real seconds from the heal until the family gets up.
  bool m_InChair = true;           ///< A seat: the child smiles a second after the heal.

 private:
  Routine LastHealhPacient() override;
};

}  // namespace bedside

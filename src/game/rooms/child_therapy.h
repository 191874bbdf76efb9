/// The child therapy room: a family is called in from its pair of waiting chairs, the child is looked at on the
/// station's pad, and then handed a toy, a letter cube or a teddy bear. It plays a while beside its parent, is healed,
/// and the family pays and leaves while the spot calls the next one.
#pragma once

#include <vector>

#include "game/rooms/child_room_manager.h"
#include "game/rooms/timed_station.h"
#include "game/rooms/treatment.h"

namespace bedside {

class Animator;
class ChildTherapyDiagnoze;
class Recept;
struct OverrideSet;

class ChildTherapyManager final : public ChildRoomManager {
 public:
  /// Sends the oldest family to the spots as soon as there is one, and opens the station once the child has settled.
  void StartMoveIntoChildTherapyRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                                     ChildTherapyDiagnoze& station);
};

/// The first half of a therapy spot: once the child has been looked at, it is given its prescription, a single toy.
class ChildTherapyDiagnoze final : public TimedStation {
 public:
  ChildTherapyDiagnoze() : TimedStation(Rule::ByClock, StaffLabel::Always) {}

  Recept* m_Recept = nullptr;  ///< Each recipe a single toy.
  class ChildTherapyTreatment* m_ChildTherapyTreatment = nullptr;
  AiPatientActivitie* m_ChildPatientActivitie = nullptr;
  AiPatientActivitie* m_ParentActivitie = nullptr;
  ChildTherapyManager* m_ChildTherapyManager = nullptr;

  void ActivateChildTherapy() { Open(); }
  /// Asks the room for the next family.
  void MovePatientToDiagnoze();
  /// Shown whether or not a child is ready.

  void OnFirstFrame() override;

 private:
  void CompleteService() override;
};

/// The second half: the child takes its toy and plays with it, then gets up healed and follows its parent out.
class ChildTherapyTreatment final : public Treatment {
 public:
  static constexpr float kPlaySeconds = 6.2f;
  /// From the end of the play until the cubes are put away, and until the room is paid.
  static constexpr float kAfterPlaySeconds = 2;

  ChildTherapyTreatment() : Treatment({.givesOnce = true}) { m_PatientTreatmentType = PatientTreatmentType::Music; }

  ChildTherapyDiagnoze* m_ChildTherapyDiagnoze = nullptr;
  const OverrideSet* m_LetterCubeAnimatorOverrideController = nullptr;
  const OverrideSet* m_BearAnimatorOverrideController = nullptr;
  Animator* m_Animator = nullptr;  ///< Of the room's prop: triggers "LetterCube" and "TeddyBear"; optional.
  std::vector<Object*> m_LetterCube;
  Object* m_Bear = nullptr;

  /// The toy being played with: a letter cube, or else the bear.
  MedicineType Toy() const { return m_MedicineType; }

  /// Whoever hands the toy over, it is recorded here.
  Tween GiveMedicineToPacient(Medicine& item) override;

 private:
  void OnItemLanded(Medicine& item) override;
  Routine LastHealhPacient() override;

  MedicineType m_MedicineType = MedicineType::TeddyBear;
};

}  // namespace bedside

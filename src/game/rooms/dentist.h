/// The dentist room: families come out of the elevator and wait on pairs of chairs. The oldest is called in when the
/// chair is free: the child sits in the dentist's chair, its parent beside it. The child is given a prescription whose
/// items are laid out beside it, then the dentist works on the pad while they jump in, and the family walks out
/// together; the room pays a little later and calls the next family.
#pragma once

#include "game/rooms/child_room_manager.h"
#include "game/rooms/operation.h"

namespace bedside {

class DentistOperationTreatment;
class Recept;

class ChildDentistManager final : public ChildRoomManager {
 public:
  DentistOperationTreatment* m_DentistOperationTreatment = nullptr;  ///< The room's chair.

  /// Sends the oldest family to the chair and the spot beside it as soon as there is one; the chair's treatment starts
  /// once the child has settled.
  void MoveInChildDiagnozeRoom(AiPatientActivitie& parentSpot, AiPatientActivitie& childSpot,
                               DentistOperationTreatment& treatment);

  void OnFirstFrame() override;
};

/// The items of the child's prescription are laid out beside the chair, each kind on its own point.
class DentistOperationTreatment final : public PreparationTreatment {
 public:
  DentistOperationTreatment() : PreparationTreatment(false) {}

  ChildDentistManager* m_ChildDentistManager = nullptr;
  Recept* m_Recept = nullptr;

  /// Asks the room for the next family.
  void MovePatientToDiagnoze();
  /// The child has settled in the chair: it is given its prescription.
  void ActivatePacientTreatment() override;
};

/// Once the work is done the child gets up healthy and follows its parent out; three seconds later the room is paid
/// and asks for its next family. A child of either severity is done with in one visit.
class DentistOperation final : public OperationStation {
 public:
  AiPatientActivitie* m_ParentActivitie = nullptr;
  DentistOperationTreatment* m_DentistOperationTreatment = nullptr;

 private:
  void CompleteService() override;
};

}  // namespace bedside

/// The steps with which every room moves its patients from spot to spot.
#pragma once

#include "engine/core/routine.h"

namespace bedside {

class AiPatientActivitie;
class AiPatientController;
class Recept;

/// A patient of a room's queue.
struct PacientList {
  AiPatientController* m_AiPatientController = nullptr;
  AiPatientController* m_AiPatientChildController = nullptr;
  bool m_HaveDiagnoze = false;
};

/// Reserves the spot for a patient who is on its feet, and sends it there.
void SendTo(AiPatientController& patient, AiPatientActivitie& spot);
/// The patient gets up, frees its spot and walks on to the next, which is reserved for it.
void SendOn(AiPatientController& patient, AiPatientActivitie& next);
/// A family gets up and goes on: the parent to `spot`, its child after it and, once the parent sits, to `childSpot`.
/// Both are reserved for them, and the spots they leave are freed.
void SendFamilyOn(AiPatientController& parent, AiPatientController& child, AiPatientActivitie& spot,
                  AiPatientActivitie& childSpot);
/// For a patient who stays on its spot to be treated there: its bubble stands at the spot, and it is given a
/// prescription for its own kind of illness.
void PrescribeOnTheSpot(AiPatientController& patient, const Recept& recipes);
/// Waits until the patient is within `radius` of its spot, and then a second more for it to sit down.
Routine WaitUntilSeated(const AiPatientController& patient, float radius);
/// Starts the treatment of the patient's spot once it sits there.
Routine StartTreatmentOnArrival(const AiPatientController& patient);

}  // namespace bedside

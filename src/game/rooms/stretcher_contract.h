/// A stretcher as the rooms see it: a patient is lifted onto it, and somebody takes it to the bed that it is promised.
#pragma once

#include <functional>

#include "engine/core/object.h"
#include "engine/core/per_app.h"
#include "game/foundation/stretcher_type.h"
#include "game/patients/patient_kinds.h"

namespace bedside {

class AiPatientActivitie;
class NavAgent;

/// Stretchers are pooled: a room takes one, places and shows it, and it shrinks back into its pool once its patient
/// has moved into a bed.
class PatientStretcher : public Component {
 public:
  /// A free one of that colour from the floor's pool, still inactive; whoever builds the pool hands this over.
  static inline AppStatic<std::function<PatientStretcher&(MedicalStretcherType)>> m_Take;
  static PatientStretcher& Take(MedicalStretcherType type) { return (*m_Take)(type); }

  AiPatientActivitie* m_AiPatientActivitie = nullptr;  ///< The spot that its patient lies in.

  /// It waits for somebody to take it.
  virtual bool IsPickUpOpen() const = 0;
  /// Somebody has taken it.
  virtual bool IsPacientPick() const = 0;
  virtual void DisablePickUpPosition() = 0;
  /// A bed of that kind is promised to it, and it may be taken.
  virtual void ActivatePickUpPositionAfterDiagnoze(ActivitiesObjectEnum bedKind) = 0;
  /// Shows that no bed is free for it yet.
  virtual void ActivateEmptyBadLabel() = 0;

  // --- What a porter does with it.
  virtual const Object& Handle() const = 0;
  /// Takes the porter, whose own agent is off, onto the handle.
  virtual void GripByPorter(Object& porter) = 0;
  /// The porter is still stepping up to the handle.
  virtual bool IsGripping() const = 0;
  virtual NavAgent& Agent() = 0;
  /// One step of pushing it to the point, faster while hurried; true once it is there.
  bool RollTo(const Object& point, bool hurried);
  /// The pusher lets go of it, on its side of every wall.
  virtual void DisableMedicalController() = 0;
  /// Its patient has moved into a bed: it shrinks away, back into the pool.
  virtual void ResetMedicalStretcher() = 0;
};

}  // namespace bedside

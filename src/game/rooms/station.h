/// The contract of a place where a patient is served for a while, by the doctor or by staff.
#pragma once

#include "game/foundation/diagnoze_type.h"

namespace bedside {

class Label;
class Object;

class IMedicineMachine {
 public:
  virtual ~IMedicineMachine() = default;

  virtual bool IsPacientReadyForDiagnoze() const = 0;
  /// One step of service: the server's speed times the step's time.
  virtual void ClientService(float amount) = 0;
  virtual void DiActivateRugPlane() = 0;
  virtual bool IsPacionInDiagnozeChair() const = 0;
  virtual void ActivateRugPlane() = 0;
  virtual void EnableCostumerServiceTimerImage() = 0;
  virtual void DisableCostumerServiceTimerImage() = 0;
  virtual DiagnozeType ReturnDiagnozeType() const = 0;
  /// A hired doctor has taken the station over.
  virtual void DisablePlayerPatientCheckPosition() = 0;
  /// A hired doctor plays his working animation while this is false.
  virtual bool CanSetDiagnozePatient(float amount) const = 0;
  virtual void ActivateLabel() = 0;
  virtual Label* GetReturnLabel() const = 0;
  /// Null where no worker walks up.
  virtual Object* ReturnAiMovingPosition() const = 0;
  virtual void ActivateOperationEffect() = 0;
  virtual void DisableOperationEffect() = 0;
};

}  // namespace bedside

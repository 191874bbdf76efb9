/// What the doctor needs of a stretcher in order to push it.
#pragma once

namespace bedside {

class NavAgent;
class Object;

class IPushable {
 public:
  /// Takes the doctor onto its handle.
  virtual void ActivateMedicalController(Object& doctor) = 0;
  virtual void DisableMedicalController() = 0;
  /// One frame's drive in the joystick's direction.
  virtual void MedicalStrecherController(float horizontal, float vertical, int speed) = 0;
  /// The camera follows its object, and the guide line its path.
  virtual NavAgent& Agent() = 0;

 protected:
  ~IPushable() = default;
};

}  // namespace bedside

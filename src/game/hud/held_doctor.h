/// What the panels ask of the doctor, who lives further up.
#pragma once

namespace bedside {

/// The doctor as the panels see him: while he is held or in a lesson, a panel that closes leaves the joystick off.
class IHeldDoctor {
 public:
  virtual ~IHeldDoctor() = default;

  /// False while a panel or a camera flight holds him.
  virtual bool IsMovementEnabled() const = 0;
  /// A lesson steers him.
  virtual bool IsInTutorial() const = 0;
};

}  // namespace bedside

/// What the doctor opens as he comes near, and closes as he leaves.
#pragma once

namespace bedside {

/// A label, such as the level that a locked place needs.
class INearbyLabel {
 public:
  virtual ~INearbyLabel() = default;

  virtual void ActivateLabel() = 0;
  virtual void DisableLabel() = 0;
};

/// A panel, such as a station's upgrades, which opens once he stands still by it.
class INearbyPanel {
 public:
  virtual ~INearbyPanel() = default;

  virtual void ActivatePanel() = 0;
};

}  // namespace bedside

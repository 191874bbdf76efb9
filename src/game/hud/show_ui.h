/// The contract of labels that show while the doctor is near: waiting chairs and prescription bubbles.
#pragma once

namespace bedside {

class Object;

class IShowUI {
 public:
  virtual ~IShowUI() = default;

  virtual void DisableLabel() = 0;
  virtual void ActivateLabel() = 0;
  virtual bool IsLabelActivate() const = 0;
  virtual bool CanShowReceptLabel() const = 0;
  virtual Object& ReturnTransform() const = 0;
};

}  // namespace bedside

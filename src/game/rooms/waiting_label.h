/// The bubble over a patient on a waiting chair, which shows while the doctor is next to it.
#pragma once

#include "engine/core/object.h"
#include "game/hud/label_kind.h"
#include "game/hud/show_ui.h"

namespace bedside {

class AiPatientActivitie;
class Label;

class ShowWaitingUI : public Component, public IShowUI {
 public:
  AiPatientActivitie* m_AiPatientActivite = nullptr;
  LabelEnum m_LabelEnum = LabelKind("PatientWaitingAtChairLabel");
  Object* m_LabelPosition = nullptr;

  void ActivateLabel() override;
  void DisableLabel() override;
  /// A patient without a prescription sits here.
  bool IsLabelActivate() const override;
  bool CanShowReceptLabel() const override { return true; }
  Object& ReturnTransform() const override { return object(); }

  void OnCreate() override;

 private:
  Label* m_Label = nullptr;
  bool m_ReceptIsActivated = false;
};

}  // namespace bedside

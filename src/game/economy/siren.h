/// The siren on the floor, which turns during rush hour, and the offer that opens over its pad.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class RugPlane;
namespace ui {
class Text;
}

class RushHourWorldPanel : public Component {
 public:
  Object* body = nullptr;  ///< Inactive at load.
  Object* m_WatchAddButton = nullptr;
  Object* packButton = nullptr;
  Object* m_RushHourDescription = nullptr;
  ui::Text* m_AdButtonTimerText = nullptr;

  void ActivatePanel(const Object& position);
  void DisablePanel();
  void WatchAddForGettingRushHourBuff();
  void OpenRushHourOfferPanel();

  void OnCreate() override { watchPlace_ = m_WatchAddButton->LocalPosition(); }

 private:
  bool m_Activated = false;
  Vec3 watchPlace_{0};
  Tween entrance_;
};

/// On the object of its trigger.
class SirenaObject : public Component {
 public:
  static constexpr const char* kTag = "RushHourPanel";

  Object* m_LabelPosition = nullptr;
  Object* m_MeshSirena = nullptr;  ///< Lit and turning.
  Object* m_MeshDefaultSirena = nullptr;
  RugPlane* m_RugPlane = nullptr;
  RushHourWorldPanel* worldPanel = nullptr;

  // The doctor comes and goes.
  void ActivateWorldPanel();
  void DiActivateWorldPanel();

  void ActivateSirena(bool active);
  /// The world panel goes with the pad.
  void ActivateDiactivateRugPlane(bool active);

  void OnEnable() override;
};

}  // namespace bedside

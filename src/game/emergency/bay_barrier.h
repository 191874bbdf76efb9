/// Holds the ambulances back for as long as a stretcher that one of them has set down stands in the bay.
#pragma once

#include "engine/core/object.h"

namespace bedside {

/// Its object is the bay.
class EmergencyPacientTakePlace : public Component {
 public:
  static inline Event<> m_AmbulanceStartMove;

  Object* m_AmbulanceStopCollider = nullptr;  ///< Active while the barrier is down.
  Vec2 m_CheckDistance{5, 5};                 ///< The ground, east by north, that must be clear of stretchers.

  void ActivateAmbulanceStopCollider() { m_AmbulanceStopCollider->SetActive(true); }
  bool IsDown() const { return m_AmbulanceStopCollider->IsActiveSelf(); }

  void OnFrame() override;
};

}  // namespace bedside

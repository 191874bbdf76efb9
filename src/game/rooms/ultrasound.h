/// The ultrasound room: a patient is called from the waiting chairs to the couch and scanned until the bar is full.
/// One in ten is fine and pays on the spot; the others are sent with a prescription to a medicine chair.
#pragma once

#include "game/rooms/therapy.h"

namespace bedside {

class UltraSoundRoomManager final : public TherapyRoomManager {
 public:
  UltraSoundRoomManager() : TherapyRoomManager({.settleSeconds = 2.7f}) {}
};

class UltraSoundDiagnoze final : public TherapyStation {
 public:
  static constexpr float kHealedAtOnceChance = 0.1f;
  static constexpr int kHealedAtOncePays = 10;

  UltraSoundDiagnoze() : TherapyStation({.firstAskSeconds = 0.25f, .placeKind = MedicineType::TherapyMedicine}) {}

  Animator* m_UltraSoundAnimator = nullptr;  ///< The scanner's: bool "StartWorking".

  void ActivateUltraSoundDiagnoze() { Open(); }
  void ActivateOperationEffect() override;
  void DisableOperationEffect() override;

 private:
  void CompleteService() override;
};

}  // namespace bedside

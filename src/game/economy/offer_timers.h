/// When the starter pack and the cash offer may be offered: one record for all floors.
#pragma once

#include "engine/core/component.h"
#include "game/saving/saveable.h"

namespace bedside {

/// While the time is unknown, neither may.
class OfferTimerManager : public Component, public ISaveable {
 public:
  // The starter pack has one window, from its first showing.
  bool CanActivateStartedPack() const;
  void SaveFirstStartedPackActivationTime() { StampOnce(m_StartedPackActivationTime); }
  int ReturnStartedPackLeftTime() const;

  // The cash offer shows and hides by turns, from its first showing.
  bool CanActivateCashOffer() const;
  void SaveCashOfferActivationTime() { StampOnce(m_CashOfferActivationTime); }
  int ReturnCashOfferLeftTime() const;
  /// It was taken: the cycle starts anew after a pause.
  void DelayCashOfferShowTime();

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

 private:
  void StampOnce(int64_t& stamp);
  /// 0 outside a visible phase.
  int CashPhaseLeft() const;

  // 0 until first shown.
  int64_t m_StartedPackActivationTime = 0;
  int64_t m_CashOfferActivationTime = 0;
};

}  // namespace bedside

/// Rush hour: the staff work faster during an event, for a while after an ad, or always once the pack is owned.
#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/economy/offer_panel.h"
#include "game/economy/rewarded_ad.h"
#include "game/saving/saveable.h"

namespace bedside {

class LocalWorkerUpgrade;

/// One record for all floors.
class SirenaManager : public SingletonBase<SirenaManager>, public ISaveable {
 public:
  std::vector<LocalWorkerUpgrade*> m_LocalWorkerUpgrade;

  Event<bool, int> m_RushHourButtonActivation;  ///< Whether the HUD counts an ad's buff down, and from what.
  Event<> m_RushHourOfferPanel;
  Event<bool> m_ActivateSirena, m_ActivateRugPlane;

  void ActivateStafBuff() { SwitchBuff(true); }
  void DiActivateStafBuff() { SwitchBuff(false); }
  bool GetIsSirenaActive() const { return m_IsSirenaActive; }

  void WatchAdToGetBuff();
  void WatchAddBuffActivation();
  void WatchAddBuffDiActivation();
  bool IsWatchAddBuffEnded() const { return m_SirenaActivationTime <= 0 || GetTimeLeft() == 0; }
  int GetTimeLeft() const;
  /// An event runs, and the buff is neither on nor owned.
  bool IsAdOnOffer() const;

  bool IsBought() const { return m_IsBought; }
  void SaveIsBought();
  void ActivateRushHourOffer();
  /// The pad shows only while the ad is on offer, whatever is asked.
  void ActivateRugPlane(bool activate) { m_ActivateRugPlane(activate && IsAdOnOffer()); }

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnFirstFrame() override { StartRoutine(Resume()); }

 private:
  Routine Resume();
  void RunAdBuff();
  Routine EndAdBuffInTime();
  void ForgetAdBuff();
  void SwitchBuff(bool on);

  bool m_IsBought = false;
  bool m_IsSirenaActive = false;
  int64_t m_SirenaActivationTime = 0;  ///< When the ad's buff began; 0 for none.
  RoutineHandle check_;
  RewardedAd ad_;
};

/// The pack: cash, tickets and the buff for good.
class RushHourOffer final : public OfferPanel {
 public:
  void OnEnable() override { Listen(SirenaManager::Instance()->m_RushHourOfferPanel, &OfferPanel::ActivatePanel); }

 private:
  Contents Price() const override;
  void OnTaken() override;
};

class RushHourWatchAddBuffTimer : public Component {
 public:
  Object* m_WatchAdBuff = nullptr;
  UITextTimer* m_UITextTimer = nullptr;

  void ActivateDiactivateWatchAdBuffTime(bool activate, int timer);

  void OnEnable() override;
};

}  // namespace bedside

/// The five timed offers. The side bar shows the buttons of the first three; the other two keep their own windows.
#pragma once

#include "game/economy/offer_panel.h"
#include "game/saving/saveable.h"

namespace bedside {

class SidebarButtons;

class SidebarOffer : public OfferPanel {
 public:
  SidebarButtons* sidebar = nullptr;
};

class StartedPack final : public SidebarOffer {
  Contents Price() const override;
  void OnTaken() override;
};

class NoAdsPack final : public SidebarOffer {
  void OnTaken() override;
};

class CashOfferPanel final : public SidebarOffer {
  Contents Price() const override;
  void OnTaken() override;
};

/// Opens after a long absence. Within its window it comes back at every start, taken or not.
class WelcomeBackOffer final : public OfferPanel, public ISaveable {
 public:
  OfferButton* m_Button = nullptr;

  void CheckIsPass2Days();

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnFirstFrame() override { check_ = StartRoutine(CheckOnceTimeIsKnown()); }
  void OnApplicationPause(bool paused) override;

 private:
  Contents Price() const override;
  void OnTaken() override;
  Routine CheckOnceTimeIsKnown();
  Routine CheckAfterResume();

  int64_t m_GameLaunchTime = 0;  ///< The last start or resume.
  int64_t m_ButtonActivationTime = 0;
  /// The opening of the window in which the offer was taken: it pays once a window, however often the game starts.
  int64_t taken_in_window_ = 0;
  RoutineHandle check_;
};

/// Offered once on each floor but the first, from the first visit.
class NewFloorOffer final : public OfferPanel, public ISaveable {
 public:
  int m_FloorIndex = 2;
  OfferButton* m_Button = nullptr;
  UITextTimer* m_PanelUITextTimer = nullptr;

  void CheckCanAppearNewFloorOffer() { StartRoutine(Appear()); }

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnFirstFrame() override { CheckCanAppearNewFloorOffer(); }

 private:
  Contents Price() const override;
  void OnTaken() override;
  Routine Appear();

  int taken_ = 0;
  int64_t m_ButtonActivationTime = 0;
  bool m_FirstTimeShowPanel = true;
};

}  // namespace bedside

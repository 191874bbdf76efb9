/// Puts boosts on offer, switches them on and off, and keeps their time across restarts.
#pragma once

#include "game/progression/boost_table.h"
#include "game/saving/saveable.h"

namespace bedside {

class SpetcialUpgradeButtons;
class SpetcialUpgradeObject;
class SpetcialUpgradesPanels;
class SpetcialUpgradeWorldPanel;

class SpetcialUpgradesManager : public SingletonBase<SpetcialUpgradesManager>, public ISaveable {
 public:
  SpetcialUpgradeDatabase m_SpetcialUpgradeDatabase;
  SpetcialUpgradesPanels* m_SpetcialUpgradePanel = nullptr;
  SpetcialUpgradeWorldPanel* m_SpetcialUpgradeWorldPanel = nullptr;
  SpetcialUpgradeButtons* m_SpetcialUpgradeButtons = nullptr;
  std::vector<SpetcialUpgradeObject*> m_SpetcialUpgradeObjects;

  // The three ways to open an offer: from a spot, over a spot, and from a button of the HUD.
  void ActivateSpetcialUiPanel(SpetcialUpgradeType type, SpetcialUpgradeObject& spot);
  void ActivateSpetcialWorldPanel(SpetcialUpgradeType type, SpetcialUpgradeObject& spot, const Object& anchor);
  void ActivateAppleOfferPanels(SpetcialUpgradeType type);

  void DiActivateSpetcialWorldPanel();
  /// Its panel has been seen before.
  bool IsSpetcialUpgradeFirstTimeShow(SpetcialUpgradeType type);
  /// Takes the open offer.
  void ActivateSpetcialUpgrade(int index);
  /// Declines it.
  void ClosePanel();
  void DisableSpetcialUpgrade(SpetcialUpgradeType type);

  void Save() { SaveOne(*this); }
  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  BoostRecord* RecordOf(SpetcialUpgradeType type) { return m_SpetcialUpgradeDatabase.ReturnSpetcialUpgrade(type); }
  bool Select(SpetcialUpgradeType type, SpetcialUpgradeObject& spot);
  void ResumeTimers();
  void Take(BoostRecord& boost, int index);
  void Begin(const BoostRecord& boost);
  void Apply(const BoostRecord& boost, int seconds);

  BoostRecord* m_SelectedSpetcialUpgrade = nullptr;
  SpetcialUpgradeObject* m_SpetcialUpgradeObject = nullptr;  ///< Whose panel was opened last.
  bool m_FirstTime = true;
  bool m_PanelActivated = false;
};

}  // namespace bedside

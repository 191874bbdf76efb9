/*
 * Runs a boost from offer to end. Each frame, spots that are ready receive a boost from the table;
 * opening a panel selects a record, and taking it marks that record active, saves it, and starts
 * the effect and countdown after a short delay. Declining only sends the spot into a pause. At the
 * first frame, records that are still active resume with the time they have left. The selected
 * record is a pointer into the table, shared by the panels and the steps that follow.
 */
#include "game/progression/boost_manager.h"

#include "game/foundation/game_config.h"
#include "game/foundation/server_time.h"
#include "game/progression/boost_buttons.h"
#include "game/progression/boost_panels.h"
#include "game/progression/boost_spot.h"

namespace bedside {
namespace {

using enum SpetcialUpgradeType;

constexpr float kActivationDelay = 0.2f;

float PauseAfterTaking() { return static_cast<float>(Config().SpecialOfferDefaultDelayTime); }

bool IsMovement(const BoostRecord& boost) {
  return SpetcialUpgrades::Instance()->ReturnSpetcialUpgrade(boost.m_SpetcialUpgradeType).IsMovement();
}

/// Calls `visit(key, field)` for all that is saved of a boost.
void ForEachSaved(auto& boost, auto visit) {
  // Saving and loading both come through here, so their keys cannot drift apart. The name ends in
  // an underscore, which gives keys such as "Scooter_index"; changing any of these strings,
  // spelling included, would lose what is stored under them.
  const std::string& name = boost.m_SpetcialUpgradeDataName;
  visit(name + "index", boost.m_ActivationIndex);
  visit(name + "activation_time", boost.m_ActivationTime);
  visit(name + "is_selected", boost.m_IsActive);
  visit(name + "index_Previuos", boost.m_ActivationPreviuosIndex);
  visit(name + "first_time_show_popup", boost.m_FirstTimeShowPopUp);
}

}  // namespace

void SpetcialUpgradesManager::OnFirstFrame() {
  // This only keeps the boost from being offered at spots. One that is already running still
  // resumes below.
  if (BoostRecord* magnet = RecordOf(Magnet)) magnet->m_DisableOffer = Config().specialOfferMagnet == 0;
  if (BoostRecord* scooter = RecordOf(Scooter)) scooter->m_DisableOffer = Config().SpecialOfferSpeedBoost == 0;
  ResumeTimers();
}

void SpetcialUpgradesManager::ResumeTimers() {
  for (BoostRecord& boost : m_SpetcialUpgradeDatabase.m_SpetcialUpgradeData) {
    if (!boost.m_IsActive) continue;
    const int left = boost.SecondsLeftAt(ServerTime::Get());
    // A boost that ran out while the game was closed is switched off here, as is one whose start
    // or present time is unknown, for which the time left is 0.
    left > 0 ? Apply(boost, left) : boost.SwitchOff();
  }
  Save();
}

void SpetcialUpgradesManager::OnFrame() {
  for (SpetcialUpgradeObject* spot : m_SpetcialUpgradeObjects) {
    if (!spot->CanActiveSpetcialObject()) continue;
    // The flag is spent by the first spot that is ready, whether or not the scooter can be
    // offered. It is not saved, so each run of the game tries the scooter first and picks at
    // random after that.
    const BoostRecord* boost = std::exchange(m_FirstTime, false)
                                   ? m_SpetcialUpgradeDatabase.ReturnScooterSpetcialUpgrade(Scooter)
                                   : m_SpetcialUpgradeDatabase.ReturnFreeSpetcialUpgrade();
    // Nothing can be offered now; a spot that is ready will ask again next frame.
    if (!boost) return;
    spot->SetSpetcialObject(boost->m_SpetcialUpgradeMesh, boost->m_SpetcialUpgradeType);
  }
}

bool SpetcialUpgradesManager::Select(SpetcialUpgradeType type, SpetcialUpgradeObject& spot) {
  BoostRecord* boost = RecordOf(type);
  if (!boost) return false;
  boost->m_FirstTimeShowPopUp = true;
  // Points into the table's vector, which must not grow or shrink while a record is selected or
  // about to begin.
  m_SelectedSpetcialUpgrade = boost;
  m_SpetcialUpgradeObject = &spot;
  return true;
}

void SpetcialUpgradesManager::ActivateSpetcialUiPanel(SpetcialUpgradeType type, SpetcialUpgradeObject& spot) {
  // The open panel is checked before Select, so a second spot cannot swap the selection under a
  // panel that is already showing.
  if (m_PanelActivated || !Select(type, spot)) return;
  m_PanelActivated = true;
  m_SpetcialUpgradePanel->ActivatePanel(*m_SelectedSpetcialUpgrade);
}

void SpetcialUpgradesManager::ActivateSpetcialWorldPanel(SpetcialUpgradeType type, SpetcialUpgradeObject& spot,
                                                         const Object& anchor) {
  if (Select(type, spot)) m_SpetcialUpgradeWorldPanel->ActivatePanel(*m_SelectedSpetcialUpgrade, anchor);
}

void SpetcialUpgradesManager::ActivateAppleOfferPanels(SpetcialUpgradeType type) {
  BoostRecord* boost = RecordOf(type);
  if (!boost) return;
  // What is open over a spot would from now on give this boost in place of its own.
  DiActivateSpetcialWorldPanel();
  m_SelectedSpetcialUpgrade = boost;
  m_PanelActivated = true;
  // Makes the record count as used before the panel reads it, so an offer from the HUD shows the
  // ad button, and Take will grant the longer-term figure for ads rather than the free one.
  boost->m_ActivationIndex = 1;
  m_SpetcialUpgradePanel->ActivatePanel(*boost);
}

void SpetcialUpgradesManager::DiActivateSpetcialWorldPanel() { m_SpetcialUpgradeWorldPanel->DisablePanel(); }

bool SpetcialUpgradesManager::IsSpetcialUpgradeFirstTimeShow(SpetcialUpgradeType type) {
  const BoostRecord* boost = RecordOf(type);
  // A type that the table lacks answers true, as if its panel had been seen.
  return !boost || boost->m_FirstTimeShowPopUp;
}

void SpetcialUpgradesManager::ActivateSpetcialUpgrade(int index) {
  // The spot that made the offer is cleared at once, without waiting for the delay below.
  if (m_SpetcialUpgradeObject) m_SpetcialUpgradeObject->ResetSpecObject(PauseAfterTaking());
  m_PanelActivated = false;
  // What was paid for is saved at once, so that a game closed before the ride starts resumes it at the next start.
  BoostRecord& boost = *m_SelectedSpetcialUpgrade;
  Take(boost, index);
  After(kActivationDelay, [this, &boost] { Begin(boost); });
}

void SpetcialUpgradesManager::Take(BoostRecord& boost, int index) {
  // One way of getting about replaces the other, which must not come back at the next start.
  for (BoostRecord& other : m_SpetcialUpgradeDatabase.m_SpetcialUpgradeData) {
    // A movement boost switches off its own record here as well, so this loop must run before the
    // lines that switch it on.
    if (IsMovement(boost) && IsMovement(other)) other.SwitchOff();
  }
  // Duration looks at the index from before this use. On the first use 0 moves to the previous
  // index and 1 takes its place, giving the free time; on the second use 1 moves over, giving the
  // time for an ad.
  boost.m_ActivationPreviuosIndex = std::exchange(boost.m_ActivationIndex, index);
  boost.m_IsActive = true;
  // A negative clock reading is stored as 0, which SecondsLeftAt takes as unknown.
  boost.m_ActivationTime = std::max<int64_t>(ServerTime::Get(), 0);
  Save();
}

void SpetcialUpgradesManager::Begin(const BoostRecord& boost) {
  Apply(boost, boost.Duration());
  for (SpetcialUpgradeObject* spot : m_SpetcialUpgradeObjects) {
    // Other spots may hold the same boost, and must not go on offering what is now running. A spot
    // that offered it last and is empty has its pause started anew.
    if (spot->ReturnSpetcialUpgradeType() == boost.m_SpetcialUpgradeType) spot->ResetSpecObject(PauseAfterTaking());
  }
}

void SpetcialUpgradesManager::Apply(const BoostRecord& boost, int seconds) {
  SpetcialUpgrades::Instance()->ActivateSpetcialUpgrade(boost.m_SpetcialUpgradeType);
  m_SpetcialUpgradeButtons->ActivateButton(seconds, boost.m_SpetcialUpgradeType);
}

void SpetcialUpgradesManager::ClosePanel() {
  if (m_SpetcialUpgradeObject) {
    m_SpetcialUpgradeObject->ResetSpecObject(static_cast<float>(Config().SpecialOfferCloseButtonDelayTime));
  }
  m_PanelActivated = false;
  Save();
}

void SpetcialUpgradesManager::DisableSpetcialUpgrade(SpetcialUpgradeType type) {
  // The record is switched off before the save, or the boost would resume at the next start.
  if (BoostRecord* boost = RecordOf(type)) boost->SwitchOff();
  SpetcialUpgrades::Instance()->DisableSpetcialUpgrade(type);
  Save();
}

SaveState SpetcialUpgradesManager::CaptureState() const {
  SaveState state;
  for (const BoostRecord& boost : m_SpetcialUpgradeDatabase.m_SpetcialUpgradeData) {
    ForEachSaved(boost, [&](const std::string& key, auto field) { state.Set(key, field); });
  }
  return state;
}

void SpetcialUpgradesManager::RestoreState(const SaveState& state) {
  for (BoostRecord& boost : m_SpetcialUpgradeDatabase.m_SpetcialUpgradeData) {
    ForEachSaved(boost, [&](const std::string& key, auto& field) { state.Read(key, field); });
  }
}

}  // namespace bedside

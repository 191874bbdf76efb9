/*
 * Shows the upgrades of one station at a time and offers cash for ads. ActivatePanel stores the
 * station and fills the rows, which are reused from station to station; a row's buy button goes to
 * the station, and UpdateOneButton refreshes the row afterwards. While the panel is open, each
 * frame compares prices with the wallet. The ad part counts takes, and after the third CoolDown
 * blocks the offer until a saved start time on the server's clock is old enough.
 */
#include "game/progression/local_upgrade_panel.h"

#include <fmt/format.h>

#include "engine/graphics/particle_emitter.h"
#include "game/economy/grant.h"
#include "game/economy/reward_manager.h"
#include "game/economy/time_window.h"
#include "game/foundation/ad_placements.h"
#include "game/foundation/game_config.h"
#include "game/foundation/helper.h"
#include "game/foundation/server_time.h"
#include "game/hud/text_timer.h"
#include "game/staff/level_bars.h"

namespace bedside {
namespace {

std::string ValueText(const UpgradesDatabase::UpgradeData& data, int level, const char* percentSign) {
  const float value = data.GetValueForLevel(level);
  // Numerical values ignore the sign: 1.5 stays "1.5", while a percentage of 15 with "+" reads
  // "+15%". The format drops trailing zeros.
  if (data.upgradeValueType == UpgradesDatabase::UpgradeValueType::NUMERICAL) return fmt::format("{:g}", value);
  return fmt::format("{}{:g}%", percentSign, value);
}

}  // namespace

void LocalUpgradeButton::InitLocalUpgradeButton(LocalUpgradesManager& station, const LocalUpgradeInfo& info,
                                                int money) {
  const UpgradesDatabase::UpgradeData& data = info.upgradeData;
  station_ = &station;
  m_UpgradeLabelName = data.upgradeLabel;
  object().SetActive(true);
  m_UpgradeImage->sprite = ui::Sprite::Model(data.upgradeIcon);
  kindIcon->sprite = IconOf(data.upgradeType);
  m_UpgradeNameText->text = data.upgradeDescription;
  // Levels are stored from 0 and shown from 1, so level 0 reads "lvl1".
  m_UpgradeLevelText->text = "lvl" + std::to_string(info.upgradeLevel + 1);
  m_UpgradeValueText->text = ValueText(data, info.upgradeLevel, "");
  m_NextUpgradeValueText->text = ValueText(data, info.upgradeLevel + 1, "+");
  m_MaxValueText->text = ValueText(data, info.upgradeLevel, "+");
  m_ButtonPriceText->text = Helper::FormatNumber(info.upgradePrice);
  stars->SetActive(station.GivesStars());
  UpdateUpgradeButton(money >= info.upgradePrice);

  // The price side and the max side exclude each other, and both are set each time because the row
  // may have shown another upgrade before.
  for (Object* part : {m_ValueTextHolder, &m_BuyButton->object()}) part->SetActive(!info.IsMaxLevel());
  for (Object* part : {m_MaxButtonHolder, &m_MaxValueText->object()}) part->SetActive(info.IsMaxLevel());
}

void LocalUpgradeButton::UpgradeParticals() {
  constexpr float kSwell = 1.05f, kSwellSeconds = 0.2f, kSettleSeconds = 0.3f;
  m_UpgradeParticalSystem->Play();
  // A second purchase during the swell restarts it, and the sequence still ends at scale 1.
  tween::Kill(object());
  tween::Sequence()
      .SetTarget(object())
      .Append(tween::Scale(object(), kSwell, kSwellSeconds).SetEase(Ease::OutCirc))
      .Append(tween::Scale(object(), 1, kSettleSeconds).SetEase(Ease::InBack));
}

void LocalUpgradeButton::UpgradeButton() {
  if (station_) station_->IncreaseUpgradeLevel(m_UpgradeLabelName);
}

void LocalUpgradePanel::ActivatePanel(LocalUpgradesManager& station) {
  // Must be set before UpdateButtons, which reads the list from it.
  station_ = &station;
  m_TextHeader->text = std::to_string(station.m_Level);
  // Taken once for each opening, so the ad pays the sum written on its button.
  m_AdCash = RewardManager::Instance()->ReturnMoneyReward();
  m_WatchAdButtonText->text = "+" + Helper::FormatNumber(m_AdCash);
  UpdateButtons();
  scrollRect->ScrollTo(0);
  panel.Open();
}

void LocalUpgradePanel::UpdateButtons() {
  const std::vector<const LocalUpgradeInfo*> listed = station_->Listed();
  while (m_LocalUpgradeButtons.size() < listed.size()) m_LocalUpgradeButtons.push_back(&m_LocalUpgradeButton());
  // Rows are added but not removed: with five rows and three upgrades, the last two are hidden and
  // kept for a longer list.
  for (size_t i = 0; i < m_LocalUpgradeButtons.size(); ++i) {
    if (i < listed.size()) {
      m_LocalUpgradeButtons[i]->InitLocalUpgradeButton(*station_, *listed[i], Wallet().ReturnMoney());
    } else {
      m_LocalUpgradeButtons[i]->object().SetActive(false);
    }
  }
  emptyHint->SetActive(listed.empty());
  // With shortListRows at 2, one or two upgrades show this hint, three show none, and an empty
  // list shows emptyHint instead.
  if (shortListHint) shortListHint->SetActive(!listed.empty() && listed.size() <= shortListRows);
}

void LocalUpgradePanel::UpdateOneButton(const LocalUpgradeInfo& info) {
  for (LocalUpgradeButton* button : m_LocalUpgradeButtons) {
    // Hidden rows keep the label of an earlier upgrade, so they are passed over before the labels
    // are compared.
    if (!button->object().IsActive() || button->ReturnButtonLabelName() != info.upgradeData.upgradeLabel) continue;
    button->InitLocalUpgradeButton(*station_, info, Wallet().ReturnMoney());
    button->UpgradeParticals();
  }
}

void LocalUpgradePanel::OnFrame() {
  // Cash may land at any time: from the ad, or from a pile that he ran over on his way here.
  if (panel.IsOpen()) UpdateButtonsCost(Wallet().ReturnMoney());
}

void LocalUpgradePanel::UpdateButtonsCost(int money) {
  for (LocalUpgradeButton* button : m_LocalUpgradeButtons) {
    button->UpdateUpgradeButton(money >= GetLocalUpgradePrice(button->ReturnButtonLabelName()));
  }
}

int LocalUpgradePanel::GetLocalUpgradePrice(const std::string& label) const {
  for (const LocalUpgradeInfo& info : station_->UpgradeInfos()) {
    if (info.upgradeData.upgradeLabel == label) return info.upgradePrice;
  }
  // Reached for a label that the current station lacks, such as one kept by a hidden row. Filling
  // the row again sets its button anew before it is seen.
  return 0;
}

void LocalUpgradePanel::GiveRewardWatchAD() {
  if (m_AdCashTakeIndex >= kAdCashTakes) return;
  ad_.Show(*this, AdPlacements::AD_REWARDED_CASH_LOCALUPGRADE, [this] { TakeAdCash(); });
}

void LocalUpgradePanel::TakeAdCash() {
  GrantCash(m_AdCash);
  // Takes one and two only raise the count; the third makes it 3 and starts the wait.
  if (++m_AdCashTakeIndex == kAdCashTakes) StartRoutine(CoolDown());
  SaveOne(*this);
}

void LocalUpgradePanel::OnFirstFrame() {
  // A count restored at the limit means that the game was closed during the wait, which goes on
  // here.
  if (m_AdCashTakeIndex == kAdCashTakes) StartRoutine(CoolDown());
}

Routine LocalUpgradePanel::CoolDown() {
  const int length = Config().LocalUpgradeCashAdDelayTime;
  ShowCountdown(true);
  // The full length is shown until the server's time is known; the true remainder replaces it
  // below.
  m_UiWatchAdTextTimer->InitTimer(length);
  co_await TimeKnown();
  // Only a new wait gets a start time. A restored one keeps its own, so restarting the game does
  // not lengthen it.
  if (m_AdCashDelayStartTime <= 0) {
    m_AdCashDelayStartTime = ServerTime::Get();
    SaveOne(*this);
  }
  const int left = SecondsLeft(m_AdCashDelayStartTime, length);
  // With a length of 600 seconds and a start 200 seconds ago, the timer is set to 400; a wait that
  // ran out while the game was closed ends at once.
  left > 0 ? m_UiWatchAdTextTimer->InitTimer(left) : ResetWatchAdCashButton();
}

void LocalUpgradePanel::ResetWatchAdCashButton() {
  m_UiWatchAdTextTimer->StopUpdating();
  ShowCountdown(false);
  m_AdCashTakeIndex = 0;
  m_AdCashDelayStartTime = 0;
  SaveOne(*this);
  // A CoolDown still waiting for the time would find the start at 0 and record a new one.
  StopAllRoutines();
}

void LocalUpgradePanel::ShowCountdown(bool shown) {
  m_AdWatchCashTextHolder->SetActive(!shown);
  m_AdWatchCashTextTimerHolder->SetActive(shown);
}

SaveState LocalUpgradePanel::CaptureState() const {
  return {{"adcash_take_index", m_AdCashTakeIndex}, {"adcash_delay_time", m_AdCashDelayStartTime}};
}

void LocalUpgradePanel::RestoreState(const SaveState& state) {
  state.Read("adcash_take_index", m_AdCashTakeIndex);
  state.Read("adcash_delay_time", m_AdCashDelayStartTime);
  // The checks for a full count use equality, so a saved 7 has to become 3 for the wait to start.
  m_AdCashTakeIndex = std::clamp(m_AdCashTakeIndex, 0, kAdCashTakes);
}

}  // namespace bedside

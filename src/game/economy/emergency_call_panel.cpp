/*
 * Draws the emergency call's popup and side button from the state that EmergencyCallEventManager
 * and SirenaManager hold. Opening the popup, starting an event from it or hearing a manager's
 * signal leads to a redraw that reads that state afresh, and a check in each frame catches the
 * moment when time alone changes the picture. Button presses go the other way, as calls into the
 * managers. The side button follows two signals of its own and remembers only its last look and
 * the tween that turns it.
 */
#include "game/economy/emergency_call_panel.h"

#include <fmt/format.h>

#include "game/economy/rush_hour.h"
#include "game/foundation/game_config.h"
#include "game/foundation/helper.h"
#include "game/hud/loading_bar.h"
#include "game/hud/text_timer.h"

namespace bedside {
namespace {

constexpr int kMinute = 60;

EmergencyCallEventManager& Manager() { return *EmergencyCallEventManager::Instance(); }
SirenaManager& Siren() { return *SirenaManager::Instance(); }

}  // namespace

void EmergencyCallPanel::OnEnable() { Listen(Manager().m_CloseUpdatePanel, &EmergencyCallPanel::DiActivatePanel); }

void EmergencyCallPanel::ActivatePanel() {
  m_EmergencyCallPanel.Open();
  m_EmergencyCallVisuals->SetupVisuals();
}

void EmergencyCallVisuals::OnEnable() {
  Listen(Manager().m_UpdateEventPanel, &EmergencyCallVisuals::SetupVisuals);
  Listen(Siren().m_RushHourButtonActivation, [this](bool, int) { SetupSirenaBuffWatchAdd(); });
}

void EmergencyCallVisuals::OnFrame() {
  // Time running out changes the picture without a press. The redraw turns the claim button on,
  // which makes this condition false again, so it runs once and not in every frame.
  if (IsOnlyClaimingLeft() && !m_EventClaimRewardsButton->IsActiveSelf()) SetupVisuals();
}

bool EmergencyCallVisuals::IsOnlyClaimingLeft() const {
  return Manager().GetEventState() == EventState::START && Manager().GetEventDurationLeftTime() < 1 &&
         Manager().CanCollectReward();
}

void EmergencyCallVisuals::SetupVisuals() {
  const EmergencyCallEventManager& call = Manager();
  for (int i = 0; i < std::ssize(m_MilestoneButtonsList); ++i) {
    // A row's place in the list is its milestone's index in the manager, and also the id that
    // ButtonClaimReward takes. Reordering the rows changes which milestone each one shows and
    // pays.
    const MilestoneButton& milestone = m_MilestoneButtonsList[i];
    milestone.target->text = fmt::format("HEAL {}", call.GetMilestone(i));
    milestone.m_MilestoneText->text = Helper::FormatNumber(call.GetMilestoneCashCount(i));
    milestone.m_MilestoneTakeCash->SetActive(call.CanTakeCash(i));
    milestone.m_MilestoneCashTakedVisual->SetActive(call.IsCashTaked(i));
  }

  const EventState state = call.GetEventState();
  const bool waiting = state == EventState::WAIT_TO_START || state == EventState::DEFAULT;
  // At most one of waiting and counting holds, and the claim button stands for neither, so exactly
  // one of start button, countdown and claim button shows. With START, 0 seconds left and cash to
  // collect, both are false and claiming is offered.
  const bool counting = state == EventState::START && !IsOnlyClaimingLeft();
  m_EventStartButton->SetActive(waiting);
  m_DurationText->SetActive(waiting);
  m_DurationText->text = fmt::format("DURATION: {}min.", call.GetEventDuration() / kMinute);
  m_UiTextTimer->object().SetActive(counting);
  if (counting) m_UiTextTimer->InitTimer(call.GetEventDurationLeftTime());
  m_EventClaimRewardsButton->SetActive(!waiting && !counting);
  SetupSirenaBuffWatchAdd();

  const int healed = call.GetPatientHealedCount(), goal = call.GetMaxPatientHealed();
  m_PeopleHealedCounText->text = fmt::format("{}/{}", healed, goal);
  m_LoadingBar->SetLoadingBar(static_cast<float>(healed), static_cast<float>(goal));
}

void EmergencyCallVisuals::SetupSirenaBuffWatchAdd() {
  const bool owned = Siren().IsBought();
  // Owning the siren outranks an ad's buff. Without it, the offer shows either the ad button or
  // the running buff's countdown, never both.
  const bool running = !owned && Siren().GetIsSirenaActive() && !Siren().IsWatchAddBuffEnded();
  m_RushHourBoughtActive->SetActive(owned);
  m_RushHourOffer->SetActive(!owned);
  m_AdWatchButton->SetActive(!owned && !running);
  m_DurationRushHourTime->text = fmt::format("{} min.", Config().RushHourDuration / kMinute);
  m_RushHourBuffTimer->object().SetActive(running);
  if (running) m_RushHourBuffTimer->InitTimer(Siren().GetTimeLeft());
}

void EmergencyCallVisuals::ButtonStartEvent() {
  Manager().StartEvent();
  SetupVisuals();
}

void EmergencyCallVisuals::ButtonClaimReward(int id) {
  Manager().GiveCash(id, *m_MilestoneButtonsList.at(id).m_MilestoneTakeCash);
}

void EmergencyCallVisuals::ButtonClaimRewards() {
  // The event ends only after its cash has been given, and the popup closes last, so the button
  // handed over here is still on the open panel.
  Manager().GiveAllCollectedCash(*m_EventClaimRewardsButton);
  Manager().EndEvent();
  m_EmergencyCallPanel->DiActivatePanel();
}

void EmergencyCallVisuals::ButtonActivateWatchAddRushHourBuff() {
  if (Manager().IsEventEnded()) ButtonStartEvent();
  Siren().WatchAdToGetBuff();
}

void EmergencyCallVisuals::ButtonRushHourOfferOpen() { Siren().ActivateRushHourOffer(); }

void EmergencyEventButtonHolder::OnEnable() {
  Listen(Manager().m_EventButtonActivate, &EmergencyEventButtonHolder::ActivateDiActivateButton);
  Listen(Manager().m_EventButtonState, &EmergencyEventButtonHolder::EmergencyButtonStates);
}

void EmergencyEventButtonHolder::ActivateDiActivateButton(bool active, bool startTimer) {
  if (startTimer) {
    m_UITextTime->InitTimer(Manager().GetEventDurationLeftTime());
  } else {
    // The countdown is stopped before the fixed length is written, because both use the same
    // label. 900 seconds read as "15min"; a part of a minute is dropped.
    m_UITextTime->StopUpdating();
    m_UITextTime->buttonLabel->text = fmt::format("{}min", Manager().GetEventDuration() / kMinute);
  }
  // This must come before SetActive, after which the button would already count as active and
  // never pop in.
  if (active && !m_Button->IsActiveSelf()) tween::PopIn(*m_Button);
  m_Button->SetActive(active);
}

void EmergencyEventButtonHolder::EmergencyButtonStates(EmergencyButtonState state) {
  // The new look is stored and compared with the old one in one step. A repeated state returns
  // here, so it does not restart the shake and its rest.
  if (std::exchange(look_, state) == state) return;
  m_ClaimReward->SetActive(look_ == EmergencyButtonState::COLLECTMONEY);
  // The shake loops forever, so it has to be killed before another tween turns the same button.
  turn_.Kill();
  if (look_ != EmergencyButtonState::DEFAULT) return Shake();
  // The killed shake may have left the button tilted; this brings it upright.
  turn_ = tween::LocalRotate(*m_Button, Vec3(0), 1).SetEase(Ease::InOutSine).SetTarget(*this);
}

void EmergencyEventButtonHolder::Shake() {
  constexpr float kRestSeconds = 3;
  struct Swing {
    float degrees, seconds;
  };
  // Angles to turn to, not steps to add. The last is 0, so each loop starts upright; one loop
  // takes 3 seconds of rest and 0.51 of swinging.
  constexpr Swing kSwings[] = {{10, 0.05f}, {-10, 0.1f}, {5, 0.12f}, {-5, 0.12f}, {0, 0.12f}};
  turn_ = tween::Sequence().SetTarget(*this).AppendInterval(kRestSeconds);
  for (const Swing& swing : kSwings) {
    turn_.Append(tween::LocalRotate(*m_Button, Vec3(0, 0, swing.degrees), swing.seconds).SetTarget(*this));
  }
  turn_.SetLoops(Tween::kForever);
}

}  // namespace bedside

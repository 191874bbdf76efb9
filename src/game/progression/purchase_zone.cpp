/*
 * Takes a zone from its offer to its purchase and keeps the two counts that this needs: what has
 * been paid, and what has landed. Offer shows a price plate, PaidMoney and UnlockText raise the
 * counts, and UnlockArea completes the purchase when the landed sum covers the cost. Rewards and
 * the saved mark come first, then the reveal or hire, and the announcement that lets the table go
 * on comes last. A zone restored as done takes ShowDone instead, which reaches the same result
 * without rewards or animation.
 */
#include "game/progression/purchase_zone.h"

#include "engine/graphics/particle_emitter.h"
#include "engine/ui/image.h"
#include "game/audio/sounds.h"
#include "game/effects/drop_in.h"
#include "game/foundation/haptic_feedback.h"
#include "game/foundation/worker_contracts.h"
#include "game/hud/label_manager.h"
#include "game/hud/label_widgets.h"
#include "game/hud/spot_arrow.h"
#include "game/player/camera_holder.h"
#include "game/player/player_controller.h"
#include "game/progression/reveal.h"

namespace bedside {
namespace {

constexpr float kLabelLift = 0.02f;
constexpr float kLookAtWorkerSeconds = 0.4f;

}  // namespace

// A zone stays active until its first frame and then hides itself, unless an offer has already
// shown it or m_IsAreaUnlock keeps it visible.
void PurchaseZone::OnFirstFrame() {
  if (!m_PurchareObjectActivated && !m_IsAreaUnlock) object().SetActive(false);
}

void PurchaseZone::Offer(int cost, bool onStart) {
  m_PurchareCost = static_cast<float>(cost);
  After(onStart ? 0 : m_ActivationDelayTime, [this, cost] {
    // The zone may have been done or withdrawn during the delay; without this test a plate would
    // appear for something no longer on sale.
    if (!IsOnOffer()) return;
    FindLabel(cost);
    GrowPlate(m_Label->object());
    m_PurchareObjectActivated = true;
    object().SetActive(true);
  });
}

void PurchaseZone::FindLabel(int cost) {
  // A label already held is kept, and only its price and place are refreshed.
  if (!m_Label) {
    // One with a picture of its own must not go back to the pool.
    LabelManager& labels = *LabelManager::Instance();
    m_Label = picture.empty() ? labels.ReturnLabel(m_LabenEnum) : labels.SpawnLabel(m_LabenEnum);
    Object& plate = m_Label->object();
    if (!picture.empty()) plate.FindChild("Picture")->Get<ui::Image>()->sprite = ui::Sprite::Model(picture);
  }
  LabelText& price = *m_Label->object().Get<LabelText>();
  // Shows what is left and never less than 0: a cost of 100 with 30 already paid reads 70.
  price.SetText(std::max(0.f, static_cast<float>(cost) - m_PaidMoney));
  // Its indicator shows while the price does not.
  if (auto* marked = object().Get<ArrowUIHelper>(); marked && price.m_TextObject) {
    marked->m_Sign = price.m_TextObject->Get<ui::Widget>();
  }
  m_Label->object().SetPosition(object().Position() + kUp * kLabelLift);
  m_Label->object().SetActive(true);
}

void PurchaseZone::ReleaseLabel() {
  // Back in the pool, the price may go to another zone.
  if (auto* marked = object().Get<ArrowUIHelper>()) marked->m_Sign = nullptr;
  // The pointer is cleared as the label is handed back, so a second call does nothing.
  if (m_Label) std::exchange(m_Label, nullptr)->NotUsing();
}

void PurchaseZone::DiActivatePurchare() {
  // Clears the offer so that the table can make it again, and so that a delayed offer still
  // pending finds nothing to show. The money paid is kept and lowers the next price.
  WithdrawOffer();
  m_PurchareObjectActivated = false;
  ReleaseLabel();
  object().SetActive(false);
}

void PurchaseZone::PaidMoney(int amount) {
  m_PaidMoney += static_cast<float>(amount);
  if (unsavedPayment_) return;
  // The first payment ties the zone to the wallet's next save, and later payments share that
  // subscription. Once the wallet is saved, the zone writes its own record and lets go.
  unsavedPayment_ = Wallet().m_Saved.Subscribe([this] {
    unsavedPayment_.Reset();
    SaveOne(*this);
  });
}

// While a payment is unsaved, the wallet is saved and its m_Saved event writes the zone. MarkDone
// comes this way too.
void PurchaseZone::Save() { unsavedPayment_ ? Wallet().Save() : SaveOne(*this); }

void PurchaseZone::UnlockText(float amount) {
  m_TextPaidMoney += amount;
  if (!m_Label) return;
  LabelText& price = *m_Label->object().Get<LabelText>();
  price.SetText(std::max(0.f, m_PurchareCost - m_TextPaidMoney));
  price.AnimateTextObject();
}

bool PurchaseZone::UnlockArea() {
  // The landed sum decides, not the paid one: with a cost of 100, all paid and 90 landed, the zone
  // still waits. After MarkDone the first test turns away further calls.
  if (IsUnlcokedArea() || !m_PurchareObjectActivated || m_TextPaidMoney < m_PurchareCost) return false;
  GiveRewards();
  // This also marks the result as shown, so ShowDone cannot run later and raise the events below a
  // second time.
  MarkDone();
  ReleaseLabel();
  object().SetActive(false);
  m_DisableEvent();
  m_DisableObjectComponents();
  The::Sounds->unlockItem.Play3D(object().Position());
  PlayParticles("confetti", object().Position());

  if (m_DisableObject) m_DisableObject->SetActive(false);
  if (m_ObjectUpgrade) m_ObjectUpgrade->Get<IUpgrade>()->IncressIndexUpgrade();
  if (!m_UnlockObject.empty()) {
    Reveal();
  } else if (m_Worker) {
    Hire();
  } else {
    Finish();
  }
  return true;
}

void PurchaseZone::Reveal() {
  Tween landing;
  for (Object* bought : m_UnlockObject) landing = DropIn(*bought);
  // Finish waits for the last object in the list. The list must not be empty, which UnlockArea has
  // checked.
  landing.OnComplete([this] { Finish(); });
}

void PurchaseZone::Hire() {
  IWorkerStats* worker = m_Worker->Get<IWorkerStats>();
  if (!m_UseCameraMovement) {
    worker->Upgrade();
    return Finish();
  }
  CameraHolder* camera = Find<CameraHolder>();
  AllowMovement(false);
  // Finish is split here: m_ActivationEvent is raised when the camera arrives, and completion is
  // announced only after it has returned and the player can move again.
  camera->CameraMoveAnimationToPosition(*m_Worker).AppendCallback([this, camera, worker] {
    m_ActivationEvent();
    worker->Upgrade();
    After(kLookAtWorkerSeconds, [this, camera] {
      camera->CameraBackToPlayer().AppendCallback([this] {
        AllowMovement(true);
        AnnounceCompletion();
      });
    });
  });
}

void PurchaseZone::Finish() {
  m_ActivationEvent();
  AnnounceCompletion();
}

void PurchaseZone::ShowDone() {
  ReleaseLabel();
  object().SetActive(false);
  m_DisableEvent();
  for (Object* bought : m_UnlockObject) bought->SetActive(true);
  if (m_ObjectUpgrade) m_ObjectUpgrade->Get<IUpgrade>()->ActivateOnStart();
  if (m_DisableObject) m_DisableObject->SetActive(false);
  // The worker and the upgrade get their calls for a game start, not the ones that a purchase
  // makes.
  if (m_Worker) m_Worker->Get<IWorkerStats>()->ActivateInGameStart();
  m_DisableObjectComponents();
  m_ActivationEvent();
}

SaveState PurchaseZone::CaptureState() const {
  SaveState state = ProgressionStep::CaptureState();
  state.Set("MoneyPaid", m_PaidMoney);
  return state;
}

// Money still in flight when the record was written counts as landed: 60 paid and 40 landed come
// back as 60 and 60. The base is called last because it may run ShowDone at once.
void PurchaseZone::RestoreState(const SaveState& state) {
  // Once it has been on offer, what it holds is at least as new as its record.
  if (!m_PurchareObjectActivated && state.Read("MoneyPaid", m_PaidMoney)) m_TextPaidMoney = m_PaidMoney;
  ProgressionStep::RestoreState(state);
}

void PurchareArea::GiveRewards() {
  // The star icons only set out here and land later, so the count is raised by its own event
  // below.
  m_GiveStars(object());
  m_GiveXp(object());
  m_IncreaseStarCount();
  m_IncreaseXPPlayerCount();
  HapticFeedback::Emit();
}

void PurchareArea::AllowMovement(bool allowed) {
  allowed ? PlayerController::m_EnableMovement() : PlayerController::m_DisableMovement();
}

void PurchareGemArea::AllowMovement(bool allowed) {
  allowed ? PlayerController::m_EnableMovement() : PlayerController::m_DisableMovement();
}

}  // namespace bedside

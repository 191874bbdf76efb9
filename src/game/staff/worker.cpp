/*
 * Carries out what does not depend on the job: a worker's hire, his upgrades, the buff and his
 * stops. Both engine steps lead through StepAt to the subclass's Work, which can move him with
 * MovoToTarget and WalkHome. Upgrade values come from the scope's cards through CheckForUpgrades
 * or from a station through UpgradeWorker; each road filters by its own mask of the design and
 * ends in the virtual ApplyUpgrade.
 */
#include "game/staff/worker.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/graphics/particle_emitter.h"
#include "engine/model/model.h"
#include "game/foundation/upgrade_controller.h"
#include "game/patients/ai_mover.h"
#include "game/staff/level_bars.h"

namespace bedside {
namespace {

constexpr float kBurstHeight = 0.832f;
constexpr float kHomeRadius = 0.1f;

// The shift binds tighter than the &: for a kind numbered 1, a mask of binary 10 gives 1 and a
// mask of 01 gives 0.
bool Lists(unsigned kinds, Worker::UpgradeType kind) { return (kinds >> static_cast<int>(kind) & 1) != 0; }

}  // namespace

void Worker::OnCreate() {
  if (!m_DefaultMovePosition) m_DefaultMovePosition = &Object::Create(object().name + "'s home");
  m_DefaultMovePosition->PlaceAt(object());
}

void Worker::OnEnable() {
  if (m_UpgradeType) Listen(UpgradeController::Instance()->OnUpgradeLevelUp, &Worker::CheckForUpgrades);
}

void Worker::OnFirstFrame() {
  if (design_.atStart) CheckForUpgrades();
}

void Worker::Upgrade() {
  // An object that is already on, from an earlier purchase or from ActivateInGameStart, skips the
  // burst and only gains a level.
  if (!object().IsActiveSelf()) Appear();
  m_IsPurcharedWorker = true;
  ++m_LevelWorker;
}

void Worker::Appear() {
  object().SetActive(true);
  if (design_.hireBurst) PlayParticles(m_UnlockParticals, object().Position() + kUp * kBurstHeight);
}

void Worker::ActivateInGameStart() {
  object().SetActive(true);
  if (m_DefaultMovePosition) m_DefaultMovePosition->PlaceAt(object());
}

void Worker::StopAction() {
  stopped_ = true;
  if (object().IsActive()) m_AiMover->SetMovePosition(object().Position());
}

void Worker::StepAt(Pace pace) {
  // Both engine hooks call this, so without the check Work would run at both paces.
  if (pace != design_.pace) return;
  if (stopped_) {
    m_AiMover->AnimationMoveTransitionCancel();
  } else {
    Work();
  }
}

bool Worker::MovoToTarget() {
  if (m_Target && m_AiMover->Approach(*m_Target, design_.arrivalRadius)) m_Target = nullptr;
  return !m_Target;
}

void Worker::WalkHome() {
  if (!m_Target) m_AiMover->Approach(*m_DefaultMovePosition, kHomeRadius);
}

void Worker::CheckForUpgrades() {
  if (!m_UpgradeType) return;
  for (const UpgradeController::UpgradeInfo* card : UpgradeController::Instance()->GetUpgradeInfos(*m_UpgradeType)) {
    const UpgradeType kind = card->upgradeData.upgradeType;
    if (Lists(design_.global, kind)) ApplyUpgrade(kind, card->AppliedValue());
  }
}

bool Worker::TakesUpgrade(const UpgradesDatabase::UpgradeData& card) const {
  // An empty m_UpgradeType equals no scope, so a worker without one takes no card.
  return m_UpgradeType == card.upgradeScopeType && Lists(design_.global, card.upgradeType);
}

void Worker::UpgradeWorker(const UpgradesDatabase::UpgradeData& data, int level) {
  if (!Lists(design_.local, data.upgradeType)) return;
  ApplyUpgrade(data.upgradeType, data.GetAppliedValueForLevel(level));
  m_LocalUpgradeWorkerUI->UpdateLocalUpgradeUI(data.upgradeType, level);
  // Stations load even what was never bought, and that must not undo the cards that the player has won.
  if (level == 0 && IsCreated() && design_.atStart) CheckForUpgrades();
}

void Worker::ApplyUpgrade(UpgradeType kind, float value) {
  if (kind == UpgradeType::INCREASE_WALKSPEED) m_AiMover->SetWalkspeed(value);
}

void Worker::EnableBuff() {
  // Set even when the design does not speed up walking, so that a subclass can still ask
  // Hurried().
  hurried_ = true;
  if (design_.buffed & kWalk) m_AiMover->EnableBuffSpeed();
}

void Worker::DisableBuff() {
  hurried_ = false;
  if (design_.buffed & kWalk) m_AiMover->DisaleBuffSpeed();
}

SaveState Worker::CaptureState() const {
  return {{"WorkerLevel", m_LevelWorker}, {"IsPurchared", m_IsPurcharedWorker}};
}

void Worker::RestoreState(const SaveState& state) {
  state.Read("WorkerLevel", m_LevelWorker);
  state.Read("IsPurchared", m_IsPurcharedWorker);
}

void Worker::ChangeDetails() {
  const int last = static_cast<int>(m_WorkerStat.size()) - 1;
  // Level 1 wears model 0, and so does level 0. With three models, level 5 stays at index 2. The
  // list needs at least one entry.
  m_MeshRender->SetModel(m_WorkerStat[std::clamp(m_LevelWorker - 1, 0, last)]);
}

std::string Worker::Describe() const {
  if (!object().IsActive()) return object().name + ": not hired";
  if (stopped_) return object().name + ": stopped";
  std::string line = object().name + ": " + Activity();
  if (m_Target) line += fmt::format(", {:.1f} m from {}", Distance(object(), *m_Target), m_Target->Path());
  return line;
}

}  // namespace bedside

#include "game/progression/progression_step.h"

namespace bedside {

void ProgressionStep::UnlockObject() {
  m_IsUnlocked = true;
  if (!std::exchange(shownDone_, true)) ShowDone();
}

void ProgressionStep::DebugUnlockObject() {
  UnlockObject();
  Save();
}

void ProgressionStep::ActivatePurchare(int cost, bool onStart) {
  if (!m_IsUnlocked && !std::exchange(offered_, true)) Offer(cost, onStart);
}

void ProgressionStep::MarkDone() {
  m_IsUnlocked = shownDone_ = true;
  Save();
}

void ProgressionStep::RestoreState(const SaveState& state) {
  if (!m_IsUnlocked) state.Read("IsPurchare", m_IsUnlocked);
  // While the floor opens, what the step reveals or hires is not created yet; it is by the time the step itself is.
  const bool aboutToBeCreated = object().IsActive() && !IsCreated();
  if (m_IsUnlocked && !aboutToBeCreated) UnlockObject();
}

void ProgressionStep::OnCreate() {
  if (m_IsUnlocked) UnlockObject();
}

}  // namespace bedside

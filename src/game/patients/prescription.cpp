/*
 * Announces each patient's bubble once to PatientReceptManager, which picks the nearest eligible
 * one each frame and pops it in. ActivateRecept must run before ActivateLabelUI, which fills the
 * rows from the copied recipe. Giving medicine changes the counts in that copy, and
 * UpdateReceptText carries them to the rows.
 */
#include "game/patients/prescription.h"

#include <limits>

#include "engine/animation/animator.h"
#include "game/foundation/upgrade_controller.h"
#include "game/hud/label_manager.h"
#include "game/patients/prescription_label.h"

namespace bedside {

void PacientRecept::OnCreate() {
  m_Label = LabelManager::Instance()->ReturnLabelNotFromList(m_LabelEnum);
  m_PacientReceptLabel = m_Label->object().Get<PacientReceptLabel>();
  m_Label->object().SetActive(false);
}

void PacientRecept::OnEnable() {
  Listen(UpgradeController::Instance()->OnUpgradeLevelUp, &PacientRecept::CheckForUpgrades);
  // It heard of none while it lay in the pool.
  CheckForUpgrades();
}

void PacientRecept::OnFirstFrame() {
  // Announced here and not in OnEnable, which runs again when the patient leaves the pool: the
  // manager appends without looking for duplicates.
  m_AddToList(*this);
  CheckForUpgrades();
}

void PacientRecept::ActivateRecept(const PacientTreatmentRecept& recipe) {
  m_Recept = recipe;
  m_IsReceptActivated = true;
  UpdateCost();
}

// Prices what is needed, not what is missing, so giving items does not lower it. Two items at 5
// and one at 10 come to 20; a medicine without a price adds nothing.
void PacientRecept::UpdateCost() {
  m_Cost = 0;
  for (const MedicineRequirement& line : m_Recept.m_Medicine) {
    for (const MedicineCost& price : m_MedicineCosts) {
      if (price.m_MedicineType == line.m_MedicineType) m_Cost += price.m_Cost * std::max(line.m_MedicineNeeded, 0);
    }
  }
}

void PacientRecept::IncreaseMedineGivedCount(MedicineType type) {
  for (MedicineRequirement& line : m_Recept.m_Medicine) {
    // With two needed, a third item changes nothing, so the given count stops at the needed one.
    if (line.m_MedicineType == type && line.Missing() > 0) ++line.m_MedicineGive;
  }
}

bool PacientRecept::IsAllMedicineGived() {
  const bool all = std::ranges::all_of(m_Recept.m_Medicine, [](const auto& line) { return line.Missing() <= 0; });
  // IsLabelActivate reads this flag, so the manager passes over the bubble the next time it
  // chooses.
  if (all) m_IsReceptActivated = false;
  return all;
}

void PacientRecept::ActivateLabelUI() { m_PacientReceptLabel->ActivateLabel(m_Recept, m_MedicineType); }

void PacientRecept::UpdateReceptText() { m_PacientReceptLabel->UpdateRecept(m_Recept); }

void PacientRecept::FollowPatient() {
  if (!m_Label->object().IsActive()) return;
  // The clip's offset is in the patient's own axes, so it is turned with the body first.
  const Vec3 bodyOffset = object().Rotation() * Flat(m_Animator->Sample("root").move);
  m_Label->object().SetPosition(m_LabelPosition->Position() + bodyOffset);
}

void PacientRecept::ActivateLabel() {
  // The exchange returns the old state, so a repeated call does not start the tween again.
  if (!std::exchange(m_ReceptIsActivated, true)) tween::PopIn(m_Label->object());
}

void PacientRecept::DisableLabel() {
  if (std::exchange(m_ReceptIsActivated, false)) tween::PopOut(m_Label->object());
}

void PacientRecept::CheckForUpgrades() {
  ApplyValueUpgrades(UpgradesDatabase::UpgradeScopeType::MEDICINE, m_MedicineCosts);
}

void PacientRecept::ApplyValueUpgrades(UpgradesDatabase::UpgradeScopeType scope, std::vector<MedicineCost>& costs) {
  for (const UpgradeController::UpgradeInfo* info : UpgradeController::Instance()->GetUpgradeInfos(scope)) {
    if (info->upgradeData.upgradeType != UpgradesDatabase::UpgradeType::INCREASE_MEDICINE_VALUE) continue;
    const auto price = std::ranges::find(costs, info->upgradeData.upgradeMedicineType, &MedicineCost::m_MedicineType);
    // Replaces the price instead of adding to it, so repeated runs do not compound. The cast drops
    // fractions: 12.9 becomes 12.
    if (price != costs.end()) price->m_Cost = static_cast<int>(info->AppliedValue());
  }
}

void PatientReceptManager::OnEnable() { Listen(PacientRecept::m_AddToList, &PatientReceptManager::AddToList); }

void PatientReceptManager::OnFrame() {
  IShowUI* nearest = nullptr;
  float least = std::numeric_limits<float>::max();
  for (IShowUI* bubble : m_PatientTreatmentList) {
    if (!bubble->IsLabelActivate() || !bubble->CanShowReceptLabel()) continue;
    const float distance = Distance(object(), bubble->ReturnTransform());
    // At equal distances the bubble listed first wins.
    if (distance >= least) continue;
    least = distance;
    nearest = bubble;
  }
  if (nearest == m_SelectedPatientTreatment) return;
  // With no candidate the selection is forgotten too, so that the same bubble can come back.
  if (m_SelectedPatientTreatment) m_SelectedPatientTreatment->DisableLabel();
  m_SelectedPatientTreatment = nearest;
  if (nearest) nearest->ActivateLabel();
}

}  // namespace bedside

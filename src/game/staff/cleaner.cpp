/*
 * Runs two chains of steps, one for a bed and one for a round of toilets, both leading back to
 * FindWork. Toilets are marked when picked, which keeps them out of later picks, and are listed in
 * visiting order. GoToNextToilet decides how the round goes on: another toilet, the bin or the
 * end.
 */
#include "game/staff/cleaner.h"

#include "game/items/pick_up_position.h"
#include "game/rooms/cleaning_spot.h"
#include "game/rooms/toilet.h"

namespace bedside {
namespace {

constexpr size_t kToiletsPerTrip = 3;

}  // namespace

void AiCleanerController::ApplyUpgrade(UpgradeType kind, float value) {
  if (kind == UpgradeType::INCREASE_WORK_SPEED || kind == UpgradeType::INCREASE_CLEAN_SPEED) m_CleaningSpeed = value;
  Carrier::ApplyUpgrade(kind, value);
}

void AiCleanerController::FindWork() {
  WalkHome();
  m_CleaningBed = CleaningSpotManager::Instance()->ReturnCleaningEmptySpot();
  if (m_CleaningBed) return Go(GoClean, m_CleaningBed->m_AiMovePosition);
  // Checked before toilets are picked, as marking them with no rolls to be had would keep others
  // away.
  if (!m_ToiletPaperPickUpPosition || !m_ToiletPaperPickUpPosition->object().IsActive()) return;
  SelectToilets(kToiletsPerTrip);
  if (!m_SelectedToilets.empty()) Go(MoveToTakeToiletPaper, m_ToiletPaperPickUpPosition->m_AiMovePosition);
}

bool AiCleanerController::IsBedDone() const {
  return m_CleaningBed->IsBedClean() || !m_CleaningBed->object().IsActive();
}

void AiCleanerController::WalkToBed() {
  // The bed may be done before he arrives; nothing has been started yet, so nothing needs
  // stopping.
  if (IsBedDone()) return Go(FindCleaningSpot);
  if (!MovoToTarget()) return;
  m_Animator->SetBool("Clean", true);
  m_CleaningBed->StartCleaning();
  m_CleaningBed->AiStartCleaning(true);
  Go(Clean);
}

void AiCleanerController::Sweep() {
  if (!IsBedDone()) m_CleaningBed->CleanBed(m_CleaningSpeed * Time::Delta());
  if (!IsBedDone()) return;
  m_Animator->SetBool("Clean", false);
  m_CleaningBed->AiStartCleaning(false);
  Go(FindCleaningSpot);
}

void AiCleanerController::TakeRolls() {
  // Load returns false once he is there and no roll is on offer; he then goes on with whatever he
  // carries.
  if (!Load(*m_ToiletPaperPickUpPosition, [this] { GoToNextToilet(); })) GoToNextToilet();
}

void AiCleanerController::PutRoll() {
  if (!MovoToTarget()) return;
  Toilet& toilet = *m_SelectedToilets.front();
  m_SelectedToilets.erase(m_SelectedToilets.begin());
  if (toilet.IsNeededToiletPaper()) toilet.GiveToiletPaper(*Unload(CarriedType()));
  GoToNextToilet();
}

void AiCleanerController::GoToNextToilet() {
  if (!IsCarrying()) {
    ReleaseToilets();
    return Go(FindCleaningSpot);
  }
  // He may hold more rolls than he had toilets: with five rolls and three toilets served, up to
  // two more are picked before he turns to the bin.
  if (m_SelectedToilets.empty()) SelectToilets(m_MedicineHolder->ReturnMedicineList().size());
  if (m_SelectedToilets.empty()) return GoBin(MoveToDropToiletPaper);
  Go(MoveToPutToiletPaper, m_SelectedToilets.front()->m_AiMovePosition);
}

void AiCleanerController::SelectToilets(size_t limit) {
  for (Toilet* toilet : m_Toilets) {
    // The limit counts toilets already in the list.
    if (m_SelectedToilets.size() == limit) return;
    if (!toilet->IsNeededToiletPaper() || toilet->ReturnIsComingNurse()) continue;
    toilet->IsComingNurse(true);
    m_SelectedToilets.push_back(toilet);
  }
}

void AiCleanerController::ReleaseToilets() {
  for (Toilet* toilet : std::exchange(m_SelectedToilets, {})) toilet->IsComingNurse(false);
}

}  // namespace bedside

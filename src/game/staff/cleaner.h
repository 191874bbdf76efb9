/// The cleaner cleans the floor's dirty beds and, while none is waiting, brings rolls to toilets that have run out.
#pragma once

#include "game/staff/errand.h"

namespace bedside {

class CleaningBed;
class Toilet;

enum class AiCleanerStates {
  FindCleaningSpot,
  GoClean,
  Clean,
  MoveToTakeToiletPaper,
  MoveToPutToiletPaper,
  MoveToDropToiletPaper
};

class AiCleanerController final : public ErrandWorker<AiCleanerController, AiCleanerStates> {
 public:
  AiCleanerController()
      : ErrandWorker({.pace = Pace::EveryPhysicsStep,
                      .scope = Scope::CLEANER,
                      .global = kCapacity | kWalk | kWork,
                      .local = kWalk | kClean,
                      .saved = true,
                      .hireBurst = true},
                     kJob, AiCleanerStates::FindCleaningSpot) {}

  float m_CleaningSpeed = 1;
  MedicinePickUpPosition* m_ToiletPaperPickUpPosition = nullptr;  ///< Null where he only cleans.
  std::vector<Toilet*> m_Toilets;

 private:
  using enum AiCleanerStates;

  void ApplyUpgrade(UpgradeType kind, float value) override;

  void FindWork();
  void WalkToBed();
  void Sweep();
  bool IsBedDone() const;

  void TakeRolls();
  void PutRoll();
  void GoToNextToilet();
  /// Reserves up to `limit` toilets that need a roll and have none coming.
  void SelectToilets(size_t limit);
  /// Those that he has no roll for, so that the next trip finds them.
  void ReleaseToilets();

  static constexpr std::array<Row, 6> kJob = {{
      {FindCleaningSpot, &AiCleanerController::FindWork, "waiting for a dirty bed or a toilet without paper"},
      {GoClean, &AiCleanerController::WalkToBed, "cleaning a bed"},
      {Clean, &AiCleanerController::Sweep, "cleaning a bed"},
      {MoveToTakeToiletPaper, &AiCleanerController::TakeRolls, "fetching toilet paper"},
      {MoveToPutToiletPaper, &AiCleanerController::PutRoll, "bringing a toilet its paper"},
      {MoveToDropToiletPaper, &AiCleanerController::BinThen<FindCleaningSpot>, "binning spare rolls"},
  }};

  CleaningBed* m_CleaningBed = nullptr;
  std::vector<Toilet*> m_SelectedToilets;  ///< In the order of his visits.
};

}  // namespace bedside

/// The cleaner cleans the floor's dirty beds and, while none is waiting, brings rolls to toilets that have run out.
#pragma once

#include "game/staff/carrier.h"

namespace bedside {

class CleaningBed;
class Toilet;

class AiCleanerController final : public Carrier {
 public:
  AiCleanerController()
      : Carrier({.pace = Pace::EveryPhysicsStep,
                 .scope = Scope::CLEANER,
                 .global = kCapacity | kWalk | kWork,
                 .local = kWalk | kClean,
                 .saved = true,
                 .hireBurst = true}) {}

  float m_CleaningSpeed = 1;
  MedicinePickUpPosition* m_ToiletPaperPickUpPosition = nullptr;  ///< Null where he only cleans.
  std::vector<Toilet*> m_Toilets;

 private:
  enum class AiCleanerStates {
    FindCleaningSpot,
    GoClean,
    Clean,
    MoveToTakeToiletPaper,
    MoveToPutToiletPaper,
    MoveToDropToiletPaper
  };
  using enum AiCleanerStates;

  void Work() override;
  std::string Activity() const override;
  void ApplyUpgrade(UpgradeType kind, float value) override;
  void Go(AiCleanerStates state, const Object* target = nullptr);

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

  AiCleanerStates m_AiCleanerStates = FindCleaningSpot;
  CleaningBed* m_CleaningBed = nullptr;
  std::vector<Toilet*> m_SelectedToilets;  ///< In the order of his visits.
};

}  // namespace bedside

/// The lab worker keeps machines supplied with their ingredients.
#pragma once

#include "game/staff/errand.h"

namespace bedside {

enum class AiMiniLabWorker {
  FindMachineNeededToStackIngridient,
  WichIngridientToTake,
  TakeIngridient,
  PutIngridiant,
  DropMedicine
};

/// He reserves nothing: what a machine no longer wants when he gets there goes into the bin.
class AiMiniLabWorkerController final : public ErrandWorker<AiMiniLabWorkerController, AiMiniLabWorker> {
 public:
  AiMiniLabWorkerController()
      : ErrandWorker({.pace = Pace::EveryPhysicsStep,
                      .scope = Scope::LAB_WORKER,
                      .global = kWalk,
                      .local = kWalk,
                      .hireBurst = true},
                     kJob, FindMachineNeededToStackIngridient) {}

  // What is not bought yet is passed over.
  std::vector<Object*> m_MachineList;  ///< Each object has an IMachine.
  std::vector<MedicinePickUpPosition*> m_MedicinePickUpPositions;

 private:
  using enum AiMiniLabWorker;

  std::string Activity() const override;

  void ChooseMachine();
  void ChooseIngredient() { FetchFor(ShortLine(*m_Machine)); }
  /// Sets out for the ingredient of the line, or looks for a machine again when none is to be had.
  void FetchFor(const IgridiantNeeded* line);
  void Take();
  void GoToMachine() { Go(PutIngridiant, m_Machine->ReturnAiMovePosition()); }
  void FeedMachine();

  static constexpr std::array<Row, 5> kJob = {{
      {FindMachineNeededToStackIngridient, &AiMiniLabWorkerController::ChooseMachine, ""},
      {WichIngridientToTake, &AiMiniLabWorkerController::ChooseIngredient, ""},
      {TakeIngridient, &AiMiniLabWorkerController::Take, "fetching "},
      {PutIngridiant, &AiMiniLabWorkerController::FeedMachine, "feeding a machine"},
      {DropMedicine, &AiMiniLabWorkerController::BinThen<WichIngridientToTake>,
       "binning what the machine no longer wants"},
  }};

  IMachine* m_Machine = nullptr;
  const IgridiantNeeded* Ingridiant = nullptr;  ///< The machine's own line.
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;
  int m_IngridiantTaked = 0;
};

}  // namespace bedside

/// The lab worker keeps machines supplied with their ingredients.
#pragma once

#include "game/staff/carrier.h"

namespace bedside {

class IMachine;
struct IgridiantNeeded;

/// He reserves nothing: what a machine no longer wants when he gets there goes into the bin.
class AiMiniLabWorkerController final : public Carrier {
 public:
  AiMiniLabWorkerController()
      : Carrier({.pace = Pace::EveryPhysicsStep,
                 .scope = Scope::LAB_WORKER,
                 .global = kWalk,
                 .local = kWalk,
                 .hireBurst = true}) {}

  // What is not bought yet is passed over.
  std::vector<Object*> m_MachineList;  ///< Each object has an IMachine.
  std::vector<MedicinePickUpPosition*> m_MedicinePickUpPositions;

 private:
  enum class AiMiniLabWorker {
    FindMachineNeededToStackIngridient,
    WichIngridientToTake,
    TakeIngridient,
    PutIngridiant,
    DropMedicine
  };
  using enum AiMiniLabWorker;

  void Work() override;
  std::string Activity() const override;

  void ChooseMachine();
  void ChooseIngredient();
  /// Sets out for the ingredient of the line, or looks for a machine again when none is to be had.
  void FetchFor(const IgridiantNeeded* line);
  void Take();
  void GoToMachine();
  void Feed();

  AiMiniLabWorker m_AiWareHouseStates = FindMachineNeededToStackIngridient;
  IMachine* m_Machine = nullptr;
  const IgridiantNeeded* Ingridiant = nullptr;  ///< The machine's own line.
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;
  int m_IngridiantTaked = 0;
};

}  // namespace bedside

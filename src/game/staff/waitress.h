/// The cafe's staff. The waitress is the nurse of the cafe seats: she takes food and drinks from the counters and
/// bins what nobody ordered. The chef only stands at his stove once he is hired.
#pragma once

#include "game/staff/nurse.h"

namespace bedside {

class AiWaitressWorkerController final : public AiNurseWorkerController {
 public:
  AiWaitressWorkerController()
      : AiNurseWorkerController(
            {.scope = Scope::WAITRESS_WORKER, .global = kWalk, .local = kWalk, .buffed = 0, .atStart = false}) {}

  /// The counters' outputs, in order of priority.
  std::vector<MedicinePickUpPosition*> m_CounterOutputs;

 private:
  bool HasStock(MedicineType type) const override { return StockedOutput(type) != nullptr; }
  void WaitForWork() override;
  bool PlanShelfFetch() override;
  bool SourceRanDry() const override;
  void PutAway() override;

  MedicinePickUpPosition* StockedOutput(MedicineType type) const;
};

/// Hired by his zone, he works at the counter: he has no errands, cards or buff, and is not saved.
class AiChefWorkerController final : public Worker {
 public:
  AiChefWorkerController() : Worker({.buffed = 0}) {}

 private:
  void Work() override {}
  std::string Activity() const override { return "cooking"; }
};

}  // namespace bedside

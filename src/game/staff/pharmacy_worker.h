/// The pharmacy worker keeps the pharmacy's desks stocked from machine outputs, along fixed routes. He is not hired,
/// takes no upgrades and saves nothing: he works while his object is active.
#pragma once

#include <vector>

#include "game/staff/errand.h"

namespace bedside {

class MedicineHolder;
class MedicinePickUpPosition;
class TableMedicineHolder;

/// One of his routes: from an output to the desk that it stocks.
struct MedicinePickUpHold {
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;
  TableMedicineHolder* m_TableMedicineHolder = nullptr;
  bool m_Taked = false;  ///< He has fetched for this desk and not yet placed.
};

enum class PharmacyStep { CheckIsNeedMedicine, GoToTakeMedicine, CheckToPlaceMedicineIntoTable, GoToPlaceMedicine };

/// He takes at his own pace rather than by the stack's tween, so his stack is not a carrier's.
class AIPharmacyWorkerController final : public ErrandWorker<AIPharmacyWorkerController, PharmacyStep, Worker> {
 public:
  using PharmacyStates = PharmacyStep;
  static constexpr float kArrivalRadius = 0.1f;

  AIPharmacyWorkerController()
      : ErrandWorker({.arrivalRadius = kArrivalRadius, .buffed = 0, .atStart = false}, kJob,
                     Step::CheckIsNeedMedicine) {}

  std::vector<MedicinePickUpHold> m_MedicinePickUpHold;  ///< In order of priority.
  MedicineHolder* m_MedicineHolder = nullptr;
  float m_MedicinePickUpSpeed = 1;      ///< Items a second that he takes at an output.
  int m_OneMedicinePickUpCapacity = 2;  ///< The most that he takes at one output.

  const Object& Home() const { return *m_DefaultMovePosition; }

 private:
  void CheckIsNeedMedicine();
  void GoToTakeMedicine();
  void CheckToPlaceMedicineIntoTable();
  void GoToPlaceMedicine();
  /// How many more he may take for the reserved route's desk.
  int RoomForRoute() const;

  static constexpr std::array<Row, 4> kJob = {{
      {Step::CheckIsNeedMedicine, &AIPharmacyWorkerController::CheckIsNeedMedicine, "waiting for a desk to empty"},
      {Step::GoToTakeMedicine, &AIPharmacyWorkerController::GoToTakeMedicine, "fetching for a desk"},
      {Step::CheckToPlaceMedicineIntoTable, &AIPharmacyWorkerController::CheckToPlaceMedicineIntoTable,
       "stocking a desk"},
      {Step::GoToPlaceMedicine, &AIPharmacyWorkerController::GoToPlaceMedicine, "stocking a desk"},
  }};

  MedicinePickUpHold* m_TargetMedicinePickUpHold = nullptr;
  bool m_TakedMedicine = false;
  int m_HowMuchTakedMedicineOneIndex = 0;  ///< Taken at the present output.
  float m_SinceLastPickUp = 0;
};

}  // namespace bedside

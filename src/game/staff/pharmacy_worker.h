/// The pharmacy worker keeps the pharmacy's desks stocked from machine outputs, along fixed routes. He is not hired,
/// takes no upgrades and saves nothing: he works while his object is active.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace bedside {

class AiMover;
class MedicineHolder;
class MedicinePickUpPosition;
class TableMedicineHolder;

/// One of his routes: from an output to the desk that it stocks.
struct MedicinePickUpHold {
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;
  TableMedicineHolder* m_TableMedicineHolder = nullptr;
  bool m_Taked = false;  ///< He has fetched for this desk and not yet placed.
};

class AIPharmacyWorkerController : public Component {
 public:
  enum class PharmacyStates { CheckIsNeedMedicine, GoToTakeMedicine, CheckToPlaceMedicineIntoTable, GoToPlaceMedicine };
  static constexpr float kArrivalRadius = 0.1f;

  AiMover* m_AiMover = nullptr;
  std::vector<MedicinePickUpHold> m_MedicinePickUpHold;  ///< In order of priority.
  MedicineHolder* m_MedicineHolder = nullptr;
  float m_MedicinePickUpSpeed = 1;      ///< Items a second that he takes at an output.
  int m_OneMedicinePickUpCapacity = 2;  ///< The most that he takes at one output.
  Object* m_DefaultPosition = nullptr;

  PharmacyStates State() const { return m_PharmacyStates; }
  const Object& Home() const { return *m_DefaultPosition; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  void CheckIsNeedMedicine();
  void GoToTakeMedicine();
  void CheckToPlaceMedicineIntoTable();
  void GoToPlaceMedicine();
  /// One step towards the target; true once he is there, which clears it.
  bool MovoToTarget();
  /// How many more he may take for the reserved route's desk.
  int RoomForRoute() const;

  const Object* m_Target = nullptr;
  MedicinePickUpHold* m_TargetMedicinePickUpHold = nullptr;
  bool m_TakedMedicine = false;
  int m_HowMuchTakedMedicineOneIndex = 0;  ///< Taken at the present output.
  float m_SinceLastPickUp = 0;
  PharmacyStates m_PharmacyStates = PharmacyStates::CheckIsNeedMedicine;
};

}  // namespace bedside

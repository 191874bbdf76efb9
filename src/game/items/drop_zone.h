/// The pad from which the doctor fills a shelf. It shows only while he carries the shelf's kind.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/physics/collider.h"

namespace bedside {

class MedicineHolder;
class MedicineStackHolder;
class RugPlane;

class MedicineDropIntoTable : public Component {
 public:
  static inline Event<MedicineDropIntoTable&> m_AddToMedicineDropManager;

  MedicineStackHolder* m_MedicineHolder = nullptr;
  RugPlane* m_RugPlane = nullptr;

  void ActivateMedicineDropIntoTable();
  void DisableMedicineDropIntoTable();
  void ActivateRugPlane();
  void DiActivateRugPlane();
  MedicineStackHolder* ReturnMedicineStackHolder() const { return m_MedicineHolder; }

  void OnFirstFrame() override;

 private:
  bool m_Activated = false;
};

/// On the trigger of a pad beside a drop zone. On the zone nothing happens while he also touches this pad, so while the
/// zone shows, the trigger is drawn back from it; while it is hidden, the whole pad takes him at the first touch.
class ClearOfDropZone final : public Component {
 public:
  Collider* m_Trigger = nullptr;
  const Object* m_DropZone = nullptr;
  Collider::Shape m_Whole{}, m_DrawnBack{};

  void OnPhysicsStep() override;

 private:
  /// Whether the whole pad takes the doctor where he stands and the drawn-back one does not.
  bool OnlyTheWholePadTakesTheDoctor() const;
};

class MedicineDropPositionsManager : public Component {
 public:
  MedicineHolder* m_MedicineHolder = nullptr;  ///< The doctor's.

  void AddToList(MedicineDropIntoTable& zone);
  /// Shows the zones for what is carried, and hides the others.
  void ActivateMedicineDropPosition();

  void OnEnable() override;

 private:
  std::vector<MedicineDropIntoTable*> m_MedicineDropIntoTableList;
};

}  // namespace bedside

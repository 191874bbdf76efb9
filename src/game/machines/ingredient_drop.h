/// On the doctor: hands a machine what it needs of his stack while he is in its intake zone, standing or not.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class MedicineHolder;

class DropIgridiantsIntoMachine : public Component {
 public:
  /// Shortly after each ingredient that the doctor hands over.
  static inline Event<> m_CheckMedicineMakingTask;

  MedicineHolder* m_MedicineHolder = nullptr;

  void OnTriggerStay(Collider& other) override;
};

}  // namespace bedside

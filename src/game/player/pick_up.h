/// How the doctor takes items from stands, shelves and desks, and fills shelves: by standing still on their pads.
#pragma once

#include "game/foundation/medicine_type.h"
#include "game/player/doctor_trigger.h"

namespace bedside {

class ItemPickUpPositionFromDesk;
class ItemSource;
class MedicineDropIntoTable;

class MedicinePickUp : public DoctorTrigger {
 public:
  using DoctorTrigger::DoctorTrigger;

  /// An item of this kind was put on a shelf.
  static inline Event<MedicineType> m_CheckDropIntoTableTask;

  void OnPhysicsStep() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  /// His stay on one trigger. Of two that he touches, the one entered last counts.
  struct Visit {
    Ref<Collider> trigger;
    ItemSource* source = nullptr;  ///< Null at a desk.
    bool heldBack = false;         ///< He has put down onto its shelf while on it: it gives nothing until he moves.
  };

  /// The visit that such a trigger belongs to, or null.
  Visit* VisitFor(const Collider& trigger);
  void Enter(Visit& visit, Collider& trigger);
  void Stay(const Visit& visit);
  void Leave(Visit& visit);
  void TryToTake(ItemSource& source);
  void ShowNoSpace();
  void FillShelf(MedicineDropIntoTable& zone);

  Visit stand_, table_;
  bool m_HintActivated = false;
  bool m_MedicineTaked = false;
  float m_HintShowTime = 0;  ///< Seconds until a stack that has filled up here is remarked on.
};

class MedicinePickUpFromTable : public DoctorTrigger {
 public:
  using DoctorTrigger::DoctorTrigger;

  float m_MedicinePickUpSpeed = 1;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

}  // namespace bedside

/// Entries that need nothing of the player: they tell the game that a medicine has come into play.
#pragma once

#include "engine/core/component.h"
#include "game/foundation/game_manager.h"
#include "game/foundation/medicine_type.h"
#include "game/foundation/unlock_contracts.h"
#include "game/items/medicine_manager.h"

namespace bedside {

/// Done as soon as it is offered. It is not saved, so it is raised again at every start, and raises no completion.
class MedicineEntry : public Component, public IUnlock {
 public:
  MedicineType m_IntriduceMedicineType{};

  bool IsUnlcokedArea() const final { return m_IsActivated; }
  void UnlockObject() final {
    if (!std::exchange(m_IsActivated, true)) Announcement()(m_IntriduceMedicineType);
  }
  void DebugUnlockObject() final { UnlockObject(); }
  bool IsPurchareObjectActive() const final { return m_IsActivated; }
  void ActivatePurchare(int, bool) final { UnlockObject(); }
  void ActivateRestoreData() final {}
  int ReturnMoney() const final { return 0; }
  float ReturnActivationDelayTime() const final { return 0; }

 private:
  virtual const Event<MedicineType>& Announcement() const = 0;

  bool m_IsActivated = false;
};

/// Adds the medicine to one of the lists from which patients' needs are drawn.
class AddToListMedicine final : public MedicineEntry {
 public:
  bool m_EmergencyMedicine = false;
  bool m_SimpleMedicine = false;

 private:
  const Event<MedicineType>& Announcement() const override {
    if (m_SimpleMedicine) return MedicineManager::m_AddSimpleDeseaseToList;
    return m_EmergencyMedicine ? MedicineManager::m_AddToListDiagnozeAreaMedicinePickUp
                               : MedicineManager::m_AddToListMedicinePickUp;
  }
};

/// Steers the next patient towards the medicine.
class IntriduceNewMedicine final : public MedicineEntry {
 public:
  bool m_IsEmergencyMedicine = false;
  bool m_IntriduceNewPatient = false;

 private:
  const Event<MedicineType>& Announcement() const override {
    if (m_IntriduceNewPatient) return GameManager::m_IntriduceNewPatientAction;
    return m_IsEmergencyMedicine ? GameManager::m_IntriduceEmergencyMedicine : GameManager::m_IntriduceMedicine;
  }
};

}  // namespace bedside

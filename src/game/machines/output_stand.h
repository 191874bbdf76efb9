/// The table beside a machine on which its products are laid, and the kinds of it.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/items/medicine_spawner.h"

namespace bedside {

class RugPlane;
class SoundEffect;

class OutputStand : public Component, public IMedicneSpawner {
 public:
  enum class Lay {
    Batch,   ///< A start fills every slot, one after the other; the pick-up opens when all are there.
    Single,  ///< A start lays one product; the pick-up opens with the first.
  };
  enum class Flight {
    None,      ///< Appears in its slot.
    Straight,  ///< Slides from m_SpawnPosition.
    Bounce,    ///< Drops from m_SpawnPosition.
    Jump,      ///< Jumps from m_SpawnPosition.
    Waypoint,  ///< Slides to m_MovePosition, and jumps from there.
  };
  struct Design {
    Lay lay = Lay::Batch;
    Flight flight = Flight::Waypoint;
    bool turnsInJump = true;       ///< To the slot's rotation.
    bool switchesTrigger = false;  ///< The pick-up's trigger is off while it grows and shrinks.
    bool immediate = false;        ///< Shows the pick-up and re-arms the machine without waiting.
  };
  struct SpawnLocation {
    Object* m_SpawnLocation = nullptr;
    Medicine* m_SpawnedMedicine = nullptr;  ///< Set once it may be taken.
    bool m_IsFreeSlot = true;               ///< False from the moment that a product sets out for it.
  };

  std::vector<SpawnLocation> m_SpawnMedicine;
  Object* m_SpawnPosition = nullptr;
  Object* m_MovePosition = nullptr;
  MedicineType m_MedicineType{};
  float m_SpawnTime = 1;  ///< Seconds between two products of a batch.
  float m_MoveTime = 1;   ///< Seconds for each leg of a flight, and before the pick-up shows.
  float m_JumpPower = 1;
  Object* m_MedicinePickUp = nullptr;  ///< Inactive while there is nothing to take.
  RugPlane* m_Rugplane = nullptr;
  SoundEffect* spawnSound = nullptr;  ///< Null for the usual one.

  Event<> m_EndSpawnMedicine;        ///< The products are ready.
  Event<> m_ActivateIngridiantSpot;  ///< The last one has been taken.

  virtual void StartSpawnMedicine();
  /// Products that lie here or are on their way.
  int Count() const { return m_SpawnedMedicineCount; }

  /// The one that was laid last.
  Medicine* ReturnMedicine() override;
  void TakeMedicine() override;
  MedicineType ReturnMedicineType() const override { return m_MedicineType; }
  bool ReturnIsFreeSpace() const override { return m_SpawnedMedicineCount < std::ssize(m_SpawnMedicine); }

 protected:
  explicit OutputStand(const Design& design) : design_(design) {}

  /// Sends a product to the first free slot, if there is one.
  void LayOne();
  void ActivatePickUpPosition();

 private:
  Routine SpawnMedicine();
  SpawnLocation* ReturnSpawnPosition();
  SpawnLocation* FindMedicine();
  void Fly(Medicine& product, SpawnLocation& slot);
  void JumpInto(Medicine& product, SpawnLocation& slot);
  void ShowPickUp();
  void DisablePickUpPosition();
  void SwitchTrigger(bool on);

  Design design_;
  int m_SpawnedMedicineCount = 0;
  SpawnLocation* m_TakedMedicine = nullptr;
  bool offered_ = false;  ///< The pick-up is shown, or about to be.
};

class PillMachineMedicineSpawn final : public OutputStand {
 public:
  PillMachineMedicineSpawn() : OutputStand({.turnsInJump = false}) {}
};

class SyrupMachineMedicineSpawn final : public OutputStand {
 public:
  SyrupMachineMedicineSpawn() : OutputStand({}) {}
};

class SyrupUpgradeMachineMedicineSpawn final : public OutputStand {
 public:
  SyrupUpgradeMachineMedicineSpawn() : OutputStand({.flight = Flight::Bounce, .switchesTrigger = true}) {}
};

class UpgradePillMachineMedicineSpawn final : public OutputStand {
 public:
  UpgradePillMachineMedicineSpawn() : OutputStand({.flight = Flight::None, .switchesTrigger = true}) {}
};

}  // namespace bedside

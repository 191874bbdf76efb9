/// The table beside a machine on which its products are laid, and the kinds of it.
#pragma once

#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "game/items/medicine_spawner.h"

namespace bedside {

class Animator;
class RugPlane;
class SoundEffect;

/// A member says only how it differs, in its Design; one whose products need more (a kind chosen at the lay, a skin)
/// overrides the hooks at the end.
class OutputStand : public Component, public IMedicneSpawner {
 public:
  enum class Lay {
    Batch,   ///< A start fills every slot, one every m_SpawnTime; the pick-up opens when all are there.
    AtOnce,  ///< A start fills every free slot in the same frame; the pick-up opens when all are there.
    Single,  ///< A start lays one product; the pick-up opens once `offersAt` lie there.
  };
  enum class Flight {
    None,      ///< Appears in its slot.
    Straight,  ///< Slides from an emit point.
    Bounce,    ///< Drops from an emit point.
    Jump,      ///< Jumps from an emit point.
    Waypoint,  ///< Slides to a waypoint, and jumps from there.
  };
  enum class PickUp {
    Own,       ///< Shows and hides its pick-up, and tells its machine.
    External,  ///< Someone else opens and closes the pick-up; nothing is told.
  };
  struct Design {
    Lay lay = Lay::Batch;
    Flight flight = Flight::Waypoint;
    bool turnsInJump = true;       ///< To the slot's rotation.
    bool switchesTrigger = false;  ///< The pick-up's trigger is off while it grows and shrinks.
    bool immediate = false;        ///< Shows the pick-up and re-arms the machine without waiting.
    /// Single: products that must lie there before the pick-up opens. Until then each lay fires `refire` on the
    /// machine's animator, so that its clip plays again and lays the next.
    int offersAt = 1;
    std::string_view refire{};
    PickUp pickUp = PickUp::Own;
    bool silent = false;  ///< Lays without a sound.
  };
  struct SpawnLocation {
    Object* m_SpawnLocation = nullptr;
    Medicine* m_SpawnedMedicine = nullptr;  ///< Set once it may be taken.
    bool m_IsFreeSlot = true;               ///< False from the moment that a product sets out for it.
  };

  std::vector<SpawnLocation> m_SpawnMedicine;
  std::vector<Object*> m_SpawnPosition;  ///< Emit points, used in turn.
  std::vector<Object*> m_MovePosition;   ///< Waypoints, used in turn.
  MedicineType m_MedicineType{};
  float m_SpawnTime = 1;  ///< Seconds between two products of a batch.
  float m_MoveTime = 1;   ///< Seconds for each leg of a flight, and before the pick-up shows.
  float m_JumpPower = 1;
  Object* m_MedicinePickUp = nullptr;  ///< Inactive while there is nothing to take.
  RugPlane* m_Rugplane = nullptr;
  Animator* m_MachineAnimator = nullptr;  ///< For `refire`.
  SoundEffect* spawnSound = nullptr;      ///< Null for the usual one.

  Event<> m_EndSpawnMedicine;                    ///< The products are ready.
  Event<MedicineType> m_ActivateIngridiantSpot;  ///< The last one, of this kind, has been taken.

  void StartSpawnMedicine();
  void SpawnMedicine() { StartSpawnMedicine(); }
  /// Products that lie here or are on their way.
  int Count() const { return m_SpawnedMedicineCount; }
  int ReturnSpawnedMedicineCount() const { return m_SpawnedMedicineCount; }
  const Design& design() const { return design_; }

  /// The one that was laid last.
  Medicine* ReturnMedicine() override;
  void TakeMedicine() override;
  MedicineType ReturnMedicineType() const override { return m_MedicineType; }
  bool ReturnIsFreeSpace() const override { return m_SpawnedMedicineCount < std::ssize(m_SpawnMedicine); }

 protected:
  explicit OutputStand(const Design& design) : design_(design) {}

  /// The kind that the next lay takes from the pool.
  virtual MedicineType KindToLay() const { return m_MedicineType; }
  /// The product is in the world, active, and on its way.
  virtual void OnLaid(Medicine&) {}
  /// Slots are searched from the last, so that the first laid is the last offered.
  virtual bool OffersFirstSlotFirst() const { return false; }

 private:
  Routine FillSlowly();
  /// Sends a product to the first free slot, if there is one.
  bool LayOne();
  SpawnLocation* ReturnSpawnPosition();
  SpawnLocation* FindMedicine();
  Object& NextOf(std::vector<Object*>& points, size_t& index);
  void Fly(Medicine& product, SpawnLocation& slot);
  void JumpInto(Medicine& product, SpawnLocation& slot);
  void ActivatePickUpPosition();
  void ShowPickUp();
  void DisablePickUpPosition();
  void SwitchTrigger(bool on);

  Design design_;
  int m_SpawnedMedicineCount = 0;
  SpawnLocation* m_TakedMedicine = nullptr;
  bool offered_ = false;  ///< The pick-up is shown, or about to be.
  size_t spawnIndex = 0, spawnIndexMovePos = 0;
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

/// Lays one product a call, by way of a waypoint; the pick-up opens with the first.
class OPerationToolsMachineMedicineSpawn final : public OutputStand {
 public:
  OPerationToolsMachineMedicineSpawn() : OutputStand({.lay = Lay::Single, .turnsInJump = false}) {}
};

}  // namespace bedside

/// Anything that a character can carry, and the floor's pool of such items.
#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/foundation/medicine_type.h"

namespace bedside {

class MedicinePooler;
class SoundEffect;

/// Its object is centred on the item, and its children are what is seen of it.
class Medicine : public Component {
 public:
  using MedicineType = bedside::MedicineType;
  enum class ObjectType { Ingridiant, Medicine };

  /// What all items of one kind have in common.
  struct Template {
    MedicineType m_MedicineType{};
    int SlotSpaceRequirement = 1;
    float m_High = 0.4f;
    SoundEffect* pickupSoundAddon = nullptr;  ///< Played when it lands in a carried stack.
  };

  explicit Medicine(const Template& kind) : kind_(kind) {}

  MedicineType ReturnMedicineType() const { return kind_.m_MedicineType; }
  ObjectType ReturnObjectType() const { return IsIngredient() ? ObjectType::Ingridiant : ObjectType::Medicine; }
  bool IsIngredient() const { return bedside::IsIngredient(kind_.m_MedicineType); }
  int ReturnSlotSpaceRequirement() const { return kind_.SlotSpaceRequirement; }
  float ReturnObjectHigh() const { return kind_.m_High; }
  SoundEffect* PickUpSound() const { return kind_.pickupSoundAddon; }

  /// Hides the item without freeing it.
  void SetVisible(bool visible);
  void SetPool(MedicinePooler* pool) { m_MedicinePooler = pool; }
  /// Does nothing for an item that has no pool.
  void OnMedicineReturnToPool();

 private:
  Template kind_;
  MedicinePooler* m_MedicinePooler = nullptr;
};

/// An item is free whenever its own object is switched off, so that is all a consumer has to do.
class MedicinePooler : public SingletonBase<MedicinePooler> {
 public:
  std::vector<Medicine::Template> m_Medicine;

  /// An inactive item at scale 1, to be placed and activated before the next request. Null for a kind with no template.
  Medicine* ReturnMedicine(MedicineType type);
  /// The same, already popping in as a child of `place`.
  Medicine* PopInAt(MedicineType type, Object& place);
  void OnMedicineReturnToPool(Medicine& item) { item.object().SetActive(false); }
  const Medicine::Template* TemplateOf(MedicineType type) const;

 private:
  Medicine* CreateMedicine(MedicineType type);

  std::vector<Ref<Medicine>> m_MedicineSpawnedList;  ///< Each item once, for life.
};

}  // namespace bedside

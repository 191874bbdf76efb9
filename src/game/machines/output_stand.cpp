#include "game/machines/output_stand.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/items/medicine.h"
#include "game/items/rug_plane.h"

namespace bedside {

void OutputStand::StartSpawnMedicine() {
  if (design_.lay == Lay::Batch) {
    StartRoutine(SpawnMedicine());
  } else {
    LayOne();
    ActivatePickUpPosition();
  }
}

Routine OutputStand::SpawnMedicine() {
  while (ReturnIsFreeSpace()) {
    LayOne();
    co_await Seconds(m_SpawnTime);
  }
  ActivatePickUpPosition();
}

void OutputStand::LayOne() {
  SpawnLocation* slot = ReturnSpawnPosition();
  if (!slot) return;
  Medicine& product = *MedicinePooler::Instance()->ReturnMedicine(m_MedicineType);
  slot->m_IsFreeSlot = false;
  ++m_SpawnedMedicineCount;
  tween::Kill(product.object());
  product.object().PlaceAt(design_.flight == Flight::None ? *slot->m_SpawnLocation : *m_SpawnPosition);
  product.object().SetActive(true);
  Fly(product, *slot);
  The::Sounds->SpawnMedicineSound(slot->m_SpawnLocation->Position(), spawnSound);
}

void OutputStand::Fly(Medicine& product, SpawnLocation& slot) {
  const auto moveTo = [&](const Object& spot, Ease ease) {
    return tween::Move(product.object(), spot.Position(), m_MoveTime).SetEase(ease).SetOwner(*this);
  };
  switch (design_.flight) {
    case Flight::None: slot.m_SpawnedMedicine = &product; break;
    case Flight::Straight:
      moveTo(*slot.m_SpawnLocation, Ease::Linear).OnComplete([&] { slot.m_SpawnedMedicine = &product; });
      break;
    case Flight::Bounce:
      moveTo(*slot.m_SpawnLocation, Ease::OutBounce);
      slot.m_SpawnedMedicine = &product;
      break;
    case Flight::Jump: JumpInto(product, slot); break;
    case Flight::Waypoint:
      moveTo(*m_MovePosition, Ease::Linear).OnComplete([this, &product, &slot] { JumpInto(product, slot); });
      break;
  }
}

void OutputStand::JumpInto(Medicine& product, SpawnLocation& slot) {
  const Object& place = *slot.m_SpawnLocation;
  tween::Jump(product.object(), place.Position(), m_JumpPower, 1, m_MoveTime);
  if (design_.turnsInJump) tween::Rotate(product.object(), place.Rotation(), m_MoveTime).SetEase(Ease::Linear);
  slot.m_SpawnedMedicine = &product;
}

OutputStand::SpawnLocation* OutputStand::ReturnSpawnPosition() {
  const auto slot = std::ranges::find(m_SpawnMedicine, true, &SpawnLocation::m_IsFreeSlot);
  return slot == m_SpawnMedicine.end() ? nullptr : &*slot;
}

OutputStand::SpawnLocation* OutputStand::FindMedicine() {
  const auto slot = std::find_if(m_SpawnMedicine.rbegin(), m_SpawnMedicine.rend(),
                                 [](const SpawnLocation& each) { return each.m_SpawnedMedicine != nullptr; });
  return slot == m_SpawnMedicine.rend() ? nullptr : &*slot;
}

Medicine* OutputStand::ReturnMedicine() {
  m_TakedMedicine = FindMedicine();
  return m_TakedMedicine ? m_TakedMedicine->m_SpawnedMedicine : nullptr;
}

void OutputStand::TakeMedicine() {
  SpawnLocation* slot = std::exchange(m_TakedMedicine, nullptr);
  if (!slot) return;
  slot->m_SpawnedMedicine = nullptr;
  slot->m_IsFreeSlot = true;
  if (--m_SpawnedMedicineCount == 0) DisablePickUpPosition();
}

void OutputStand::ActivatePickUpPosition() {
  if (std::exchange(offered_, true)) return;
  if (design_.immediate) return ShowPickUp();
  After(m_MoveTime, [this] { ShowPickUp(); });
}

void OutputStand::ShowPickUp() {
  m_EndSpawnMedicine();
  // A worker may have emptied the table meanwhile, and showing it now would cut short the shrink that re-arms.
  if (m_SpawnedMedicineCount == 0) return;
  m_Rugplane->ResetRugPlane();
  tween::PopIn(*m_MedicinePickUp).OnComplete([this] { SwitchTrigger(true); });
}

void OutputStand::DisablePickUpPosition() {
  offered_ = false;
  if (design_.immediate) m_ActivateIngridiantSpot();
  SwitchTrigger(false);
  tween::Kill(*m_MedicinePickUp);
  tween::Scale(*m_MedicinePickUp, 0, tween::kPopSeconds).SetEase(Ease::InBack).OnComplete([this] {
    if (!design_.immediate && m_SpawnedMedicineCount == 0) m_ActivateIngridiantSpot();
    m_MedicinePickUp->SetActive(false);
  });
}

void OutputStand::SwitchTrigger(bool on) {
  if (design_.switchesTrigger) m_MedicinePickUp->Get<Collider>()->SetEnabled(on);
}

}  // namespace bedside

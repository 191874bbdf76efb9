/*
 * Lays pooled products into slots and offers them through a pick-up. A slot is reserved when a
 * product sets out, may be taken once its product pointer is set, and is free again after the
 * take; the count covers reserved slots too. Takers call ReturnMedicine and then TakeMedicine.
 * Unless someone else runs the pick-up, taking the last product closes it and reports that the
 * table is empty.
 */
#include "game/machines/output_stand.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/audio/sounds.h"
#include "game/items/medicine.h"
#include "game/items/rug_plane.h"

namespace bedside {

void OutputStand::StartSpawnMedicine() {
  switch (design_.lay) {
    case Lay::Batch: StartRoutine(FillSlowly()); break;
    case Lay::AtOnce:
      while (LayOne()) {
      }
      ActivatePickUpPosition();
      break;
    case Lay::Single:
      if (!LayOne()) break;
      // With offersAt at 3, the first two lays fire the trigger and the third opens the pick-up.
      if (m_SpawnedMedicineCount < design_.offersAt) {
        if (!design_.refire.empty()) m_MachineAnimator->SetTrigger(design_.refire);
      } else {
        ActivatePickUpPosition();
      }
      break;
  }
}

Routine OutputStand::FillSlowly() {
  while (ReturnIsFreeSpace()) {
    LayOne();
    // The wait follows the last product too: three slots at 1 second are laid at 0, 1 and 2, and
    // the pick-up is asked for at 3.
    co_await Seconds(m_SpawnTime);
  }
  ActivatePickUpPosition();
}

bool OutputStand::LayOne() {
  SpawnLocation* slot = ReturnSpawnPosition();
  if (!slot) return false;
  Medicine& product = *MedicinePooler::Instance()->ReturnMedicine(KindToLay());
  // Reserved before the flight, so that the next lay picks another slot; otherwise the loop that
  // fills the table in one frame would not end.
  slot->m_IsFreeSlot = false;
  ++m_SpawnedMedicineCount;
  tween::Kill(product.object());
  product.object().PlaceAt(design_.flight == Flight::None ? *slot->m_SpawnLocation
                                                          : NextOf(m_SpawnPosition, spawnIndex));
  OnLaid(product);
  product.object().SetActive(true);
  Fly(product, *slot);
  if (!design_.silent) The::Sounds->SpawnMedicineSound(slot->m_SpawnLocation->Position(), spawnSound);
  return true;
}

Object& OutputStand::NextOf(std::vector<Object*>& points, size_t& index) {
  // The index keeps growing and wraps by the remainder: with 3 points, index 4 gives the second.
  // The list must not be empty.
  Object& point = *points[index % points.size()];
  ++index;
  return point;
}

// Sets when the product may be taken: at once if it appears, bounces or jumps, but only after the
// slide if it goes straight or by a waypoint. The callbacks keep a reference to the slot, so the
// slot list must not be resized during a flight.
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
      moveTo(NextOf(m_MovePosition, spawnIndexMovePos), Ease::Linear).OnComplete([this, &product, &slot] {
        JumpInto(product, slot);
      });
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
  const auto holds = [](const SpawnLocation& each) { return each.m_SpawnedMedicine != nullptr; };
  if (OffersFirstSlotFirst()) {
    const auto slot = std::ranges::find_if(m_SpawnMedicine, holds);
    return slot == m_SpawnMedicine.end() ? nullptr : &*slot;
  }
  const auto slot = std::find_if(m_SpawnMedicine.rbegin(), m_SpawnMedicine.rend(), holds);
  return slot == m_SpawnMedicine.rend() ? nullptr : &*slot;
}

Medicine* OutputStand::ReturnMedicine() {
  // Remembers the slot for the TakeMedicine that follows; asking again searches afresh.
  m_TakedMedicine = FindMedicine();
  return m_TakedMedicine ? m_TakedMedicine->m_SpawnedMedicine : nullptr;
}

void OutputStand::TakeMedicine() {
  // Clearing the choice makes a second take, or one without a prior ask, do nothing, so the count
  // drops once per product.
  SpawnLocation* slot = std::exchange(m_TakedMedicine, nullptr);
  if (!slot) return;
  slot->m_SpawnedMedicine = nullptr;
  slot->m_IsFreeSlot = true;
  if (--m_SpawnedMedicineCount == 0 && design_.pickUp == PickUp::Own) DisablePickUpPosition();
}

void OutputStand::ActivatePickUpPosition() {
  // Later lays find the flag already set and do not show the pick-up twice.
  if (design_.pickUp == PickUp::External || std::exchange(offered_, true)) return;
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
  // Cleared before the event, so that a machine that lays again from within it can offer its
  // products anew.
  offered_ = false;
  if (design_.immediate) {
    m_ActivateIngridiantSpot(m_MedicineType);
    // The machine may have laid again at once.
    if (m_SpawnedMedicineCount > 0) return;
  }
  SwitchTrigger(false);
  tween::Kill(*m_MedicinePickUp);
  tween::Scale(*m_MedicinePickUp, 0, tween::kPopSeconds).SetEase(Ease::InBack).OnComplete([this] {
    // Without the immediate design, the machine hears of the empty table only after the shrink,
    // and not if something was laid meanwhile.
    if (!design_.immediate && m_SpawnedMedicineCount == 0) m_ActivateIngridiantSpot(m_MedicineType);
    m_MedicinePickUp->SetActive(false);
  });
}

void OutputStand::SwitchTrigger(bool on) {
  if (design_.switchesTrigger) m_MedicinePickUp->Get<Collider>()->SetEnabled(on);
}

}  // namespace bedside

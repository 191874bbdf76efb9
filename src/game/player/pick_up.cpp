#include "game/player/pick_up.h"

#include "engine/core/time.h"
#include "game/foundation/tags.h"
#include "game/items/desk.h"
#include "game/items/drop_zone.h"
#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/player/player_controller.h"
#include "game/player/player_hints.h"

namespace bedside {
namespace {

constexpr float kFullStackGrace = 1;
constexpr float kDropGlowSeconds = 0.2f;

ItemPickUpPositionFromDesk* DeskOf(const Collider& trigger) {
  return TaggedAs<ItemPickUpPositionFromDesk>(trigger, tags::kPickUpFromTable);
}

}  // namespace

MedicinePickUp::Visit* MedicinePickUp::VisitFor(const Collider& trigger) {
  if (trigger.HasTag(tags::kPickUp)) return &stand_;
  return trigger.HasTag(tags::kPickUpFromTable) ? &table_ : nullptr;
}

void MedicinePickUp::OnPhysicsStep() {
  // A stand that closes or a box that vanishes under him sends no exit.
  for (Visit* visit : {&stand_, &table_}) {
    if (visit->trigger && !visit->trigger->IsActiveAndEnabled()) Leave(*visit);
  }
}

void MedicinePickUp::OnTriggerEnter(Collider& other) {
  if (Visit* visit = VisitFor(other)) Enter(*visit, other);
}

void MedicinePickUp::OnTriggerStay(Collider& other) {
  if (Visit* visit = VisitFor(other)) {
    if (!visit->trigger) Enter(*visit, other);
    visit->heldBack &= IsStandingStill();
    if (visit->trigger == &other) Stay(*visit);
  } else if (auto* zone = TaggedAs<MedicineDropIntoTable>(other, tags::kDropZone)) {
    FillShelf(*zone);
  }
}

void MedicinePickUp::OnTriggerExit(Collider& other) {
  if (Visit* visit = VisitFor(other); visit && visit->trigger == &other) Leave(*visit);
}

void MedicinePickUp::Enter(Visit& visit, Collider& trigger) {
  if (visit.trigger) Leave(visit);
  visit = {&trigger, trigger.Get<ItemSource>()};
  m_HintActivated = m_MedicineTaked = false;
  m_HintShowTime = kFullStackGrace;
  if (visit.source && Stack().IsEmptySlot() && visit.source->MedicinePickUp()) visit.source->ActivateRugPlane();
}

void MedicinePickUp::Leave(Visit& visit) {
  Doctor().m_PlayerHints->DisableLabel();
  if (visit.trigger && visit.source) {
    visit.source->ResetMedicinePickTime();
    visit.source->DiActivateRugPlane();
  }
  visit = {};
}

void MedicinePickUp::Stay(const Visit& visit) {
  if (visit.heldBack) return;
  // His hands full of what a shelf wants, the zone beside its pad shows where to put it down: no hint.
  const auto* shelf = dynamic_cast<const MedicineStackHolder*>(visit.source);
  const bool wanted =
      shelf && shelf->ReturnIsNeededMedicine() && Stack().IsHolderHaveThisMedicine(shelf->ReturnMedicineType());
  if (!Stack().IsEmptySlot() && wanted) return;
  if (!Stack().IsEmptySlot()) {
    if (!m_MedicineTaked || (!m_HintActivated && m_HintShowTime <= 0)) ShowNoSpace();
    m_HintShowTime -= Time::Delta();
    if (visit.source) visit.source->DiActivateRugPlane();
  } else if (visit.source && HasHandsFree()) {
    TryToTake(*visit.source);
  }
}

void MedicinePickUp::TryToTake(ItemSource& source) {
  Medicine* item = source.MedicinePickUp();
  if (!item) return source.DiActivateRugPlane();
  if (!source.PickUpMedicineTimer(Time::Delta())) return;

  // A shelf asks only for space, even for an ingredient.
  auto* shelf = dynamic_cast<MedicineStackHolder*>(&source);
  if (shelf ? Stack().ReturnEmptySpaceCount() < item->ReturnSlotSpaceRequirement() : !Stack().HasRoomFor(*item)) {
    if (!m_HintActivated) ShowNoSpace();
    return;
  }
  m_MedicineTaked = true;
  Stack().AddMedicine(*item);
  shelf ? shelf->TakeMedicine(*item) : static_cast<MedicinePickUpPosition&>(source).TakeMedicine();
}

void MedicinePickUp::ShowNoSpace() {
  Doctor().m_PlayerHints->LabelActivationWithDisapear("NO SPACE");
  m_HintActivated = true;
}

void MedicinePickUp::FillShelf(MedicineDropIntoTable& zone) {
  // With a foot on another pad of the same kind he would take back what he has just put down. The pad of a shelf of
  // another kind beside it, which may reach over the zone's edge, stops nothing; nor does the shelf's own pad, unless
  // he has just taken from it, and it then gives nothing until he moves.
  MedicineStackHolder& shelf = *zone.ReturnMedicineStackHolder();
  const auto* touched = dynamic_cast<const MedicineStackHolder*>(table_.source);
  const bool own = table_.trigger && touched == &shelf && !m_MedicineTaked;
  const bool takesBack =
      table_.trigger && !own && (!touched || touched->ReturnMedicineType() == shelf.ReturnMedicineType());
  if (takesBack || !Stack().IsAnimationEnded() || !HasHandsFree()) return;
  const MedicineType kind = shelf.ReturnMedicineType();
  const auto canDrop = [&] { return shelf.ReturnIsNeededMedicine() && Stack().IsHolderHaveThisMedicine(kind); };
  if (!canDrop()) return;

  zone.ActivateRugPlane();
  table_.heldBack |= own;
  while (canDrop()) {
    Medicine& item = *Stack().ReturnMedicineByType(kind);
    m_CheckDropIntoTableTask(kind);
    Stack().RemoveMedicineFromList(item);
    shelf.AddMedicine(item);
  }
  zone.After(kDropGlowSeconds, [&zone] { zone.DiActivateRugPlane(); });
}

void MedicinePickUpFromTable::OnTriggerEnter(Collider& other) {
  ItemPickUpPositionFromDesk* desk = DeskOf(other);
  if (desk && desk->IsEmptyList() && Stack().IsEmptySlot()) desk->ActivateLabel();
}

void MedicinePickUpFromTable::OnTriggerStay(Collider& other) {
  ItemPickUpPositionFromDesk* desk = DeskOf(other);
  if (!desk || !Stack().IsEmptySlot() || !HasHandsFree()) return;
  if (Medicine* item = desk->MedicinePickUp(m_MedicinePickUpSpeed)) Stack().AddMedicine(*item);
}

void MedicinePickUpFromTable::OnTriggerExit(Collider& other) {
  if (ItemPickUpPositionFromDesk* desk = DeskOf(other)) desk->DiActivateLabel();
}

}  // namespace bedside

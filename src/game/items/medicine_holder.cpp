/*
 * Keeps the carried stack, lowest item first. AddMedicine puts an item in the list at once and
 * starts its flight; OnLateFrame moves it on frame by frame until Land sets it in place and tells
 * the listeners. Removing an item closes the gap, or returns the character to its empty-handed
 * animations when it was the last. The same list gives the heights, the space used and the box
 * that labels keep out of.
 */
#include "game/items/medicine_holder.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/ui/label_layout.h"
#include "game/audio/sounds.h"
#include "game/foundation/haptic_feedback.h"
#include "game/items/special_upgrades.h"

namespace bedside {
namespace {

constexpr float kAddedTimerSeconds = 0.5f;

}  // namespace

void MedicineHolder::OnCreate() {
  m_RootObject = object().Parent();
  // Saved before a boost can replace them, so that DisableSpetcialUpgrade can bring them back.
  m_DefaultAnimatorDefault = m_DefaultAnimator;
  m_CarryMedicineAnimatorDefault = m_CarryMedicineAnimator;
  m_DefaultPosition = object().LocalPosition();
  m_DefaultRotation = object().LocalRotation();
  if (!m_IsPlayer) return;

  // For life, since a boost may run out while the stack is hidden behind a stretcher.
  SpetcialUpgrades& boosts = *SpetcialUpgrades::Instance();
  ListenForLife(boosts.m_ActivateSpetcialUpgrade, &MedicineHolder::ActivateSpetcialUpgrade);
  ListenForLife(boosts.m_DefaultUpgrade, &MedicineHolder::DisableSpetcialUpgrade);
}

Tween MedicineHolder::AddMedicine(Medicine& item) {
  Object& added = item.object();
  tween::Kill(added);
  // The world pose is read before the item changes parent, as the flight starts from where the
  // item was seen.
  flightPosition_ = added.Position();
  flightRotation_ = added.Rotation();
  added.SetParent(&object());
  added.SetLocalScale(1);
  The::Sounds->playerTakeMedicineFromStack.Play3D(object().Position());

  // Marks the one item in flight. If another was still flying, it is no longer skipped by Restack
  // and gets its place there at the latest when this one lands.
  m_Medicine = &item;
  Wake();
  if (m_Animator) m_Animator->SetOverrides(m_CarryMedicineAnimator);
  m_DisableObject();
  m_MedicineList.push_back(&item);
  if (m_IsPlayer) HapticFeedback::Emit();
  // An empty sequence that carries only a delay; the flight itself runs in OnLateFrame and does
  // not depend on it.
  return tween::Sequence().SetDelay(kAddedTimerSeconds);
}

void MedicineHolder::RemoveMedicineFromList(Medicine& item) {
  std::erase(m_MedicineList, &item);
  // The stack may be hidden at this moment, and the item must not stay unseen once it has left.
  item.SetVisible(true);
  // An item taken out in mid-flight ends the flight, or later frames would go on moving it.
  if (&item == m_Medicine) {
    m_Medicine = nullptr;
    medicineAnimTime = 0;
  }
  The::Sounds->spendMedicine.Play3D(object().Position());
  m_Changed();

  if (!IsEmpty()) return Restack();
  FitKeepOut();
  m_ActiveObject();
  if (m_Animator) m_Animator->SetOverrides(m_DefaultAnimator);
}

void MedicineHolder::OnLateFrame() {
  // A stack that holds still costs a frame nothing until the next item flies to it.
  if (IsAnimationEnded()) return Rest();
  medicineAnimTime < MEDICINE_LERP_TIME ? AnimateMedicinePickup() : Land();
}

void MedicineHolder::AnimateMedicinePickup() {
  medicineAnimTime += Time::Delta();
  const float share = Clamp01(medicineAnimTime / MEDICINE_LERP_TIME);
  // Starts from the last flight position and not from the first, so the item speeds up: halfway
  // through the time it covers half of what remains, and at a share of 1 it is exactly on its
  // place. The goal is worked out anew each frame because the carrier moves.
  flightPosition_ = Lerp(flightPosition_, object().Position() + ReturnYHighIndex(m_MedicineList.size() - 1), share);
  flightRotation_ = Slerp(flightRotation_, object().Rotation(), share);
  // Set in world space each frame, so the parent's own movement does not drag the item along.
  m_Medicine->object().SetPosition(flightPosition_);
  m_Medicine->object().SetRotation(flightRotation_);
}

void MedicineHolder::Land() {
  // Cleared before Restack, which would otherwise skip the landed item as still flying.
  SoundEffect* sound = std::exchange(m_Medicine, nullptr)->PickUpSound();
  medicineAnimTime = 0;
  Restack();
  // Listeners hear of an added item only now, so a drop zone for it shows on landing and not at
  // the start of the flight.
  m_Changed();
  if (sound) sound->Play3D(object().Position());
}

void MedicineHolder::Restack() {
  FitKeepOut();
  for (size_t i = 0; i < m_MedicineList.size(); ++i) {
    // The flight places this one; setting it here would make it jump.
    if (m_MedicineList[i] == m_Medicine) continue;
    Object& item = m_MedicineList[i]->object();
    if (item.Parent() != &object()) item.SetParent(&object());
    item.SetLocalScale(1);
    item.SetLocalPosition(ReturnYHighIndex(i));
    item.SetLocalRotation(kNoRotation);
  }
}

void MedicineHolder::FitKeepOut() {
  /// Items are about as wide as they are high, and none is wider than this.
  constexpr float kHalfWidth = 0.3f;
  auto* keepOut = object().Get<ui::LabelKeepOut>();
  if (!keepOut) return;
  if (IsEmpty()) {
    keepOut->box = {};
    return;
  }
  // Positions are those of centres, so half an item is added at each end. Three items 0.4 high
  // have centres at 0, 0.4 and 0.8, and the box runs from -0.2 to 1.0.
  const float bottom = -m_MedicineList.front()->ReturnObjectHigh() / 2;
  const float top = ReturnYHighIndex(m_MedicineList.size() - 1).y + m_MedicineList.back()->ReturnObjectHigh() / 2;
  keepOut->box = {Vec3(-kHalfWidth, bottom, -kHalfWidth), Vec3(kHalfWidth, top, kHalfWidth)};
}

// The height of an item's centre above that of the lowest. Neighbours are half of each one's
// height apart: on an item 0.4 high, one of 0.8 lies at 0.6. The index must be within the list, so
// callers rule out an empty stack before they take size - 1.
Vec3 MedicineHolder::ReturnYHighIndex(size_t index) const {
  float height = 0;
  for (size_t i = 1; i <= index; ++i) {
    height += (m_MedicineList[i - 1]->ReturnObjectHigh() + m_MedicineList[i]->ReturnObjectHigh()) / 2;
  }
  return kUp * height;
}

Vec3 MedicineHolder::Top() const {
  if (IsEmpty()) return object().Position();
  const size_t last = m_MedicineList.size() - 1;
  // The upper edge of the top item, turned from the holder's space into the world's.
  return object().TransformPoint(ReturnYHighIndex(last) + kUp * (m_MedicineList[last]->ReturnObjectHigh() / 2));
}

Medicine* MedicineHolder::ReturnMedicineByType(MedicineType type) const {
  // The search runs from the bottom, so of several the lowest is given.
  const auto found = std::ranges::find(m_MedicineList, type, &Medicine::ReturnMedicineType);
  return found == m_MedicineList.end() ? nullptr : *found;
}

int MedicineHolder::ReturnIntCount() const {
  // An ingredient takes up the whole hold, whatever space its template asks for. Looking at the
  // first item is enough as long as ingredients are added only where HasRoomFor allows it, which
  // is on an empty stack.
  if (!IsEmpty() && m_MedicineList.front()->IsIngredient()) return m_MaxMedicineHold;
  int space = 0;
  for (const Medicine* item : m_MedicineList) space += item->ReturnSlotSpaceRequirement();
  return space;
}

bool MedicineHolder::HasRoomFor(const Medicine& item) const {
  return item.IsIngredient() ? IsEmpty() : ReturnEmptySpaceCount() >= item.ReturnSlotSpaceRequirement();
}

void MedicineHolder::EnableDisableMedicineObjects(bool shown) {
  // A call that changes nothing leaves the items untouched.
  if (std::exchange(isEnableMedicineInList, shown) == shown) return;
  for (Medicine* item : m_MedicineList) item->SetVisible(shown);
}

void MedicineHolder::ActivateSpetcialUpgrade(const SpetcialUpgrade& upgrade) {
  if (!upgrade.IsMovement()) return;
  // Only chooses the sets; AddMedicine and the removal of the last item apply them. A boost
  // without a set of its own keeps the present one.
  if (upgrade.m_DefaultSpetcialAnim) m_DefaultAnimator = upgrade.m_DefaultSpetcialAnim;
  if (upgrade.m_HoldMedicineSpetcialAnim) m_CarryMedicineAnimator = upgrade.m_HoldMedicineSpetcialAnim;
  if (m_XRootObject) object().SetParent(m_XRootObject);
  // Local to the parent, so it has to follow the change of parent.
  object().SetLocalPosition(upgrade.m_MedicineHolderVector);
}

void MedicineHolder::DisableSpetcialUpgrade(const SpetcialUpgrade& upgrade) {
  if (!upgrade.IsMovement()) return;
  m_DefaultAnimator = m_DefaultAnimatorDefault;
  m_CarryMedicineAnimator = m_CarryMedicineAnimatorDefault;
  // The parent comes first, because the saved position and rotation are relative to it.
  object().SetParent(m_RootObject);
  object().SetLocalPosition(m_DefaultPosition);
  object().SetLocalRotation(m_DefaultRotation);
}

}  // namespace bedside

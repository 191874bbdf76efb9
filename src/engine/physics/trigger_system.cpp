/// Each mover asks a tree of bounds for its neighbours; the exact tests decide.
#include "engine/physics/trigger_system.h"

#include <algorithm>

#include "engine/core/log.h"

namespace bedside {
namespace {

// Height is dropped, so volumes above one another also meet in the tree, and Overlap has to tell
// them apart.
b2AABB GroundBounds(const Volume& volume) {
  const Vec3 low = volume.center - volume.Extent(), high = volume.center + volume.Extent();
  return {{low.x, low.z}, {high.x, high.z}};
}

/// Only the components with hooks of their own are looked at: an object's others are many, and each a trip through
/// memory.
void Tell(Collider& receiver, Collider& other, void (Component::*hook)(Collider&)) {
  // The conditions are checked again before each hook, since the one before may have switched the
  // receiver's object off or destroyed the other collider. Going by index still works if a hook
  // makes the list grow.
  const Object& object = receiver.object();
  const std::vector<Component*>& listeners = object.TriggerListeners();
  for (size_t i = 0; i < listeners.size() && object.IsActive() && other.IsAlive(); ++i) {
    Component& component = *listeners[i];
    if (component.IsCreated()) Guarded("trigger hook", [&] { (component.*hook)(other); });
  }
}

}  // namespace

// A slot indexes both entries_ and found_, so the two grow together. The tree learns of the
// collider only in the next UpdateMoved.
int TriggerSystem::Add(Collider& collider) {
  if (free_slots_.empty()) {
    free_slots_.push_back(static_cast<int>(entries_.size()));
    entries_.emplace_back();
    found_.emplace_back();
  }
  const int slot = free_slots_.back();
  free_slots_.pop_back();
  entries_[slot].collider = &collider;
  entries_[slot].object = &collider.object();
  entries_[slot].mover = collider.IsMover();
  // Serials only rise, which gives the order of enabling and tells a reused slot from its former
  // holder.
  entries_[slot].serial = ++last_serial_;
  if (collider.IsMover()) movers_.push_back(slot);
  MarkMoved(slot);
  return slot;
}

void TriggerSystem::Remove(int slot) {
  Entry& entry = entries_[slot];
  // A collider removed before its first update has no proxy yet.
  if (entry.proxy != b2_nullNode) {
    changed_.push_back(tree_.GetFatAABB(entry.proxy));
    tree_.DestroyProxy(entry.proxy);
  }
  if (entry.mover) std::erase(movers_, slot);
  // With the serial gone, Report drops the pairs this collider was in, so no exit is raised for
  // them.
  entry = {};
  found_[slot].clear();
  free_slots_.push_back(slot);
}

void TriggerSystem::MarkMoved(int slot) {
  if (!std::exchange(entries_[slot].moved, true)) moved_.push_back(slot);
}

void TriggerSystem::UpdateMoved() {
  for (const int slot : moved_) {
    Entry& entry = entries_[slot];
    // A slot may have been removed since it was marked, or removed and reused and so be listed
    // twice; the flag lets each pending move through once.
    if (!std::exchange(entry.moved, false)) continue;
    entry.volume = entry.collider->WorldVolume();
    entry.looked = false;
    if (entry.proxy == b2_nullNode) {
      entry.proxy = tree_.CreateProxy(GroundBounds(entry.volume), reinterpret_cast<void*>(intptr_t{slot}));
    } else {
      // Both the bounds it leaves and those it reaches are noted, so that movers near either look
      // again.
      changed_.push_back(tree_.GetFatAABB(entry.proxy));
      tree_.MoveProxy(entry.proxy, GroundBounds(entry.volume), {0, 0});
    }
    changed_.push_back(tree_.GetFatAABB(entry.proxy));
  }
  moved_.clear();
}

template <class Visit>
void TriggerSystem::ForEachNear(const Volume& volume, Visit visit) const {
  struct Visitor {
    bool QueryCallback(int proxy) {
      const int slot = static_cast<int>(reinterpret_cast<intptr_t>(system.tree_.GetUserData(proxy)));
      visit(system.entries_[slot], Handle{system.entries_[slot].serial, slot});
      return true;
    }
    const TriggerSystem& system;
    Visit& visit;
  } visitor{*this, visit};
  tree_.Query(&visitor, GroundBounds(volume));
}

std::vector<Collider*> TriggerSystem::Query(const Volume& volume, LayerMask layers) {
  // Brings in moves made since the last physics step. Their bounds stay in changed_ for
  // FindContacts, which alone clears it.
  UpdateMoved();
  std::vector<Handle> found;
  ForEachNear(volume, [&](const Entry& entry, Handle handle) {
    if ((layers & LayerBit(entry.collider->object().layer)) && Overlap(volume, entry.volume)) found.push_back(handle);
  });
  std::ranges::sort(found);
  std::vector<Collider*> colliders;
  for (const Handle handle : found) colliders.push_back(entries_[handle.slot].collider);
  return colliders;
}

// Each mover keeps its pairs in found_ and searches again only after it moved itself or something
// changed within its reach.
void TriggerSystem::FindContacts() {
  contacts_.clear();
  for (const int slot : movers_) {
    Entry& mover = entries_[slot];
    std::vector<Contact>& found = found_[slot];
    // The tree finds what its bounds meet, so what changed elsewhere cannot change what this one finds.
    const b2AABB reach = GroundBounds(mover.volume);
    if (!mover.looked || std::ranges::any_of(changed_, [&](const b2AABB& box) { return b2TestOverlap(box, reach); })) {
      found.clear();
      const Handle own{mover.serial, slot};
      ForEachNear(mover.volume, [&](const Entry& other, Handle handle) {
        // With movers of serials 3 and 7, 3 records the pair and 7 skips it. The test also keeps a
        // mover from finding itself.
        if (other.mover && handle <= own) return;  // The older of two movers finds the pair.
        if (other.object == mover.object || !Overlap(mover.volume, other.volume)) return;
        found.push_back({std::min(own, handle), std::max(own, handle)});
      });
      mover.looked = true;
    }
    contacts_.insert(contacts_.end(), found.begin(), found.end());
  }
  changed_.clear();
  // OnPhysicsStep searches both lists by bisection, so they must be sorted.
  std::ranges::sort(contacts_);
}

void TriggerSystem::OnPhysicsStep() {
  UpdateMoved();
  std::swap(contacts_, previous_);
  FindContacts();
  // Exits come first: who steps from one pad to the next has left the first when the second hears of it.
  for (const Contact& contact : previous_) {
    if (!std::ranges::binary_search(contacts_, contact)) Report(contact, &Component::OnTriggerExit);
  }
  for (const Contact& contact : contacts_) {
    if (!std::ranges::binary_search(previous_, contact)) Report(contact, &Component::OnTriggerEnter);
  }
  // A new pair gets its enter and its first stay in the same step. Hooks may enable or disable
  // colliders meanwhile, as that leaves both contact lists alone.
  for (const Contact& contact : contacts_) Report(contact, &Component::OnTriggerStay);
}

void TriggerSystem::Report(const Contact& contact, void (Component::*hook)(Collider&)) {
  const Entry &older = entries_[contact.older.slot], &newer = entries_[contact.newer.slot];
  // An earlier hook in this step, or a change since the last one, may have emptied or reused
  // either slot.
  if (older.serial != contact.older.serial || newer.serial != contact.newer.serial) return;
  Collider &first = *older.collider, &second = *newer.collider;  // A hook may move the entries.
  Tell(first, second, hook);
  Tell(second, first, hook);
}

}  // namespace bedside

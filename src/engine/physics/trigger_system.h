/// Finds the contacts between colliders in each physics step, and reports them. For the physics folder only.
#pragma once

#include <box2d/b2_dynamic_tree.h>

#include <compare>
#include <cstdint>
#include <vector>

#include "engine/core/per_app.h"
#include "engine/physics/collider.h"

namespace bedside {

class TriggerSystem final : public System {
 public:
  /// Gives the slot by which the collider is known until it is removed.
  int Add(Collider& collider);
  void Remove(int slot);
  void MarkMoved(int slot);
  std::vector<Collider*> Query(const Volume& volume, LayerMask layers);

  void OnPhysicsStep() override;

 private:
  /// What the search for contacts asks of a collider is kept here, so that it reads no collider or object that it
  /// finds near a mover.
  struct Entry {
    Collider* collider = nullptr;
    const Object* object = nullptr;
    uint64_t serial = 0;
    Volume volume;
    int proxy = b2_nullNode;
    bool moved = false;
    bool mover = false;
    /// A mover's own contacts are in `found_` and hold until it or something near it changes.
    bool looked = false;
  };
  /// A collider from one enabling to the next disabling. Its contacts lapse with it, which is why they get no exit.
  struct Handle {
    uint64_t serial;
    int slot;
    auto operator<=>(const Handle&) const = default;
  };
  struct Contact {
    Handle older, newer;
    auto operator<=>(const Contact&) const = default;
  };

  void UpdateMoved();
  void FindContacts();
  void Report(const Contact& contact, void (Component::*hook)(Collider&));
  template <class Visit>
  void ForEachNear(const Volume& volume, Visit visit) const;

  b2DynamicTree tree_;  ///< Of the colliders' bounds on the ground plane.
  std::vector<Entry> entries_;
  std::vector<int> free_slots_, moved_, movers_;
  std::vector<Contact> contacts_, previous_;  ///< Sorted, so that reports come in the same order in every run.
  /// By slot: what each mover found when it last looked. Most stand still among things that stand still, and so find
  /// the same as in the step before.
  std::vector<std::vector<Contact>> found_;
  /// The bounds in the tree, before and after, of every collider that has changed since the last search for contacts:
  /// only a mover whose bounds meet one of them could find anything new.
  std::vector<b2AABB> changed_;
  uint64_t last_serial_ = 0;
};

}  // namespace bedside

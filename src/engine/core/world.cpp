/*
 * Keeps live objects in a dense vector and runs hooks from per-tick lists that may change while
 * they are walked. StartTicking queues a new component until RunFirstFrames marks it started, and
 * only then gives it slots in those lists. Leaving blanks a slot instead of erasing it, and the
 * next Run of that tick closes the gaps. Buried objects stay allocated until Sweep, so pointers to
 * them hold until then.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/log.h"

namespace bedside {

Object& World::Adopt(std::unique_ptr<Object> object) {
  object->serial_ = next_serial_++;
  object->storage_index_ = objects_.size();
  return *objects_.emplace_back(std::move(object));
}

void World::Bury(Object& object) {
  const size_t index = object.storage_index_;
  // The last object takes over the freed index before the swap. Burying index 1 of 4 gives the
  // object at 3 the index 1; burying the last one changes nothing here.
  objects_.back()->storage_index_ = index;
  std::swap(objects_[index], objects_.back());
  destroyed_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

void World::Sweep() {
  while (!destroyed_.empty()) {
    // This list holds plain pointers that RunFirstFrames follows, so those no longer running leave
    // it before the batch is freed.
    std::erase_if(awaiting_first_frame_, [](const Component* component) { return !component->running_; });
    // The batch is moved out first, so a destructor that buries more objects fills a fresh list,
    // which the loop then takes up.
    std::exchange(destroyed_, {}).clear();
  }
}

void World::DestroyScene() { DestroyRoots(false); }
void World::DestroyEverything() { DestroyRoots(true); }

void World::DestroyRoots(bool kept_ones_too) {
  const auto goes = [&](const Object* root) { return kept_ones_too || !root->kept_across_scenes_; };
  while (std::ranges::any_of(roots, goes)) {  // A hook may make new roots.
    // A copy is walked, because hooks may change `roots` meanwhile.
    std::vector<Object*> going;
    std::ranges::copy_if(roots, std::back_inserter(going), goes);
    // Everything is disabled before anything is destroyed, and the managers, which come first, go last.
    std::ranges::reverse(going);
    for (Object* root : going) root->SetActive(false);
    for (Object* root : going) root->Destroy();
  }
}

void World::Introduce(Component& component) {
  if (wiring_depth_ == 0) return component.Sync();
  component.being_wired_ = true;
  being_wired_.push_back(&component);
}

void World::EndWiring() {
  // Wirings nest, and only the outermost end brings components to life.
  if (--wiring_depth_ > 0) return;
  std::vector<Component*> wired = std::exchange(being_wired_, {});
  // A prefab that failed halfway must not come to life.
  if (std::uncaught_exceptions() > 0) return;
  // Objects sync in order of creation; the stable sort keeps one object's components in the order
  // they were introduced.
  std::ranges::stable_sort(wired, {}, [](const Component* component) { return component->object_->serial_; });
  // All marks are cleared before the first Sync, whose effects may reach components later in the
  // list.
  for (Component* component : wired) component->being_wired_ = false;
  for (Component* component : wired) component->Sync();
}

void World::StartTicking(Component& component) {
  if (!component.started_) return awaiting_first_frame_.push_back(&component);
  // Taken even by a resting component, since Rejoin finds its place by this number.
  component.tick_order_ = next_tick_order_++;
  if (component.resting_) return;
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!(component.hooks_ & 1 << tick)) continue;
    TickList& list = ticks_[tick];
    component.tick_slots_[tick] = static_cast<int>(list.components.size());
    list.components.push_back(&component);
    list.orders.push_back(component.tick_order_);
  }
}

void World::Rejoin(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!(component.hooks_ & 1 << tick)) continue;
    TickList& list = ticks_[tick];
    // Gaps keep their order numbers, so `orders` stays sorted and can be searched by halves.
    const auto at = std::ranges::lower_bound(list.orders, component.tick_order_);
    const size_t slot = static_cast<size_t>(at - list.orders.begin());
    list.orders.insert(at, component.tick_order_);
    list.components.insert(list.components.begin() + static_cast<std::ptrdiff_t>(slot), &component);
    // Everything from here on moved up by one, and StopTicking relies on exact slots.
    for (size_t i = slot; i < list.components.size(); ++i) {
      if (list.components[i]) list.components[i]->tick_slots_[tick] = static_cast<int>(i);
    }
    // A run under way takes it in this frame only if its place is still ahead, as if it had never left.
    if (!list.running) continue;
    // With `next` 4 and `end` 6, joining at slot 2 gives 5 and 7, so the component now running is
    // not called again. Joining at slot 5 leaves `next` at 4, and the run still reaches it.
    if (slot <= list.next) ++list.next;
    ++list.end;
  }
}

void World::StopTicking(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    // The -1 makes a second stop do nothing.
    const int slot = std::exchange(component.tick_slots_[tick], -1);
    if (slot < 0) continue;
    ticks_[tick].components[slot] = nullptr;
    ticks_[tick].has_gaps = true;
  }
}

void World::RunFirstFrames() {
  // Walked by index up to the current size, since hooks may append to the list.
  for (size_t i = 0; i < awaiting_first_frame_.size(); ++i) {
    Component& component = *awaiting_first_frame_[i];
    // `started_` must be set before StartTicking, which would otherwise queue the component again.
    // It also skips duplicate entries.
    if (!component.running_ || std::exchange(component.started_, true)) continue;
    StartTicking(component);
    component.Call(&Component::OnFirstFrame);
  }
  awaiting_first_frame_.clear();
}

void World::TickList::Compact(Component::Tick tick) {
  // Works in place, as `kept` never passes `i`.
  size_t kept = 0;
  for (size_t i = 0; i < components.size(); ++i) {
    if (!components[i]) continue;
    components[kept] = components[i];
    orders[kept] = orders[i];
    components[kept]->tick_slots_[tick] = static_cast<int>(kept);
    ++kept;
  }
  components.resize(kept);
  orders.resize(kept);
}

void World::Run(Component::Tick tick, void (Component::*hook)()) {
  // Comes before `end` is fixed, so a component started here ticks in this same run; one appended
  // later by a hook waits for the next.
  RunFirstFrames();
  TickList& list = ticks_[tick];
  if (std::exchange(list.has_gaps, false)) list.Compact(tick);
  list.running = true;
  for (list.next = 0, list.end = list.components.size(); list.next < list.end; ++list.next) {
    if (Component* component = list.components[list.next]) component->Call(hook);
  }
  list.running = false;
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : FindAll<Component>()) {
    if (component->created_ && component->object_->IsActive()) Guarded("application hook", [&] { call(*component); });
  }
}

}  // namespace bedside

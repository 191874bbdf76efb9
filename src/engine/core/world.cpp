#include "engine/core/world.h"

#include "engine/core/log.h"

namespace bedside {

Object& World::Adopt(std::unique_ptr<Object> object) {
  object->serial_ = next_serial_++;
  object->storage_index_ = objects_.size();
  return *objects_.emplace_back(std::move(object));
}

void World::Bury(Object& object) {
  const size_t index = object.storage_index_;
  objects_.back()->storage_index_ = index;
  std::swap(objects_[index], objects_.back());
  destroyed_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

void World::Sweep() {
  while (!destroyed_.empty()) {
    std::erase_if(awaiting_first_frame_, [](const Component* component) { return !component->running_; });
    std::exchange(destroyed_, {}).clear();
  }
}

void World::DestroyScene() { DestroyRoots(false); }
void World::DestroyEverything() { DestroyRoots(true); }

void World::DestroyRoots(bool kept_ones_too) {
  const auto goes = [&](const Object* root) { return kept_ones_too || !root->kept_across_scenes_; };
  while (std::ranges::any_of(roots, goes)) {  // A hook may make new roots.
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
  if (--wiring_depth_ > 0) return;
  std::vector<Component*> wired = std::exchange(being_wired_, {});
  // A prefab that failed halfway must not come to life.
  if (std::uncaught_exceptions() > 0) return;
  std::ranges::stable_sort(wired, {}, [](const Component* component) { return component->object_->serial_; });
  for (Component* component : wired) component->being_wired_ = false;
  for (Component* component : wired) component->Sync();
}

void World::StartTicking(Component& component) {
  if (!component.started_) return awaiting_first_frame_.push_back(&component);
  if (component.resting_) return;
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!(component.hooks_ & 1 << tick)) continue;
    component.tick_slots_[tick] = static_cast<int>(ticks_[tick].components.size());
    ticks_[tick].components.push_back(&component);
  }
}

void World::StopTicking(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    const int slot = std::exchange(component.tick_slots_[tick], -1);
    if (slot < 0) continue;
    ticks_[tick].components[slot] = nullptr;
    ticks_[tick].has_gaps = true;
  }
}

void World::RunFirstFrames() {
  for (size_t i = 0; i < awaiting_first_frame_.size(); ++i) {
    Component& component = *awaiting_first_frame_[i];
    if (!component.running_ || std::exchange(component.started_, true)) continue;
    StartTicking(component);
    component.Call(&Component::OnFirstFrame);
  }
  awaiting_first_frame_.clear();
}

void World::Run(Component::Tick tick, void (Component::*hook)()) {
  RunFirstFrames();
  std::vector<Component*>& components = ticks_[tick].components;
  if (std::exchange(ticks_[tick].has_gaps, false)) {
    std::erase(components, nullptr);
    for (size_t i = 0; i < components.size(); ++i) components[i]->tick_slots_[tick] = static_cast<int>(i);
  }
  for (size_t i = 0, count = components.size(); i < count; ++i) {
    if (components[i]) components[i]->Call(hook);
  }
}

void World::Broadcast(const std::function<void(Component&)>& call) {
  for (Component* component : FindAll<Component>()) {
    if (component->created_ && component->object_->IsActive()) Guarded("application hook", [&] { call(*component); });
  }
}

}  // namespace bedside

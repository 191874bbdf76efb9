#include "engine/core/world.h"

#include "engine/core/log.h"

namespace bedside {

Object& World::Adopt(std::unique_ptr<Object> object) {
  object->serial_ = nextSerial_++;
  object->storageIndex_ = objects_.size();
  return *objects_.emplace_back(std::move(object));
}

void World::Bury(Object& object) {
  const size_t index = object.storageIndex_;
  objects_.back()->storageIndex_ = index;
  std::swap(objects_[index], objects_.back());
  destroyed_.push_back(std::move(objects_.back()));
  objects_.pop_back();
}

void World::Sweep() {
  while (!destroyed_.empty()) {
    std::erase_if(awaitingFirstFrame_, [](const Component* component) { return !component->running_; });
    std::exchange(destroyed_, {}).clear();
  }
}

void World::DestroyScene() { DestroyRoots(false); }
void World::DestroyEverything() { DestroyRoots(true); }

void World::DestroyRoots(bool keptOnesToo) {
  const auto goes = [&](const Object* root) { return keptOnesToo || !root->keptAcrossScenes_; };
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
  if (wiringDepth_ == 0) return component.Sync();
  component.beingWired_ = true;
  beingWired_.push_back(&component);
}

void World::EndWiring() {
  if (--wiringDepth_ > 0) return;
  std::vector<Component*> wired = std::exchange(beingWired_, {});
  // A prefab that failed halfway must not come to life.
  if (std::uncaught_exceptions() > 0) return;
  std::ranges::stable_sort(wired, {}, [](const Component* component) { return component->object_->serial_; });
  for (Component* component : wired) component->beingWired_ = false;
  for (Component* component : wired) component->Sync();
}

void World::StartTicking(Component& component) {
  if (!component.started_) return awaitingFirstFrame_.push_back(&component);
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    if (!(component.hooks_ & 1 << tick)) continue;
    component.tickSlots_[tick] = static_cast<int>(ticks_[tick].components.size());
    ticks_[tick].components.push_back(&component);
  }
}

void World::StopTicking(Component& component) {
  for (int tick = 0; tick < Component::kTickCount; ++tick) {
    const int slot = std::exchange(component.tickSlots_[tick], -1);
    if (slot < 0) continue;
    ticks_[tick].components[slot] = nullptr;
    ticks_[tick].hasGaps = true;
  }
}

void World::RunFirstFrames() {
  for (size_t i = 0; i < awaitingFirstFrame_.size(); ++i) {
    Component& component = *awaitingFirstFrame_[i];
    if (!component.running_ || std::exchange(component.started_, true)) continue;
    StartTicking(component);
    component.Call(&Component::OnFirstFrame);
  }
  awaitingFirstFrame_.clear();
}

void World::Run(Component::Tick tick, void (Component::*hook)()) {
  RunFirstFrames();
  std::vector<Component*>& components = ticks_[tick].components;
  if (std::exchange(ticks_[tick].hasGaps, false)) {
    std::erase(components, nullptr);
    for (size_t i = 0; i < components.size(); ++i) components[i]->tickSlots_[tick] = static_cast<int>(i);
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

/// Owns every object, and keeps the lists of components that have work to do each frame. Internal to the engine core.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class World {
 public:
  std::vector<Object*> roots;

  Object& Adopt(std::unique_ptr<Object> object);
  void Bury(Object& object);
  /// Frees what was destroyed. No hook may be running.
  void Sweep();
  size_t Count() const { return objects_.size(); }
  void DestroyScene();
  void DestroyEverything();

  void BeginWiring() { ++wiring_depth_; }
  void EndWiring();
  void Introduce(Component& component);

  void StartTicking(Component& component);
  void StopTicking(Component& component);
  /// Back into each list where it stood when it started ticking, among those that tick now, for one that rested.
  void Rejoin(Component& component);
  void RunPhysicsStep() { Run(Component::kPhysicsTick, &Component::OnPhysicsStep); }
  void RunFrame() { Run(Component::kFrameTick, &Component::OnFrame); }
  void RunLateFrame() { Run(Component::kLateTick, &Component::OnLateFrame); }
  void RunFirstFrames();
  /// Calls every created component on an active object.
  void Broadcast(const std::function<void(Component&)>& call);

 private:
  struct TickList {
    std::vector<Component*> components;  ///< Null where one has left.
    std::vector<uint64_t> orders;        ///< When each started ticking, rising; kept where one has left.
    bool has_gaps = false, running = false;
    size_t next = 0, end = 0;  ///< Of a run under way.

    void Compact(Component::Tick tick);
  };

  void Run(Component::Tick tick, void (Component::*hook)());
  void DestroyRoots(bool kept_ones_too);

  std::vector<std::unique_ptr<Object>> objects_, destroyed_;
  uint64_t next_serial_ = 0, next_tick_order_ = 0;
  int wiring_depth_ = 0;
  std::vector<Component*> being_wired_, awaiting_first_frame_;
  std::array<TickList, Component::kTickCount> ticks_;
};

}  // namespace bedside

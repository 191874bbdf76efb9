/// Resumes waiting routines. Internal to the engine core.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/routine.h"

namespace bedside {

struct RoutineState {
  Routine root;
  std::coroutine_handle<> innermost;
  Wait::Kind waits_for = Wait::Kind::GameTime;
  double until = 0;
  int64_t waiting_since_frame = 0;
  bool ended = false;
};

class RoutineScheduler {
 public:
  /// Makes the handle before any of the routine has run, so that its owner can stop it from the first line on.
  RoutineHandle Prepare(Routine routine);
  void RunPrepared();

  void ResumeAfterFrame();
  void ResumeAll(Wait::Kind kind);
  /// Frees ended routines. None may be running.
  void Sweep();

 private:
  static void Resume(RoutineState& state);

  std::vector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace bedside

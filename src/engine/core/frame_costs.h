/// Where the frames' time goes: each engine system and each phase of the frame has a timer, off until asked for.
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace bedside {

class FrameCosts {
 public:
  struct Part {
    std::string name;
    double seconds = 0;  ///< Since the timers were switched on.
  };

  /// Switching on starts the timers from zero.
  void SetMeasuring(bool measuring);
  bool IsMeasuring() const { return measuring_; }

  /// Runs `work`, and while the timers are on adds its time to the part named so.
  template <class Work>
  void Measure(const char* part, Work&& work) {
    if (!measuring_) return work();
    const Clock::time_point start = Clock::now();
    work();
    Add(part, Clock::now() - start);
  }

  /// The costliest first.
  std::vector<Part> Costliest(size_t count) const;

 private:
  using Clock = std::chrono::steady_clock;

  void Add(const char* part, Clock::duration spent);

  bool measuring_ = false;
  std::vector<std::pair<const char*, Clock::duration>> parts_;
};

}  // namespace bedside

#include "game/hud/storage_notice.h"

#include "engine/io/preferences.h"
#include "engine/ui/text.h"
#include "game/saving/repairs.h"

namespace bedside {

Routine StorageNotice::Watch() {
  constexpr float kLookEverySeconds = 2;
  constexpr float kReadingSeconds = 10;
  std::string told;
  bool shown = false;
  float shownFor = 0;
  while (true) {
    co_await RealSeconds(kLookEverySeconds);
    const bool writing = Preferences::IsWriting();
    std::string problem = Preferences::Problem();
    if (const std::string repairs = Repairs(); !repairs.empty()) problem += (problem.empty() ? "" : " ") + repairs;
    if (!writing) problem += " Nothing can be bought until your progress can be saved again.";
    if (problem.empty()) {
      // Play goes on: the store takes writes again, and has no damage to tell of.
      told.clear();
      if (std::exchange(shown, false)) tween::PopOut(*card);
      continue;
    }
    if (std::exchange(told, problem) != problem) {
      text->text = problem;
      shownFor = 0;
      if (!std::exchange(shown, true)) tween::PopIn(*card);
    }
    shownFor += kLookEverySeconds;
    // A store that cannot be written stays on screen; a told damage goes once read.
    if (shown && writing && shownFor >= kReadingSeconds) {
      shown = false;
      tween::PopOut(*card);
    }
  }
}

}  // namespace bedside

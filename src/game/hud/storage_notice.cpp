#include "game/hud/storage_notice.h"

#include "engine/io/preferences.h"
#include "engine/ui/text.h"

namespace bedside {

Routine StorageNotice::Watch() {
  constexpr float kLookEverySeconds = 2;
  constexpr float kReadingSeconds = 10;
  while (true) {
    co_await RealSeconds(kLookEverySeconds);
    const std::string problem = Preferences::Problem();
    if (std::exchange(text->text, problem) == problem || problem.empty()) continue;
    tween::PopIn(*card);
    co_await RealSeconds(kReadingSeconds);
    tween::PopOut(*card);
  }
}

}  // namespace bedside

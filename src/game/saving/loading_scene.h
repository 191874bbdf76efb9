/// The scene that outlives every floor: the game starts in it, and a wiped save starts again from it.
#pragma once

namespace bedside {

inline constexpr const char* kLoadingScene = "Loading";

}  // namespace bedside

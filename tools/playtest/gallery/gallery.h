/// How a file adds pictures to `playtest gallery`:
///
///     const GalleryPage kSettings("settings", [](Studio& studio) {
///       studio.Open([] { AddSettingsScreen(); });
///       studio.Run(0.5f);
///       studio.Shoot("settings");
///     });
#pragma once

#include <functional>
#include <string>

#include "playtest/studio.h"

namespace bedside {

struct GalleryPage {
  /// `shoot` is given a freshly started application, and may save any number of pictures.
  GalleryPage(std::string name, std::function<void(Studio&)> shoot);
};

/// Starts the game for a player who is past the intro and has bought `unlocked` things, with these fields of the
/// game configuration (each followed by a comma but the last).
void LaunchReturning(int unlocked, const std::string& config_fields);

}  // namespace bedside

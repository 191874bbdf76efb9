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

}  // namespace bedside

/// Pictures of models side by side, each with its name and its number of triangles.
#pragma once

#include <string>
#include <vector>

#include "render/picture.h"

namespace bedside {

class Studio;

struct SheetOptions {
  int tile = 240;            ///< Pixels.
  float yaw = 205;           ///< 180 faces the camera.
  float pitch = 32;          ///< The game's camera has 50.
  std::string clip;          ///< None shows the rest pose.
  std::vector<float> times;  ///< Shares of the clip's length, each of which gets a tile.
};

Picture MakeContactSheet(Studio& studio, const std::vector<std::string>& models, const SheetOptions& options = {});

}  // namespace bedside

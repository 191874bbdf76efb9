/// Small print on a picture, for developers' sheets.
#pragma once

#include <string>

#include "render/picture.h"

namespace bedside {

/// One line of ASCII along the bottom edge.
void WriteCaption(Picture& picture, std::string text);

}  // namespace bedside

/// Fills the text widget on its object with a localised text, at its first frame.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace bedside {

class PlayvornLocalizationText final : public Component {
 public:
  enum class TextTransformation { AsIs, ToLower, ToUpper };

  void OnFirstFrame() override { UpdateText(); }
  void UpdateText();

  std::string key;
  TextTransformation textTransformation = TextTransformation::AsIs;
};

}  // namespace bedside

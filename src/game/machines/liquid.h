/// Fills, drains and colours the liquid of the model on its object. Levels run from 0 (empty) to 1 (full).
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Model;

class Liquid : public Component {
 public:
  explicit Liquid(Model& model) : model_(model) {}

  void SetLevel(float level);
  Tween FillTo(float level, float seconds);
  /// Its surface is a little paler.
  void SetColor(Color color);
  void BlendTo(Color color, float seconds);

 private:
  void Paint(Color color);

  Model& model_;
  Tween filling_, blending_;
};

}  // namespace bedside

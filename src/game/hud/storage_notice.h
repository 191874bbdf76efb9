/// Tells the player when saved progress was found damaged or rebuilt, for a while, or cannot be written, for as long as
/// that lasts.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace bedside {

namespace ui {
class Text;
}

class StorageNotice : public Component {
 public:
  Object* card = nullptr;
  ui::Text* text = nullptr;

  void OnEnable() override { StartRoutine(Watch()); }

 private:
  Routine Watch();
};

}  // namespace bedside

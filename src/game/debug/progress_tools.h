/// The developer's short cuts through a floor: jump to any entry, finish the level, or start again.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"

namespace bedside {

class GameProgressionManager;
namespace ui {
class Button;
class Image;
class ScrollList;
class Text;
}  // namespace ui

/// The list of the floor's entries. Pressing one wipes the save, and puts the floor as it is just before that entry.
class ProgressionDebugElement : public Component {
 public:
  struct Row {
    ui::Button* button;
    ui::Image* image;
    ui::Text *ProgressId, *ProgressTag, *ProgressCost;
  };

  std::function<Row(Object& parent)> progressButtonPrefab;
  GameProgressionManager* progressionManager = nullptr;
  ui::ScrollList* list = nullptr;
  Object* contentBlock = nullptr;  ///< Holds the list.

  /// Opens or closes the list.
  void OnButtonPressed();

  void OnFirstFrame() override;

 private:
  void Build();
  void Jump(int id, ui::Image& pressed);

  std::vector<Object*> progressButtons;
  ui::Image* lastPressedButton = nullptr;
  bool isOpen = false;
  int lastid = 0;
};

struct DebugUnlockLevel {
  static void UnlockLeve();
};

struct ResetProgress {
  /// Wipes everything that is saved, and opens the first floor.
  static void ResetProgres();
};

}  // namespace bedside

/// The bar at the top of the screen: the level being played, and the stars collected towards its end.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace bedside {

namespace ui {
class Image;
class Text;
}  // namespace ui

class LevelProgressionBar : public Component {
 public:
  ui::Image* m_Slider = nullptr;
  ui::Text* m_LevelText = nullptr;
  ui::Text* m_StarCountText = nullptr;
  Object* m_StarObject = nullptr;

  /// At a level-up the finished level first reads full, and then the star flips to the new one.
  void UpdateProgressionBar(int level, int stars, int needed, const std::string& text, bool levelUp);
  void ChangeMaxText();

  void OnEnable() override;

 private:
  void Show(const std::string& text, int stars, int needed, float fillWithoutNeed);

  int MaxSum = 0;  ///< The need of the last plain update.
};

}  // namespace bedside

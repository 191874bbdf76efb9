/// A small bar that shows a count against its goal.
#pragma once

#include "engine/ui/image.h"
#include "game/foundation/helper.h"

namespace bedside {

class LoadingBar : public Component {
 public:
  ui::Image* m_LoadingBar = nullptr;  ///< Filled rather than slid, which keeps its ends round.

  void SetLoadingBar(float current, float max) {
    object().SetActive(true);
    m_LoadingBar->fill = current >= max ? 1 : Helper::Remap(current, 0, max, 0, 1);
  }
  void DisableLoadingBar() { object().SetActive(false); }
};

}  // namespace bedside

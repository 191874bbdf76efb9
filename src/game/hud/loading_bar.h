/// A small bar that slides behind a window to show progress.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class LoadingBar : public Component {
 public:
  Object* m_LoadingBar = nullptr;
  float m_HealthBarMaxXCordinate = 0.46f;  ///< Half the bar's travel.

  void SetLoadingBar(float current, float max) {
    object().SetActive(true);
    const float share = max > 0 ? current / max : 0;
    m_LoadingBar->SetLocalPosition({m_HealthBarMaxXCordinate * (2 * share - 1), 0, 0});
  }
  void DisableLoadingBar() { object().SetActive(false); }
};

}  // namespace bedside

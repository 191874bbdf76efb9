/// Keeps markers turned towards the camera. A label on a billboard canvas faces it anyway, and needs none of this.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace bedside {

class LabelLookAtCamera : public Component {
 public:
  static inline Event<LabelLookAtCamera&> m_AddToLookAtCameraManagerList;

  void OnFirstFrame() override { m_AddToLookAtCameraManagerList(*this); }
};

class LabelLookAtCameraManager : public Component {
 public:
  void AddToList(LabelLookAtCamera& label) { m_labelList.emplace_back(&label); }

  void OnEnable() override;
  void OnFrame() override;

 private:
  std::vector<Ref<LabelLookAtCamera>> m_labelList;
};

}  // namespace bedside

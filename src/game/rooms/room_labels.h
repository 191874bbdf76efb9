/// The labels with which a room says that it has no place for a patient.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/foundation/medicine_type.h"

namespace bedside {

namespace ui {
class Image;
}

class NeedBedLabel : public Component {
 public:
  ui::Image* m_SpriteIcon = nullptr;

  /// Shows which medicine's place is lacking.
  void ActivateIconSprite(MedicineType type);
  void ShowModel(std::string model);
};

/// On a station's label: shows that it waits for a bed, in place of its timer.
class DiagnozeRoomLabel : public Component {
 public:
  Object* m_NeedBed = nullptr;
  std::vector<Object*> m_IconObjects;

  void LabelActivation(const Object& anchor);
  void DisableLabel();

 private:
  void ShowNeed(bool shown);
};

}  // namespace bedside

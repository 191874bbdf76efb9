/// The label over a worker that shows what he went to fetch.
#pragma once

#include "engine/core/object.h"
#include "game/foundation/medicine_type.h"

namespace bedside {

namespace ui {
class Image;
}

class WareHouseNeedMedicineLabels : public Component {
 public:
  ui::Image* m_SpriteIcon = nullptr;

  void ActivateIconSprite(MedicineType type);
};

}  // namespace bedside

/*
 * Sets a label's icon to the model sprite of a medicine type.
 */
#include "game/staff/errand_label.h"

#include "engine/ui/image.h"

namespace bedside {

void WareHouseNeedMedicineLabels::ActivateIconSprite(MedicineType type) {
  m_SpriteIcon->sprite = ui::Sprite::Model(ModelNameOf(type));
}

}  // namespace bedside

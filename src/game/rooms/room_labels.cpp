/*
 * Switches a label between its usual icons and the sign for a lacking bed, and sets the model
 * which that sign shows.
 */
#include "game/rooms/room_labels.h"

#include "engine/ui/image.h"

namespace bedside {

void NeedBedLabel::ActivateIconSprite(MedicineType type) { ShowModel(ModelNameOf(type)); }

void NeedBedLabel::ShowModel(std::string model) { m_SpriteIcon->sprite = ui::Sprite::Model(std::move(model)); }

void DiagnozeRoomLabel::LabelActivation(const Object& anchor) {
  object().SetPosition(anchor.Position());
  ShowNeed(true);
  tween::PopIn(object());
}

void DiagnozeRoomLabel::DisableLabel() {
  // The icons return only after the pop-out, so the picture doesn't change while the label
  // shrinks.
  tween::PopOut(object(), tween::kPopSeconds, [this] { ShowNeed(false); });
}

void DiagnozeRoomLabel::ShowNeed(bool shown) {
  m_NeedBed->SetActive(shown);
  for (Object* icon : m_IconObjects) icon->SetActive(!shown);
}

}  // namespace bedside

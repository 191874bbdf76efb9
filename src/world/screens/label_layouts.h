/// The few layouts that all world labels share. A bubble's tail points at the label's position; a dial or a bar is
/// centred on it; a purchase zone's plate lies on the floor round it.
#pragma once

#include <string_view>

#include "engine/ui/sprite.h"

namespace bedside {

class Label;
class Object;
enum class MedicineType;

namespace ui {
class Text;
}

/// Gives a bare label its canvas, its widgets and the components that drive them.
using LabelLayout = void (*)(Label& label, const ui::Sprite& picture);

/// Null when there is none of that name.
LabelLayout FindLabelLayout(std::string_view name);

/// Metres along each side of a purchase zone's plate.
inline constexpr float kPurchasePlateSize = 1.9f;

/// Adds an item's picture and a count to the "Rows" of a recipe or a prescription. The row is the count's parent.
ui::Text& AddItemRow(Object& rows, MedicineType item);

}  // namespace bedside

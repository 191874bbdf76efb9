/// What a machine, or a treatment, shows when an item of one kind arrives.
#pragma once

#include <string>

#include "game/foundation/medicine_type.h"

namespace bedside {

class Object;

struct MedicineAnimationList {
  MedicineType m_MedicineType{};
  Object* m_MedicineObject = nullptr;  ///< The prop that takes the item's place, if any.
  std::string m_AnimationName;         ///< The animator's trigger, if any.
};

}  // namespace bedside

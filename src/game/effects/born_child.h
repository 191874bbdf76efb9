/// The newborn in a mother's arms, in her skin tone and the blanket that she was given.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "game/foundation/medicine_type.h"
#include "game/foundation/skin_type.h"

namespace bedside {

class Model;

class ActivateChildObject : public Component {
 public:
  struct ChildObject {
    SkinType m_SkinType{};
    MedicineType m_MedicineType{};
    std::string m_Mesh;  ///< A model's name.
  };

  Model* m_ChildMeshRender = nullptr;
  Object* m_ChildObject = nullptr;
  std::vector<ChildObject> m_ChildObjects;

  /// A pair that has no entry leaves the model as it was.
  void ActivateBornChildObject(MedicineType type, SkinType skin);
  void DisableBornChildObject() { m_ChildObject->SetActive(false); }
};

}  // namespace bedside

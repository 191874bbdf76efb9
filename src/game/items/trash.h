/// A bin that swallows whatever a carrier throws into it.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Medicine;
class ParticleEmitter;
class RugPlane;

class Trash : public Component {
 public:
  Object* m_IntoTrashMovingPoint = nullptr;
  Object* m_AiMovePosition = nullptr;
  ParticleEmitter* m_ParticalsTrash = nullptr;
  RugPlane* m_RugPlane = nullptr;

  /// Takes an item that has been removed from its stack.
  void MoveMedicineToTrashBox(Medicine& item);
  void ActivateRugPlane();
  void DiActivateRugPlane();
  Object* ReturnAiMovePosition() const { return m_AiMovePosition; }
};

}  // namespace bedside

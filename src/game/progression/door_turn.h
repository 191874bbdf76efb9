/// For a room that is seen from another side: its door turns the purchase zones near it to match.
#pragma once

#include <vector>

#include "engine/physics/collider.h"

namespace bedside {

class RotatePurchare : public Component {
 public:
  void SetLabelObject(Object* label) { m_Label = label; }
  void RotatePurchareObj(float x, float y, float z);

 private:
  Object* m_Label = nullptr;
};

class Doors : public Component {
 public:
  Vec3 m_CameraRotation{0};
  float rotationTime = 1;
  Vec3 m_SearchVector{1};  ///< Half the size of the box in which it looks for zones.
  LayerMask m_LayerMask = kAllLayers;
  Object* m_SearchPosition = nullptr;

  void RotatePurhcares(Vec3 rotation);
  Vec3 ReturnRotationVector() const { return m_CameraRotation; }
  float ReturnRotationTime() const { return rotationTime; }
  bool IsAlreadyEnterRoom() const { return m_IsEnterRoom; }
  void EnterRoom(bool entered) { m_IsEnterRoom = entered; }

  void OnCreate() override { cooliders = OverlapBox(m_SearchPosition->Position(), m_SearchVector, m_LayerMask); }

 private:
  bool m_IsEnterRoom = false;
  std::vector<Collider*> cooliders;
};

/// Brings the navigation mesh up to date at once, where it would otherwise catch up at its next use.
class BuildSurfaceNavmesh : public Component {
 public:
  void BuildNavMeshSurface();
};

}  // namespace bedside

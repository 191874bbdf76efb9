/// Lets a character open doors, and change into a room's work clothes while he is in it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"

namespace bedside {

class Model;
class ParticleEmitter;

enum class ClotheTag {
  LabRoom,
  OperationRoom,
  XRayDevice,
  Rehabilitation,
  ProthesesLab,
  CoffeRoom,
  MusicRoom,
  ArtRoom,
  SleepRoom,
  ChildTherapy,
};

/// On a room's trigger.
class ChangeClothesRoom : public Component {
 public:
  ClotheTag m_ClotheTag{};

  ClotheTag ReturnCloteTag() const { return m_ClotheTag; }
};

class EnterRoom : public Component {
 public:
  struct Clothes {
    ClotheTag m_TagClothe{};
    std::string m_ClotheMesh;  ///< A model's name.
  };

  Model* m_Body = nullptr;  ///< Null for someone who never changes.
  ParticleEmitter* m_ChangeClothesParticalSystem = nullptr;
  std::string m_Default;
  std::vector<Clothes> m_Clothes;

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void Wear(const std::string& model);

  const Collider* dressedFor_ = nullptr;
};

}  // namespace bedside

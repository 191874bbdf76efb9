/// What the clips of the children's floor's machines call, where a call keeps state or runs on: the paste's mixing,
/// the child pill's liquids, and the dyed blanket's cloth.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace bedside {

class Liquid;
class Model;
class RecipeMachine;

class ToothPastaMachineAnimationEvent : public Component {
 public:
  RecipeMachine* m_ToothPastaMachine = nullptr;
  Liquid* m_WaterMeshRender = nullptr;
  Color m_MixingColor, m_DefaultWaterColor;

  /// The start check; a start begins the mixing.
  void CheckIfCanStartMakeMedicine();
  /// Colours the liquid after a pause, and then lets it down.
  void StartMixing();
  void IncreaseWaterLevel();
  void DecreaseWaterLevel();
  void SpawnMedicine();

  void OnCreate() override;
};

class KidPillMachineAnimationEvent : public Component {
 public:
  RecipeMachine* m_KidPillMachine = nullptr;
  Liquid* m_MachineLiquidMeshRender = nullptr;
  std::vector<Liquid*> m_BottleLiquids;  ///< One for each ingredient's bottle.
  float m_BottleIncreaseValue = 1, m_BottleDecreaseValue = 0;
  float m_MachineIncreaseLiquidValue = 1, m_MachineDecreaseLiquidValue = 0;

  /// The start check; a start sets the liquids moving.
  void CheckIfCanStartMakeMedicine();
  /// The bottles pour into the machine, which then drains into the pills.
  void StartMachineLiquidMovement();
  void IncreaseDropperBottle1Liquid() { IncreaseBottle(0); }
  void IncreaseDropperBottle2Liquid() { IncreaseBottle(1); }

  void OnCreate() override;

 private:
  void IncreaseBottle(size_t bottle);
};

class BlanketUpgradeMachineAnimationEvent : public Component {
 public:
  RecipeMachine* m_BlanketUpgradeMachine = nullptr;
  Object* m_Ingridient1 = nullptr;
  Object* m_Ingridient2 = nullptr;
  Model* m_Ingridient2MeshRender = nullptr;  ///< Its cloth morphs, from 0 to 1.

  void CheckIfCanStartMakeMedicine();
  void ActivateBlenShapeKeyAnimation();
  /// The cloth morphs at a fifth a second, up to whole.
  Routine ActivateBlendShapeKeysAnim();
  void ResetBlendShapeKeysAnim();
  void DiActivateIngridient1() { m_Ingridient1->SetActive(false); }
  void DiActivateIngridient2() { m_Ingridient2->SetActive(false); }

 private:
  RoutineHandle blending_;
};

}  // namespace bedside

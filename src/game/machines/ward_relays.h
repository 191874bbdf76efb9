/// What the clips of the first floor's machines call: they start the work and the output, and stage the effects.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace bedside {

class Liquid;
class Model;
class ParticleEmitter;
class RecipeMachine;

// Expects two pours for each batch, then the mix, then the output, which empties the jar for the
// next one.
class PillMachineAnimationEvents : public Component {
 public:
  RecipeMachine* m_PillMachine = nullptr;
  Liquid* m_Liquid = nullptr;
  // In the order of use: on creation and after each drain, during the bag's pour, and during the
  // mix.
  Color m_DefaultFront, m_BagFrontColor, m_MixingFront;

  void CheckIfCanStartMakeMedicine();
  void SpawnMedicine();
  void IncreaseLiquidBottleFuel();
  void IncreaseLiquidBagFuel();
  void MixingColor();

  void OnCreate() override;

 private:
  // The level that the jar is heading for, which may differ from the one on show while a pour
  // runs.
  float m_LiquidFuel = 0;
};

// Its drain can begin at the start of the work or at the output, whichever the clip calls; both
// aim at 0.
class SyrupMachineAnimationEvent : public Component {
 public:
  RecipeMachine* m_SyrupMachine = nullptr;
  Liquid* m_Liquid = nullptr;
  Color m_LiquidFrontColor;
  std::vector<ParticleEmitter*> m_WaterParticalSystems;

  void CheckIfCanStartMakeMedicine();
  void SpawnMedicine();
  // Fills to 1 from whatever level is left, so repeated calls do not add up.
  void LiquidIncreasevalue();
  void DecreaseLiquidValue();
  void ActivateWaterParticals();
  void DiActivateWaterParticals();

  void OnCreate() override;
};

class SyringeMachineAnimationEvents : public Component {
 public:
  RecipeMachine* m_SyringeMachine = nullptr;
  Liquid* m_Liquid = nullptr;
  Object* m_RocksIngridient = nullptr;
  ParticleEmitter* m_LaserParticalSystem = nullptr;
  ParticleEmitter* m_SyrupWaterParticals = nullptr;

  void StartMachineWorking();
  void SpawnSyringeMedicine();
  void ActivateSyrupFlued();
  void ResetSyrupFlued();
  void ActivateLaserParticals();
  void ActivateSyrupWaterParticals();
  void DiActivateSyrupWaterParticals();
  void ActivateRocksIngridient() { m_RocksIngridient->SetActive(true); }
  void DiActivateRocksIngridient() { m_RocksIngridient->SetActive(false); }

  // Starts empty, by the same instant reset that the clip can call.
  void OnCreate() override { ResetSyrupFlued(); }
};

class BandageMachineAnimationEvents : public Component {
 public:
  RecipeMachine* m_BandageMachine = nullptr;
  Model* m_Model = nullptr;  ///< Its blend weight uses up the roll.
  float m_Time = 3;          ///< Seconds that this takes.

  void AnimateIngridient();
  // Also stops a run of AnimateIngridient that is under way.
  void ResetShapeKeys();
  void DisableObject();
};

}  // namespace bedside

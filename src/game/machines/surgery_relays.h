/// What the clips of the second floor's machines call, where more than a verb of the machines' table is needed.
#pragma once

#include "engine/core/object.h"

namespace bedside {

class Liquid;
class OutputStand;
class RecipeMachine;
class UpgradePartsMachine;

/// Pours the ointment and then the paint into one bowl; the paint's colour stays until the bowl is emptied.
class OintmentColorMachineAnimationEvent : public Component {
 public:
  RecipeMachine* m_OintmentColorMachine = nullptr;
  Liquid* m_Liquid = nullptr;
  Color m_OintmantFrontColor, m_OintmantColorFrontColor, m_DefaultFront;

  void CheckIfCanStartMakeMedicine();
  void IncreaseLiquidOintmantFuel();
  void IncreaseLiquidCOlorIngridientFuel();
  void RemoveFuel();

  void OnCreate() override;

 private:
  float m_LiquidFuel = 0;
  bool m_OintmantColorAdd = false;
};

/// Fills the tank once the work has really started, and drains it into the droppers a second later.
class DropperMachineAnimationEvents : public Component {
 public:
  RecipeMachine* m_DropperMachine = nullptr;
  Liquid* m_Liquid = nullptr;

  void CheckIfCanStartMakeMedicine();
  void StartMachineLiquidMovement();

  void OnCreate() override;
};

/// On each of the two gold printers' models, for both of them.
class UpgradePartsMachineAnimationEvents : public Component {
 public:
  OutputStand* m_ArmSpawner = nullptr;
  UpgradePartsMachine* m_ArmManager = nullptr;
  OutputStand* m_LegSpawner = nullptr;
  UpgradePartsMachine* m_LegManager = nullptr;

  void SpawnArm();
  void SpawnLeg();
  void DisableGoldParts();
  void ActivateIngridiantSpots();
};

}  // namespace bedside

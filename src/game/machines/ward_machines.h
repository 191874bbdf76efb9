/// The first floor's machines: one for each medicine, and one that upgrades it.
#pragma once

#include "game/machines/recipe_machine.h"

namespace bedside {

class PillMachine final : public RecipeMachine {
 public:
  PillMachine() : RecipeMachine({.scope = Scope::PILL_MACHINE}) {}
};

/// Keeps moving until its last bottle is out.
class SyrupMachine final : public RecipeMachine {
 public:
  SyrupMachine()
      : RecipeMachine({.output = Output::AtWorkEnd,
                       .firstSpotTakes = MedicineType::SimpleSyrup_Pink_Bottle_Igridiant,
                       .endTrigger = "",
                       .idleTrigger = "EndWorking",
                       .scope = Scope::SYRUP_MACHINE}) {}
};

class BandageMachine final : public RecipeMachine {
 public:
  BandageMachine()
      : RecipeMachine({.start = Start::OnLanding,
                       .firstSpotTakes = MedicineType::Bandage_Thread_Ingridient1,
                       .idleTrigger = "",
                       .scope = Scope::BANDAGE_MACHINE}) {}
};

class SyringeMachine final : public RecipeMachine {
 public:
  SyringeMachine()
      : RecipeMachine({.firstSpotTakes = MedicineType::Syringe_Ingridient_1,
                       .idleTrigger = "",
                       .scope = Scope::SYRINGE_MACHINE}) {}
};

/// Takes one finished medicine, starts as soon as it lands, and lays its batch when the work ends.
template <RecipeMachine::Scope kScope>
class UpgradeMachine : public RecipeMachine {
 public:
  UpgradeMachine()
      : RecipeMachine({.start = Start::OnLanding,
                       .output = Output::AtWorkEnd,
                       .intake = Intake::OneItem,
                       .closesStands = false,
                       .hidesPropsAtEnd = true,
                       .scope = kScope}) {}
};

class PillUpgradeMachine final : public UpgradeMachine<RecipeMachine::Scope::PILL_UPGRADE_MACHINE> {};
class SyrupUpgradeMachine final : public UpgradeMachine<RecipeMachine::Scope::SYRUP_UPGRADE_MACHINE> {};
class BandageUpgradeMachine final : public UpgradeMachine<RecipeMachine::Scope::BANDAGE_UPGRADE_MACHINE> {};
class SyringeUpgradeMachine final : public UpgradeMachine<RecipeMachine::Scope::SYRINGE_UPGRADE_MACHINE> {};

}  // namespace bedside

/// The second floor's machines: operation bandages and tool boxes, ointments, droppers, and the prosthesis printers
/// with the pair that plates their parts in gold.
#pragma once

#include "game/machines/output_stand.h"
#include "game/machines/recipe_machine.h"

namespace bedside {

/// A bandage roll sets off a tool box that hands out rolls onto the machine; the work starts once they are down, and
/// the batch is laid when it ends.
class OperationBandageMachine final : public RecipeMachine {
 public:
  struct BandageIngridientAnimation {
    Object* m_BandageIngridientAnimation = nullptr;  ///< Where a roll comes to rest; shown once it has.
    bool m_IsPicked = false;
  };

  std::vector<BandageIngridientAnimation> m_BandageAnimation;
  std::vector<Object*> m_BandageIngridients;  ///< The rolls that come out of the tool box.
  Object* m_ToolBox = nullptr;

  OperationBandageMachine()
      : RecipeMachine({.start = Start::OnLanding,
                       .output = Output::AtWorkEnd,
                       .firstSpotTakes = MedicineType::OperationBandage_Ingridient_Bandage}) {}

  /// The first spot not yet used in this cycle, now used; null when there is none.
  Object* ReturnDiActivatedBandageAnimationObject();

 protected:
  void Land(MedicineType type) override;
  void OnWorkStarted() override;
  void OnRearmed() override;

 private:
  void ActivateBandageAnimation();
  void MoveBandagesToSpots();
};

/// Lays a tool box at each of its clip's spawn events.
class OperationToolsMachine final : public RecipeMachine {
 public:
  OperationToolsMachine() : RecipeMachine({.start = Start::OnLanding}) {}
};

/// Its batch drops in while the bar fills.
class OintmentMachine final : public RecipeMachine {
 public:
  OintmentMachine() : RecipeMachine({.output = Output::WithWork}) {}
};

/// Tints an ointment with a paint.
class OintmentColorMachine final : public RecipeMachine {
 public:
  OintmentColorMachine() : RecipeMachine({.output = Output::WithWork, .firstSpotTakes = MedicineType::Ointment}) {}
};

class DropperMachine final : public RecipeMachine {
 public:
  DropperMachine()
      : RecipeMachine({.output = Output::WithWork, .firstSpotTakes = MedicineType::Dropper1_Ingridiant_1}) {}
};

/// Prints two parts a cycle: its stand sets the clip going again after the first.
class LegPrinterMachine final : public RecipeMachine {
 public:
  LegPrinterMachine()
      : RecipeMachine({.start = Start::OnLanding,
                       .closesStands = false,
                       .hidesPropsAtEnd = true,
                       .endTrigger = "",
                       .idleTrigger = ""}) {}
};

/// One of the two that plate printed parts with gold. Gold given to one counts for the other while that one still
/// needs it, and a part given to one closes the other until the first has started: one gold bar plates one part.
class UpgradePartsMachine final : public RecipeMachine {
 public:
  std::string m_AnimationString;                         ///< Its own trigger, fired with "StartWorking".
  Object* m_GoldPartObject = nullptr;                    ///< The plated part, shown inside during the print.
  UpgradePartsMachine* m_UpgradePartsMachine = nullptr;  ///< The other of the pair.

  UpgradePartsMachine()
      : RecipeMachine({.start = Start::OnLanding,
                       .firstSpotTakes = MedicineType::GoldIngridiant,
                       .closesStands = false,
                       .endTrigger = "",
                       .idleTrigger = ""}) {}

  void GiveIngridiant(Medicine& item) override;
  void DisableIngridiantSpot() override;
  void ActivateIngridiantSpot() override;
  void DisableGoldPart() { m_GoldPartObject->SetActive(false); }

  bool ReturnIsGoldAdd() const { return m_GoldAdd; }
  bool ReturnIsPartProthesesAdd() const { return m_PartProthesesAdd; }

 protected:
  void Land(MedicineType type) override;
  void OnWorkStarted() override;

 private:
  bool m_GoldAdd = false;
  bool m_PartProthesesAdd = false;
};

class OintmentMachineMedicineSpawn final : public OutputStand {
 public:
  OintmentMachineMedicineSpawn() : OutputStand({}) {}
};

/// Shows its pick-up only once both prints lie there.
class LegPrinterMedicineSpawner final : public OutputStand {
 public:
  static constexpr int kPrints = 2;
  LegPrinterMedicineSpawner()
      : OutputStand({.lay = Lay::Single,
                     .flight = Flight::None,
                     .immediate = true,
                     .offersAt = kPrints,
                     .refire = "StartWorking"}) {}
};

class UpgradePrinterMedicineSpawner final : public OutputStand {
 public:
  UpgradePrinterMedicineSpawner() : OutputStand({.lay = Lay::Single, .flight = Flight::None, .immediate = true}) {}
};

}  // namespace bedside

/// The third floor's machines (therapy, music, art, brain scan, sleep) and the cafe's, as members of the family.
#pragma once

#include "game/machines/output_stand.h"
#include "game/machines/recipe_machine.h"

namespace bedside {

class TherapyMedicineMachine final : public RecipeMachine {
 public:
  TherapyMedicineMachine() : RecipeMachine({.firstSpotTakes = MedicineType::TherapyIngridiant1}) {}
};

/// Presses a record from its two ingredients; its clip lays them one at a time.
class VinylMachine final : public RecipeMachine {
 public:
  VinylMachine() : RecipeMachine({.firstSpotTakes = MedicineType::VinylIngridiant1}) {}
};

/// Takes whatever is short without waiting for the last to land, and lays each on the next of its props in turn,
/// whatever its kind; the first landing that finds the recipe complete starts it.
class VinylElectronicMachine final : public RecipeMachine {
 public:
  std::vector<Object*> m_LandingSpots;  ///< One for each prop of m_MedicineAnimationList, in the same order.

  VinylElectronicMachine()
      : RecipeMachine({.start = Start::OnLanding, .intake = Intake::Unlocked, .endTrigger = "", .idleTrigger = ""}) {}

  /// The prop that the next item will land on.
  const MedicineAnimationList& ReturnObject() const {
    return m_MedicineAnimationList[index % m_MedicineAnimationList.size()];
  }

 protected:
  const Object& ChooseMoveSpot(MedicineType type) override;
  void Land(MedicineType type) override;
  void OnRearmed() override { index = landed_ = 0; }

 private:
  size_t index = 0;    ///< Of the prop that the next give flies to.
  size_t landed_ = 0;  ///< Items land in the order that they were given.
};

/// Starts when the beans land, and its clip pours the cups; nothing marks the end of the work.
class CofeMachine final : public RecipeMachine {
 public:
  CofeMachine()
      : RecipeMachine({.start = Start::OnLanding, .hidesPropsAtEnd = true, .endTrigger = "", .idleTrigger = ""}) {}
};

/// The coffee machine's twin in the eatery.
class JuiceMachine final : public RecipeMachine {
 public:
  JuiceMachine()
      : RecipeMachine({.start = Start::OnLanding, .hidesPropsAtEnd = true, .endTrigger = "", .idleTrigger = ""}) {}
};

class SleepingPillMachine final : public RecipeMachine {
 public:
  SleepingPillMachine() : RecipeMachine({}) {}
};

/// Colours a sleeping pill; lays its batch when the work ends, and keeps its props on show.
class SleepingPillUpgradeMachine final : public RecipeMachine {
 public:
  SleepingPillUpgradeMachine()
      : RecipeMachine({.output = Output::AtWorkEnd, .firstSpotTakes = MedicineType::SleepingPill}) {}
};

/// Starts as soon as the last liquid lands, and prints a little after the bar is full.
class PrescriptionMachineManager final : public RecipeMachine {
 public:
  static constexpr float kPrintDelay = 0.4f;

  PrescriptionMachineManager()
      : RecipeMachine({.start = Start::OnLanding,
                       .output = Output::AtWorkEnd,
                       .firstSpotTakes = MedicineType::PrescriptionIngridiant1,
                       .hidesPropsAtEnd = true,
                       .outputDelay = kPrintDelay}) {}
};

/// Colours a prescription: a colour's landing starts it, the prescription's clip does.
class PrescritionUpgradeMachine final : public RecipeMachine {
 public:
  PrescritionUpgradeMachine()
      : RecipeMachine({.startsTheOtherWay = {MedicineType::PrescriptionBlueIngridiant,
                                             MedicineType::PrescriptionPurpleIngridiant},
                       .output = Output::AtWorkEnd,
                       .firstSpotTakes = MedicineType::Prescription,
                       .hidesPropsAtEnd = true}) {}
};

/// Tries the start at every landing; its clip lays the canvases.
class PaintCanvasMachine final : public RecipeMachine {
 public:
  PaintCanvasMachine()
      : RecipeMachine({.start = Start::OnLanding, .firstSpotTakes = MedicineType::PaintCanvasIngridiant1}) {}
};

class PaintSetMachine final : public RecipeMachine {
 public:
  PaintSetMachine() : RecipeMachine({.firstSpotTakes = MedicineType::PaintSetIngridiant1}) {}
};

class SleepingPillMedicineSpawner final : public OutputStand {
 public:
  SleepingPillMedicineSpawner() : OutputStand({.flight = Flight::Straight}) {}
};

/// A cup appears in its slot at each call.
class CoffeSpawner final : public OutputStand {
 public:
  CoffeSpawner() : OutputStand({.lay = Lay::Single, .flight = Flight::None}) {}
};

/// A donut slides from the fryer at each call.
class DonutSpawner final : public OutputStand {
 public:
  DonutSpawner() : OutputStand({.lay = Lay::Single, .flight = Flight::Straight}) {}
};

/// A canvas jumps off the easel at each call, and may be taken while it is in the air.
class PaintCanvasMachineMedicineSpawner final : public OutputStand {
 public:
  PaintCanvasMachineMedicineSpawner() : OutputStand({.lay = Lay::Single, .flight = Flight::Jump}) {}
};

/// Two recipes of one ingredient each, with a stand and a label each: every landing makes one product of its kind, and
/// the zone opens again, at the end of the work or when a stand is emptied, only for what is short.
class TwinRecipeMachine : public RecipeMachine {
 public:
  std::vector<IgridiantNeeded> m_FirstRecipe, m_SecondRecipe;
  OutputStand* m_SecondSpawner = nullptr;  ///< m_MedicineSpawner lays the first recipe's product.
  LabelEnum m_SecondReceptLabel{};         ///< m_ReceptIngridiantLabelEnum is the first recipe's.
  Object* m_SecondLabelPosition = nullptr;
  /// Shown while a product of that recipe is being made.
  std::vector<Object*> m_FirstDecorations, m_SecondDecorations;

  void GiveIngridiant(Medicine& item) override;
  /// The two recipes in turn, so that workers look for both; none while it works.
  const std::vector<IgridiantNeeded>& ReturnIngridientList() const override;
  std::vector<const std::vector<IgridiantNeeded>*> Recipes() const override {
    return {&m_FirstRecipe, &m_SecondRecipe};
  }
  const std::vector<IgridiantNeeded>& RecipeOf(MedicineType ingredient) const override {
    return IsFirst(ingredient) ? m_FirstRecipe : m_SecondRecipe;
  }
  using RecipeMachine::RecipeOf;

  /// Lays one product of the kind that was given last.
  void StartSpawnMedicine();
  void ActivateAniamtionObjects() { ShowDecorations(true); }
  void DiActivateAniamtionObjects() { ShowDecorations(false); }

  void OnEnable() override;
  void OnDisable() override;

 protected:
  TwinRecipeMachine(MedicineType firstIngredient, MedicineType firstProduct)
      : RecipeMachine({.start = Start::OnLanding, .endTrigger = "", .idleTrigger = ""}),
        firstIngredient_(firstIngredient),
        firstProduct_(firstProduct) {}

  void Emptied(MedicineType product) override;
  void OnWorkEnded() override;
  void OnRecipeShown() override;

 private:
  bool IsFirst(MedicineType ingredient) const { return ingredient == firstIngredient_; }
  void ShowRecipe(bool first);
  void ShowDecorations(bool shown);

  MedicineType firstIngredient_, firstProduct_;
  MedicineType m_MedicineType{};  ///< Of the ingredient that was given last.
  mutable int index = 0;
  Ref<MedicineMakingLabel> secondLabel_;
};

class DonutMachine final : public TwinRecipeMachine {
 public:
  DonutMachine() : TwinRecipeMachine(MedicineType::DonutChocolateIngridiant, MedicineType::DonutChocolate) {}
};

class MealMachine final : public TwinRecipeMachine {
 public:
  MealMachine() : TwinRecipeMachine(MedicineType::EateryBurgerIngridient, MedicineType::EateryBurger) {}
};

}  // namespace bedside

/// What all production machines share: they take a recipe's ingredients one at a time, work under a bar, lay their
/// products on a stand, and open again once that has been emptied. They save nothing.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/object.h"
#include "game/foundation/tutorial_condition.h"
#include "game/foundation/unlock_contracts.h"
#include "game/foundation/upgrade_taker.h"
#include "game/foundation/upgrades_database.h"
#include "game/hud/label_kind.h"
#include "game/machines/machine.h"
#include "game/machines/medicine_animation.h"

namespace bedside {

class Animator;
class Label;
class MedicineMakingLabel;
class OutputStand;
class RugPlane;
class UIBarTimer;

/// Sits on the intake zone, which shrinks to nothing while the machine is closed. A member of the family says how it
/// differs in its Design; what goes beyond that is in the virtual steps under "For the members".
class RecipeMachine : public Component, public IMachine, public Itutorial, public IUpgradeable, public IUpgradeTaker {
 public:
  using Scope = UpgradesDatabase::UpgradeScopeType;

  /// What runs the start check after an ingredient has landed.
  enum class Start { FromClip, OnLanding };
  enum class Output { FromClip, WithWork, AtWorkEnd };
  enum class Intake {
    UntilWork,  ///< Open until the recipe is complete.
    OneItem,    ///< Closes at every give, and opens again with a delay.
    Unlocked,   ///< As UntilWork, and takes the next item while the last is still in the air.
  };
  /// Where the held kind goes once every holder is taken.
  enum class Overflow { AnyOther, LastHolder };
  struct Design {
    Start start = Start::FromClip;
    std::vector<MedicineType> startsTheOtherWay{};  ///< Kinds whose landing starts as `start` does not.
    Output output = Output::FromClip;
    Intake intake = Intake::UntilWork;
    std::optional<MedicineType> firstSpotTakes{};  ///< Flies to m_Ingridiant1MoveSpot.
    std::optional<MedicineType> heldKind{};        ///< Is laid into the first free one of m_Holders, for a cycle.
    Overflow overflow = Overflow::AnyOther;
    bool closesStands = true;  ///< An ingredient's stand closes once there is enough of it.
    bool hidesPropsAtEnd = false;
    std::string_view endTrigger = "EndWorking";  ///< When the bar is full; empty for none.
    std::string_view idleTrigger = "Idle";       ///< When the products are ready; empty for none.
    float outputDelay = 0;         ///< AtWorkEnd: seconds, still busy, between the full bar and the output.
    std::optional<Scope> scope{};  ///< Of its work-speed upgrade.
  };

  /// A place for one item of the held kind, with what shows there once it has landed.
  struct Holder {
    Object* m_Position = nullptr;
    Object* m_Object = nullptr;
    bool m_IsTaked = false;
  };

  std::vector<IgridiantNeeded> m_IngridiantNeed;
  std::vector<MedicineAnimationList> m_MedicineAnimationList;
  Collider* m_Collider = nullptr;
  RugPlane* m_RugPlane = nullptr;
  Object* m_Ingridiant1MoveSpot = nullptr;
  Object* m_IngridiantMoveSpot = nullptr;  ///< For every other ingredient.
  std::vector<Holder> m_Holders;
  Object* m_AiMovePosition = nullptr;
  Animator* m_Animator = nullptr;
  OutputStand* m_MedicineSpawner = nullptr;
  float m_WorkingTime = 5;
  float m_IngridiantSpotActivationTime = 0;  ///< Seconds before a OneItem intake opens again.
  LabelEnum m_ReceptIngridiantLabelEnum{};
  Object* m_ReceptIngridiantLabelPosition = nullptr;
  LabelEnum m_WorkingLabelEnum = LabelKind("MachineWorkingLabel");
  Object* m_WorkingLabelPosition = nullptr;

  bool IsNeededIngridiant(MedicineType type) const override { return !m_IsGivingMedicine && IsShort(type); }
  bool IsGivingIngridient(MedicineType type) const override { return m_IsGivingMedicine && IsShort(type); }
  /// Its recipe for that kind has a line of it that is not yet full.
  bool IsShort(MedicineType type) const;
  void GiveIngridiant(Medicine& item) override;
  void IncreaseIngridiantValue(const Medicine& item) override;
  const std::vector<IgridiantNeeded>& ReturnIngridientList() const override { return m_IngridiantNeed; }
  /// Every recipe that it makes; most make one.
  virtual std::vector<const std::vector<IgridiantNeeded>*> Recipes() const { return {&m_IngridiantNeed}; }
  /// The recipe that an ingredient of that kind counts towards.
  virtual const std::vector<IgridiantNeeded>& RecipeOf(MedicineType) const { return m_IngridiantNeed; }
  std::vector<IgridiantNeeded>& RecipeOf(MedicineType type) {
    return const_cast<std::vector<IgridiantNeeded>&>(std::as_const(*this).RecipeOf(type));
  }
  Object* ReturnAiMovePosition() const override { return m_AiMovePosition; }
  void ActivateRugPlane() override;
  void DiActivateRugPlane() override;

  bool IsActionDoneByPlayer() override { return m_IsGivingMedicine; }
  bool IsReadyForTutorialActivation() override { return true; }

  void CheckForUpgrades() override;
  bool TakesUpgrade(const UpgradesDatabase::UpgradeData& card) const override;
  /// `value` counts up from the default working time, and shortens the work by as much as it exceeds that.
  void SetWorkingSpeed(float value);

  bool CanMachineStartWorking() const;
  /// The start check: begins the work and answers true, or else makes ready for the next ingredient. It does nothing
  /// unless an ingredient has been given since the last one.
  bool StartMachineWorking();
  void StartSpawnMedicine();
  /// Hides every prop.
  void ResetAnimationObject();
  void SetIdleMachine() { Fire(design_.idleTrigger); }
  virtual void DisableIngridiantSpot();
  /// The re-arm. During work it is held until the work ends.
  virtual void ActivateIngridiantSpot();

  bool IsWorking() const { return m_Working; }
  bool IsBusy() const { return m_IsGivingMedicine; }
  /// Null for the first second.
  MedicineMakingLabel* RecipeLabel() const { return m_MedicineMakingLabel.get(); }
  /// Who runs the start check after an item of that kind lands.
  Start StartOf(MedicineType type) const;
  const Design& design() const { return design_; }

  void OnCreate() override { m_DefaultWorkingTime = m_WorkingTime; }
  void OnEnable() override;
  void OnFirstFrame() override { CheckForUpgrades(); }
  void OnDisable() override;

 protected:
  explicit RecipeMachine(const Design& design) : design_(design) {}

  // For the members of the family whose differences go beyond a Design.
  /// Asked once for each give, unless a holder takes the item.
  virtual const Object& ChooseMoveSpot(MedicineType type);
  /// The item has arrived and is hidden. Shows its prop, and then runs the start check if its kind starts on landing.
  virtual void Land(MedicineType type);
  /// The stand of that kind has been emptied.
  virtual void Emptied(MedicineType) { ActivateIngridiantSpot(); }
  virtual void OnWorkStarted() {}
  virtual void OnWorkEnded() {}
  /// The counts are back at 0, and the recipe is about to be shown.
  virtual void OnRearmed() {}
  /// A frame after the recipe's bubble has shown, once a second after each enable: for bubbles of its own.
  virtual void OnRecipeShown() {}

  /// The first half of a give: busy, counted and labelled, but still where it was.
  Medicine& TakeIn(Medicine& item);
  /// The second half: lands on `spot` in half a second.
  void FlyIn(Medicine& item, const Object& spot);
  /// Shows the prop of that kind and fires its trigger.
  void ShowIngredient(MedicineType type);
  void Fire(std::string_view trigger);
  /// Lets the next ingredient come without a start check.
  void Refuse() { m_IsGivingMedicine = checkDue_ = false; }
  bool IsClosed() const { return closed_; }
  /// Opens the zone and shows the recipe, as it stands.
  void Reopen();
  /// Opens the zone alone.
  void OpenZone();
  /// Counts none of the recipe as given, and opens the stands that it had closed.
  void ResetCounts(std::vector<IgridiantNeeded>& recipe) const;

 private:
  Routine ShowLabels();
  void FetchLabels();
  Holder* TakeHolder(MedicineType type);
  Routine StartWorking();
  void EndWork();
  void Rearm();

  Design design_;
  bool m_IsGivingMedicine = false;  ///< Busy: from a give until its start check, and through the work.
  bool m_Working = false;
  bool checkDue_ = false;
  bool rearmHeld_ = false;
  bool closed_ = false;
  float m_DefaultWorkingTime = 0;
  // Absent for the first second.
  Ref<MedicineMakingLabel> m_MedicineMakingLabel;
  Ref<Label> m_WorkingLabel;
  Ref<UIBarTimer> m_UIBarTimer;
};

}  // namespace bedside

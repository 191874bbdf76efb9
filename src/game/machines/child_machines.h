/// The children's floor's machines: the dentist's brush and paste, vitamins, toys, child pills, and what mothers and
/// newborns need. Each says only how it differs from the family.
#pragma once

#include "game/foundation/skin_type.h"
#include "game/machines/child_relays.h"
#include "game/machines/output_stand.h"
#include "game/machines/recipe_machine.h"

namespace bedside {

// The stands.

/// Lays a brush in every free slot in one frame, from its emit points in turn.
class ToothBrushMedicineSpawn final : public OutputStand {
 public:
  ToothBrushMedicineSpawn() : OutputStand({.lay = Lay::AtOnce}) {}
};

/// One product a call: it slides to a waypoint and jumps in, turning.
class TeddyBearMedicineSpawn final : public OutputStand {
 public:
  TeddyBearMedicineSpawn() : OutputStand({.lay = Lay::Single}) {}
};

/// One product a call, which jumps straight in.
class DiaperMedicineSpawner final : public OutputStand {
 public:
  DiaperMedicineSpawner() : OutputStand({.lay = Lay::Single, .flight = Flight::Jump}) {}
};

/// Beside a mother's bed: lays her newborn, in the blanket that she was given and in her skin. Whoever asks for it
/// opens and closes the pick-up.
class ChildMedicineSpawner final : public OutputStand {
 public:
  /// The baby is laid in its cradle quietly.
  ChildMedicineSpawner()
      : OutputStand({.lay = Lay::Single, .flight = Flight::None, .pickUp = PickUp::External, .silent = true}) {}

  SkinType m_skinType{};

  void SetMedicineSkinTypeType(MedicineType type, SkinType skin) {
    m_MedicineType = type;
    m_skinType = skin;
  }
  void StartSpawn() { StartSpawnMedicine(); }
  /// The baby in that blanket; any other kind is laid as it is.
  MedicineType ReturnChildMedicineType() const;

 protected:
  MedicineType KindToLay() const override { return ReturnChildMedicineType(); }
  void OnLaid(Medicine& product) override;
  bool OffersFirstSlotFirst() const override { return true; }
};

// The dentist's.

/// Each brush handle sits in a holder of its own; starts on the last landing; its clip lays the brushes.
class ToothBrushMachine final : public RecipeMachine {
 public:
  ToothBrushMachine() : RecipeMachine({.start = Start::OnLanding, .heldKind = MedicineType::ToothBrushIngridient2}) {}
};

/// Its landing clips run the start check, which also starts the mixing; its work clip lays the batch.
class ToothPastaMachine final : public RecipeMachine {
 public:
  ToothPastaMachine() : RecipeMachine({.firstSpotTakes = MedicineType::ToothBrushIngridient1}) {}
};

// Vitamins: the landing fires only its trigger, and the clips show what is inside.

class VitamineMachineManager final : public RecipeMachine {
 public:
  VitamineMachineManager() : RecipeMachine({.firstSpotTakes = MedicineType::VitaminAIngridient1}) {}
};

/// Refines a vitamin that it is given.
class VitaminAUpgradeMachine final : public RecipeMachine {
 public:
  VitaminAUpgradeMachine() : RecipeMachine({.firstSpotTakes = MedicineType::VitaminA}) {}
};

// Toys, crystal pills and diapers, one product per clip event.

class TeddyBearMachine final : public RecipeMachine {
 public:
  TeddyBearMachine() : RecipeMachine({.firstSpotTakes = MedicineType::TeddyBearIngridient1}) {}
};

class CrystalPillMachine final : public RecipeMachine {
 public:
  CrystalPillMachine() : RecipeMachine({.firstSpotTakes = MedicineType::CrystalPillIngridient1}) {}
};

/// Starts on the last landing.
class DiaperMachine final : public RecipeMachine {
 public:
  DiaperMachine() : RecipeMachine({.start = Start::OnLanding, .firstSpotTakes = MedicineType::DiaperIngridient1}) {}
};

/// Turns a crystal pill into the stronger kind, and lays the batch when the work ends.
class CrystalPIllUpgradeMachine final : public RecipeMachine {
 public:
  CrystalPIllUpgradeMachine()
      : RecipeMachine({.output = Output::AtWorkEnd, .firstSpotTakes = MedicineType::CrystalPill}) {}
};

/// Dyes a blanket: the dye starts it on landing, and a blanket's clip does. The dye's cloth morphs while it works.
class BlanketUpgradeMachine final : public RecipeMachine {
 public:
  BlanketUpgradeMachine()
      : RecipeMachine({.start = Start::OnLanding,
                       .startsTheOtherWay = {MedicineType::Blanket},
                       .output = Output::AtWorkEnd,
                       .firstSpotTakes = MedicineType::Blanket}) {}

  BlanketUpgradeMachineAnimationEvent* m_BlanketUpgradeMachineAnimationEvent = nullptr;

 protected:
  void OnWorkStarted() override { m_BlanketUpgradeMachineAnimationEvent->ActivateBlenShapeKeyAnimation(); }
  void OnWorkEnded() override {
    m_BlanketUpgradeMachineAnimationEvent->ResetBlendShapeKeysAnim();
    m_BlanketUpgradeMachineAnimationEvent->DiActivateIngridient2();
  }
};

// Child pills.

/// Lays its batch while it works. Its first bottle's syrup has a place of its own.
class KidPillMachine final : public RecipeMachine {
 public:
  KidPillMachine() : RecipeMachine({.output = Output::WithWork, .firstSpotTakes = MedicineType::KidPillIngridiant1}) {}
};

/// Turns a child pill into a variant, lays the batch when the work ends, and clears what it was given.
class KidPillUpgradeMachine final : public RecipeMachine {
 public:
  KidPillUpgradeMachine()
      : RecipeMachine({.output = Output::AtWorkEnd, .firstSpotTakes = MedicineType::KidPill, .hidesPropsAtEnd = true}) {
  }
};

// For mothers, newborns and the children's therapy. Their clips lay one product at a time.

/// Starts on the last landing.
class SewingMachine final : public RecipeMachine {
 public:
  SewingMachine() : RecipeMachine({.start = Start::OnLanding, .firstSpotTakes = MedicineType::BlanketIngridient1}) {}
};

/// Each powder tin sits in a place of its own, the last doing for any further one. A tin starts it on landing, the
/// milk's clip does.
class MilkBottleMachine final : public RecipeMachine {
 public:
  MilkBottleMachine()
      : RecipeMachine({.start = Start::OnLanding,
                       .startsTheOtherWay = {MedicineType::MilkBottleIngridient2},
                       .heldKind = MedicineType::MilkBottleIngridient1,
                       .overflow = Overflow::LastHolder}) {}
};

/// A blank cube starts it on landing, before it shows; the dye's clip does.
class LetterCubeMachine final : public RecipeMachine {
 public:
  LetterCubeMachine()
      : RecipeMachine({.start = Start::OnLanding,
                       .startsTheOtherWay = {MedicineType::LetterCubeIngridient2},
                       .firstSpotTakes = MedicineType::LetterCubeIngridient1}) {}

 protected:
  void Land(MedicineType type) override;
};

}  // namespace bedside

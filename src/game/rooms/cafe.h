/// The cafeteria seats: a healed patient may stop at the coffee corner, or with its child at the eatery, on its way
/// out. It orders from the seat's menu, the items land on the table as props, and it eats, pays and leaves.
#pragma once

#include <vector>

#include "game/foundation/unlock_contracts.h"
#include "game/rooms/treatment.h"

namespace bedside {

class Collider;
class Recept;

/// What the three seats share: the order is drawn when the customer sits down, drinks and food land on points of
/// their own, and an item that has a row in the seat's props shows that prop.
class CafeSeat : public Treatment {
 public:
  struct Prop {
    MedicineType kind{};
    Object* shown = nullptr;
  };

  Recept* m_Recept = nullptr;
  Object* m_ReceptPosition = nullptr;  ///< Where the order's bubble stands.
  std::vector<Prop> m_Props;           ///< An item of no row shows nothing when it lands.

  /// The prop of an item that has landed; null for an item that has none.
  Object* PropOf(MedicineType kind) const;

  void ActivatePacientTreatment() override;

 protected:
  static constexpr float kEatingSeconds = 5;

  CafeSeat() = default;

  /// The drink of the seat lands here; other items land on the food point.
  virtual MedicineType Drink() const = 0;
  virtual const Object& DrinkPoint() const = 0;
  void HideProps();

  const Object& LandingPoint(const Medicine& item) override;
  void OnItemLanded(Medicine& item) override;
};

/// A seat at the coffee corner: a coffee and donuts.
class CoffePatientTreatment final : public CafeSeat {
 public:
  Object* m_DonutMovingPosition = nullptr;  ///< The food point.
  Object* m_CoffeMovingPosition = nullptr;

 private:
  MedicineType Drink() const override { return MedicineType::CofeCup; }
  const Object& DrinkPoint() const override { return *m_CoffeMovingPosition; }
  Routine LastHealhPacient() override;
};

/// Both seats of an eatery table: a juice and a meal.
class EaterySeat : public CafeSeat {
 public:
  Object* m_LunchMovingPosition = nullptr;  ///< The food point.
  Object* m_JuiceMovingPosition = nullptr;

 protected:
  EaterySeat() = default;

  /// Plays the heal and the eating loop, hides the pad and waits; then the props go.
  Routine Eat(AiPatientController& customer);

 private:
  MedicineType Drink() const override { return MedicineType::JuiceCup; }
  const Object& DrinkPoint() const override { return *m_JuiceMovingPosition; }
};

/// The child's seat beside its parent's. The child neither pays nor leaves by itself.
class ChildJanitorPatientTreatment final : public EaterySeat {
 private:
  Routine LastHealhPacient() override;
};

/// The parent's seat. The parent waits for its child's meal to be over, then pays for both and leaves with it.
class JanitorPatientTreatment final : public EaterySeat {
 public:
  ChildJanitorPatientTreatment* m_ChildJanitorPatientTreatment = nullptr;

 private:
  Routine LastHealhPacient() override;
};

/// On a coffee-corner seat's spot: the order opens a second after the customer has sat down.
class ActivateDonutRecept : public Component {
 public:
  CoffePatientTreatment* m_PacientTreatment = nullptr;
  Object* m_RugPlane = nullptr;  ///< The seat's pad.

  void ActivatePacientTreatment();
  void OffRugPlane() { tween::PopOut(*m_RugPlane); }
};

/// On an eatery table's parent spot: the child takes the seat beside, and a second later both orders open.
class ActivateEateryRecept : public Component {
 public:
  JanitorPatientTreatment* m_JanitorPacientTreatment = nullptr;
  ChildJanitorPatientTreatment* m_JanitorChildPacientTreatment = nullptr;
  AiPatientActivitie* m_ParientActivitie = nullptr;
  AiPatientActivitie* m_ChildActivitie = nullptr;
  Object* m_RugPlane = nullptr;  ///< The table's pad.

  void ActivatePacientTreatment();
};

/// The eatery's room: locked, with its doors shut, until its zone is bought.
class JanitorsRoom : public Component, public IUpgrade {
 public:
  Object* m_LockObject = nullptr;
  std::vector<Collider*> m_Doors;  ///< The doors' sensors: while they are off the doors stay shut.

  Tween Upgrade(CameraHolder& camera) override;
  /// The zone has just been paid, so the room opens now and not only at the next start.
  void IncressIndexUpgrade() override { OpenRoom(); }
  void ActivateOnStart() override { OpenRoom(); }
  bool IsOpen() const { return m_IsOpen; }

 private:
  void OpenRoom();

  bool m_IsOpen = false;
};

}  // namespace bedside

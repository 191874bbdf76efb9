/// After a delivery: the newborn is cared for in a newborn bed and then wrapped, as a bundle in its blanket's colour,
/// in the cradle beside it; the mother recovers in a women's ward bed, waits beside it for her child, takes it in her
/// arms, pays for the whole stay and goes home.
#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/foundation/skin_type.h"
#include "game/rooms/treatment.h"

namespace bedside {

class Animator;
class ChildMedicineSpawner;
class CleaningBed;
class EmptyBed;
class MedicinePickUpPosition;
class Recept;
class Sprite;

/// The blanket colours promised to mothers, from the drawing of a delivery prescription until the mother leaves with
/// her child: no two waiting mothers share one.
class ChildBirthManager : public SingletonBase<ChildBirthManager> {
 public:
  bool IsBlanketUsed(MedicineType kind) const;
  void AddBlanket(MedicineType kind) { m_ChildBlankets.push_back(kind); }
  /// One entry of that kind, if there is one.
  void RemoveBlanket(MedicineType kind);
  const std::vector<MedicineType>& Blankets() const { return m_ChildBlankets; }

 private:
  std::vector<MedicineType> m_ChildBlankets;
};

/// The cradle's pick-up side: holds the bundle until the mother is ready for it, and only then opens.
class ChildSpawnerController : public Component {
 public:
  ChildMedicineSpawner* m_SpawnChild = nullptr;
  MedicinePickUpPosition* m_PickUp = nullptr;  ///< Its object is shown while it is open.
  EmptyBed* m_EmptyBed = nullptr;              ///< The newborn bed that it belongs to.
  Sprite* m_SpriteRenderer = nullptr;          ///< On the pick-up: the baby that waits there, once it opens.

  /// Wraps the newborn into a bundle; ignored while one waits here.
  void SpawnChild(MedicineType kind, SkinType skin);
  /// A bundle of that blanket lies here and the pick-up is still shut.
  bool CanActivatePickUpPosition(MedicineType kind) const;
  /// Opens the pick-up, with the picture of the bundle in its blanket and skin.
  void ActivatePickUpPosition();
  void DiActivatePickUpPosition();
  /// The bundle has been taken: the cradle is empty and its bed takes the next newborn.
  void BundleTaken();

  bool IsSpawned() const { return m_IsSpawned; }
  MedicineType ReturnMedicineType() const { return m_MedicineType; }

 private:
  MedicineType m_MedicineType{};
  SkinType m_SkinType{};
  bool m_IsSpawned = false;
};

/// The newborn takes its items in its bed, and is then wrapped into the cradle. The family pays when the mother leaves.
class BornChiltPatientTreatment final : public Treatment {
 public:
  Animator* m_Animator = nullptr;  ///< The cradle's: "Close" and "Open". Optional.
  ChildSpawnerController* m_ChildSpawnerController = nullptr;

  void ActivatePacientTreatment() override;

 protected:
  Routine LastHealhPacient() override;
};

/// Matches waiting mothers to the cradles that hold their children, one cradle a frame.
class ChildBedManager : public Component {
 public:
  std::vector<ChildSpawnerController*> m_ChildSpawnerController;

  void AddChildMedicineType(MedicineType kind) { m_NeededChildMedicineType.push_back(kind); }
  const std::vector<MedicineType>& Needed() const { return m_NeededChildMedicineType; }

  void OnFrame() override;

 private:
  std::vector<MedicineType> m_NeededChildMedicineType;
};

/// Beside a women's bed: the mother waits here for her child, and pays when it is brought. It stays active, so that it
/// can wait for her to arrive.
class WomenWaitingChildPatientTreatment final : public Treatment {
 public:
  static constexpr float kWaitSeconds = 4;

  WomenWaitingChildPatientTreatment() : Treatment({.staysActive = true}) {}

  CleaningBed* m_CleaningBed = nullptr;
  Recept* m_PatientRecept = nullptr;
  ChildBedManager* m_ChildBedManager = nullptr;

  /// She has been healed in her bed and is on her way here: once she holds the spot and her rest is over, she asks for
  /// her child.
  void AwaitMother(AiPatientController& mother);
  void ActivatePacientTreatment() override;

 protected:
  void OnItemLanded(Medicine& item) override;
  Routine LastHealhPacient() override;

 private:
  Routine WaitForMother(AiPatientController& mother);

  MedicineType m_ChildMedicineType{};
};

/// The women's ward bed: she takes her own items, gets up and goes to wait beside it.
class WomenPatientTreatment final : public Treatment {
 public:
  static constexpr float kGetUpSeconds = 0.5f;

  AiPatientActivitie* m_WomenChildWaitingActivitie = nullptr;
  WomenWaitingChildPatientTreatment* m_WomenWaitingChildPatientTreatment = nullptr;

 protected:
  Routine LastHealhPacient() override;
};

}  // namespace bedside

/// The delivery room: a mother comes up by the elevator to a delivery bed, waits there for a ward bed and a blanket of
/// a colour that no other mother has, is given her blanket, and is delivered at the station. Then she and her newborn
/// leave on two stretchers, the newborn's bound for a newborn bed and hers for a women's ward bed.
#pragma once

#include <functional>
#include <vector>

#include "game/rooms/elevator_patients.h"
#include "game/rooms/operation.h"
#include "game/saving/saveable.h"

namespace bedside {

class IPlaceView;
class Label;
class NeedBedLabel;
class PatientBedManager;

/// The delivery room's porters and its arrivals differ from the operation room's only in the room they serve.
using AiChildBirthPatientSpawner = AiOperatingPatientSpawner;
using AiPatientChildReceiverSpawner = AiPatientReceiverSpawner;
using AiChildPatientReceiver = AiOperatintPatientReceiver;

/// The newborns. A copy of every kind is made at once; when all are about, another of a kind picked at random.
class AiBornChildCharacterSpawner : public Component {
 public:
  /// Each builds one kind of newborn, inactive.
  std::vector<std::function<AiPatientController&()>> m_AiPatientController;

  AiPatientController& CreateCharacter();
  AiPatientController& SpawnAiCharacter() { return CreateCharacter(); }
  const std::vector<AiPatientController*>& Newborns() const { return m_AiControllerList; }

  void OnCreate() override;

 private:
  std::vector<AiPatientController*> m_AiControllerList;
};

/// The first time that each stretcher is taken, the camera shows where it goes. Remembered for good.
class FirstPatientPickChildBorn : public Component, public ISaveable {
 public:
  static constexpr const char* FIRST_CHILD_PICK = "first_child_pick";
  static constexpr const char* FIRST_WOMEN_PICK = "first_women_pick";
  static constexpr float kLookSeconds = 0.4f;

  Object* m_ChildBedMovingPosition = nullptr;
  Object* m_WomenBedMovingPosition = nullptr;
  IPlaceView* m_PlaceView = nullptr;

  void ShowChildBed() { Show(*m_ChildBedMovingPosition, m_FirstChildPick); }
  void ShowWomenBed() { Show(*m_WomenBedMovingPosition, m_FirstWomenPick); }
  bool IsChildBedShown() const { return m_FirstChildPick; }
  bool IsWomenBedShown() const { return m_FirstWomenPick; }

  SaveState CaptureState() const override;
  void RestoreState(const SaveState& state) override;

 private:
  void Show(const Object& target, bool& shown);

  bool m_FirstChildPick = false;
  bool m_FirstWomenPick = false;
};

class EmptyChildBirdBed;

/// Delivers the baby; then mother and newborn are lifted onto their stretchers, and the bed is freed once both have
/// been taken away.
class ChildBirthOperation final : public OperationStation {
 public:
  static constexpr float kMotherAfterSeconds = 1;

  Object* m_MedicalStretcherSpawnPosition = nullptr;                 ///< The mother's stretcher.
  Object* m_ChildBornStretcherSpawnPosition = nullptr;               ///< The newborn's.
  Object* m_ChildBornSpawnPosition = nullptr;                        ///< Where the newborn appears.
  FirstPatientPickChildBorn* m_FirstPatientPickChildBorn = nullptr;  ///< Optional.
  AiBornChildCharacterSpawner* m_BornChildCharacterSpawner = nullptr;
  EmptyChildBirdBed* m_EmptyChildBirthBed = nullptr;
  /// The blanket of the mother's prescription, which her newborn will wear.
  MedicineType m_MedicineType{};

  void SetChildMedicineType(MedicineType type) { m_MedicineType = type; }
  /// The two stretchers, while they wait beside the bed.
  const PatientStretcher* NewbornStretcher() const { return newborn_; }
  const PatientStretcher* MotherStretcher() const { return mother_; }

 private:
  void CompleteService() override;
  Routine CheckFreeBeds();

  PatientStretcher* newborn_ = nullptr;
  PatientStretcher* mother_ = nullptr;
};

/// Every item of the delivery lands on the one blanket point.
class OperationChildBirthTreatment final : public PreparationTreatment {
 public:
  OperationChildBirthTreatment() : PreparationTreatment(false) {}
};

/// Holds its mother until a ward bed is hers and a blanket colour is free; then she is prescribed her blanket.
class EmptyChildBirdBed final : public ElevatorBed {
 public:
  Recept* m_Recept = nullptr;
  OperationChildBirthTreatment* m_OperationTreatment = nullptr;
  ChildBirthOperation* m_ChildBirthOperation = nullptr;
  LabelEnum m_LabelEmtyBedEnum = LabelKind("NeedBedLabel");
  Object* m_NeedBedLabelPosition = nullptr;

  /// Waits for a ward bed and a free blanket, every frame, and then prescribes.
  Routine SetRecept(AiPatientController& patient);
  bool IsWaitingForBed() const;

  void OnCreate() override;

 private:
  void MovedIn(AiPatientController& patient) override;
  void ShowNeed();

  Label* m_EmptyBed = nullptr;
  NeedBedLabel* m_EmptyBedLabel = nullptr;
};

}  // namespace bedside

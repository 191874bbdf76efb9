/// The child-room doctor brings a child the item that its spot waits for, from one stand, and serves the spot's
/// station; the clown does the same in the child therapy room, with toys.
#pragma once

#include <vector>

#include "game/staff/station_doctor.h"

namespace bedside {

class IMedicineMachine;
class IPatientTreatment;
struct OverrideSet;

class AiChildRoomDoctorController final : public Serving<Carrier> {
 public:
  enum class AiOperationDoctorStates {
    FindPatientTreatment,
    GoTakeMedicine,
    GiveMedicine,
    FindDiagnozeSpot,
    GoOperate,
    Operate,
    Upgrade,
    idle,
  };
  /// A station and the place where its child takes an item.
  struct IDiagnozeSpot {
    IMedicineMachine* m_MedicineMachine = nullptr;
    IPatientTreatment* m_PatientTreatment = nullptr;
  };

  AiChildRoomDoctorController()
      : Serving({.scope = Scope::CHILD_DOCTOR,
                 .global = kWork,
                 .local = kWork,
                 .buffed = kWalk | kWork,
                 .atStart = false}) {}

  std::vector<IDiagnozeSpot> m_MedicineMachines;               ///< In order of priority.
  MedicinePickUpPosition* m_MedicinePickUpPosition = nullptr;  ///< Offers what the children need.
  const OverrideSet* m_AnimationDefault = nullptr;             ///< Put on before he serves; optional.

  AiOperationDoctorStates State() const { return m_AiWareHouseStates; }

 private:
  void Work() override;
  std::string Activity() const override;
  void Go(AiOperationDoctorStates state, const Object* target = nullptr);
  void FindStation();
  void FindChild();
  void Fetch();
  void Give();

  AiOperationDoctorStates m_AiWareHouseStates = AiOperationDoctorStates::FindDiagnozeSpot;
  IPatientTreatment* m_SelectedPatientDiagnozeTreatment = nullptr;
  IMedicineMachine* m_SelectedMedicineMachine = nullptr;
};

}  // namespace bedside

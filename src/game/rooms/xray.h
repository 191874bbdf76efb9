/// The x-ray room: patients wait, lie under the x-ray one at a time, and walk on with a prescription to a medicine
/// chair. It takes no money.
#pragma once

#include <vector>

#include "game/rooms/room_manager.h"
#include "game/rooms/timed_station.h"

namespace bedside {

class AiPatientActivitie;
class Animator;
class Model;
class Recept;
class Treatment;
struct OverrideSet;

class XrayDiagnozeManager final : public RoomManager<TimedStation> {
 public:
  XrayDiagnozeManager()
      : RoomManager({.pick = RoomDesign::Pick::Unlocked,
                     .fallback = MedicineType::Ointment,
                     .arrivalRadius = 0.3f,
                     .settleSeconds = 1},
                    Rule::BySpeed, StaffLabel::AtStaffPoint) {}

  const OverrideSet* m_XrayHandPainOverride = nullptr;  ///< How an ointment patient walks on.
  const OverrideSet* m_XrayLegPainOverride = nullptr;   ///< How all the others do.
  std::vector<AiPatientActivitie*> m_WaitingMedicinePositions;
  AiPatientActivitie* m_PacientDiagnozeZone = nullptr;  ///< Under the x-ray.
  std::vector<Treatment*> m_PacientTreamentList;        ///< Each heal lets in more.
  Recept* m_Recep = nullptr;
  Animator* m_XrayAnimator = nullptr;  ///< Bool "StartWorking".

  /// At or on the way to the x-ray.
  AiPatientController* DiagnozePatient() const;
  /// Somebody has been x-rayed.
  bool IsFirstClient() const { return m_FirstClient; }
  void ActivateSpawnAfterHealhyPacient(AiPatientController& /*patient*/) { ActivateSpawn(); }

  void EnableCostumerServiceTimerImage() override;
  void DisableCostumerServiceTimerImage() override;
  void DisablePlayerPatientCheckPosition() override { CloseToPlayer(); }

  void OnEnable() override;

 private:
  Routine FillDirectly(bool justOpened) override;
  bool PrepareService() override;
  void CompleteService() override;
  Routine XrayWorking();
  Routine CheckFreeBad();
  Routine MoveIntoDiagnoze();

  bool m_FirstClient = false;
};

/// Clip events of the x-ray: the patient under it shows its bones while the picture is taken.
class XrayDeviceAnimationEvents : public Component {
 public:
  AiPatientActivitie* m_AiPatientActivitie = nullptr;
  Object* m_Skeleton = nullptr;
  Object* m_EnterRoom = nullptr;  ///< The picture on the screen.

  void EnableSkeleton();
  void DisableSkeleton();
};

}  // namespace bedside

/// A stretcher, which the doctor or a porter pushes from the ambulance to a first-aid slot and on to a bed.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/singleton.h"
#include "game/foundation/stretcher_type.h"
#include "game/hud/label_kind.h"
#include "game/patients/patient_kinds.h"
#include "game/player/pushable.h"
#include "game/rooms/stretcher_contract.h"

namespace bedside {

class AiPatientActivitie;
class Animator;
class Collider;
class DiagnozeEmptyArea;
class Label;
class Mover;
class NavObstacle;

/// How far the patient on a stretcher has come.
struct HealthStage {
  MedicalStretcherType m_MedicalStretcherType{};
  bool m_Health = false;                             ///< First aid is done, and a bed is promised.
  ActivitiesObjectEnum m_BedRequirement{};           ///< The kind of that bed.
  DiagnozeEmptyArea* m_DiagnozeEmptyZone = nullptr;  ///< The slot that it is docked in.
};

/// Whoever takes one can let go only by delivering it. So its pick-up opens only once a slot or a bed is promised to
/// it, and it is never left standing in anybody's way.
class MedicalStretcherController : public PatientStretcher, public IPushable {
 public:
  enum class Pusher { Nobody, Doctor, Porter };

  static constexpr float kHalfLength = 0.95f;
  static constexpr Vec2 kFootprint{0.8f, 2 * kHalfLength};
  /// From its middle back to where the pusher stands.
  static constexpr float kHandleReach = 1.45f;

  HealthStage m_HealthStage;
  Mover* m_Mover = nullptr;
  NavAgent* m_NavMeshAgent = nullptr;
  NavObstacle* m_NavMeshObstacle = nullptr;
  Object* m_Body = nullptr;            ///< All that is seen of it, with the patient and the handle.
  Object* m_DoctorPosition = nullptr;  ///< The handle; the pusher hangs under it.
  Object* m_PickUpSprite = nullptr;    ///< The pad at the handle, with its trigger.
  Object* m_EmergencySiren = nullptr;
  Object* m_EmptyBadLabelPosition = nullptr;
  Animator* m_Animator = nullptr;
  LabelEnum m_LabelEnum = LabelKind("EmptyPatientBadLabel");

  bool IsPickUpOpen() const override { return m_PickUpSprite->IsActive(); }
  const Object& Handle() const override { return *m_DoctorPosition; }
  Pusher PushedBy() const { return pusher_; }
  bool IsPacientPick() const override { return pusher_ != Pusher::Nobody; }
  /// The nearest slot or bed that would take it from the doctor now, or null.
  const Object* Destination() const;

  void ActivatePickUpPosition() { m_PickUpSprite->SetActive(true); }
  void DisablePickUpPosition() override { m_PickUpSprite->SetActive(false); }
  void ActivatePickUpPositionAfterDiagnoze(ActivitiesObjectEnum bedKind) override;
  void ActivateEmptyBadLabel() override;
  void ActivateEmergencySiren() { tween::PopIn(*m_EmergencySiren); }
  void DisableEmergencySiren();
  /// It has come to rest, and people walk round it.
  void Park();

  /// Takes the pusher, whose own agent is off, onto the handle, and frees the slot that it stood in.
  void Grip(Object& pusher, Pusher who);
  void GripByPorter(Object& porter) override { Grip(porter, Pusher::Porter); }
  bool IsGripping() const override { return gripping_.IsActive(); }
  void ActivateMedicalController(Object& doctor) override { Grip(doctor, Pusher::Doctor); }
  void DisableMedicalController() override;
  void MedicalStrecherController(float horizontal, float vertical, int speed) override;
  NavAgent& Agent() override { return *m_NavMeshAgent; }

  void ResetMedicalStretcher() override;

  void OnLateFrame() override;

 private:
  void WheelRotation();
  void KeepOutOfWalls();

  Pusher pusher_ = Pusher::Nobody;
  Ref<Object> m_Doctor;
  Tween gripping_;
  float lastYaw_ = 0;
  Label* m_EmptyBadLabel = nullptr;
};

/// The floor's pool of stretchers. One whose object is inactive is free.
class AiMedicalStretcherSpawner : public SingletonBase<AiMedicalStretcherSpawner> {
 public:
  /// Builds one, inactive.
  std::function<MedicalStretcherController&(MedicalStretcherType)> m_AiMedicalStretcherController;

  /// Place and activate it at once, or the next call gives it again.
  MedicalStretcherController& SpawnMedicalStretcher(MedicalStretcherType type);
  /// Free ones too.
  const std::vector<MedicalStretcherController*>& Stretchers() const { return m_MedicalStretcherController; }
  MedicalStretcherController* HeldByDoctor() const;

 private:
  std::vector<MedicalStretcherController*> m_MedicalStretcherController;
};

}  // namespace bedside

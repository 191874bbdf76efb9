/// The doctor: turns the joystick into his walk, keeps the camera on him, and applies his upgrades and boosts.
#pragma once

#include <string>

#include "engine/core/singleton.h"
#include "game/foundation/medicine_type.h"
#include "game/foundation/unlock_contracts.h"
#include "game/hud/held_doctor.h"
#include "game/player/guide_line.h"
#include "game/rooms/place_view.h"

namespace bedside {

class Animator;
class CollectMoney;
class IPushable;
class MedicineHolder;
class Mover;
class NavAgent;
class ParticleEmitter;
class PlayerHints;
class StillReach;
struct OverrideSet;
struct SpetcialUpgrade;
namespace ui {
class Joystick;
}

class PlayerController : public SingletonBase<PlayerController>, public IUpgradeable, public IHeldDoctor, public IPlaceView {
 public:
  /// The intro hides the doctor until the taxi has brought him.
  static inline Event<> m_DisableCharacterTutorial;
  /// He gets out at this spot.
  static inline Event<const Object&> m_EnableCharacterTutorial;
  /// A purchase zone holds him while its camera flight lasts.
  static inline Event<> m_DisableMovement, m_EnableMovement;
  enum class ControlllStates { DoctorControll, MedicalStretcher, Tutorial };

  struct AnimatorSets {
    const OverrideSet* m_PuchMedicalStretcherAnim = nullptr;
    const OverrideSet* m_DefaultAnim = nullptr;
    const OverrideSet* m_MedicineHoldAnim = nullptr;
  };

  ui::Joystick* m_FloytingJoystick = nullptr;
  Mover* m_Mover = nullptr;
  StillReach* m_StillReach = nullptr;
  CollectMoney* m_CollectMoney = nullptr;
  CameraHolder* m_CameraHolder = nullptr;
  NavAgent* m_NavMeshAgent = nullptr;
  Animator* m_Animator = nullptr;
  AnimatorSets m_AnimatorSets;
  Object* m_MeshObject = nullptr;
  MedicineHolder* m_MedicineHolder = nullptr;
  PlayerHints* m_PlayerHints = nullptr;
  IGuideLine* m_DrawPath = nullptr;
  ParticleEmitter* m_SpawnParticals = nullptr;

  // For panels and camera flights: meanwhile the camera does not follow him either.
  void EnableMovement();
  void DisableMovement();
  bool IsMovementEnabled() const override { return !m_FollowCamera; }
  void ShowPlace(const Object& place, float seconds) override;
  bool IsInTutorial() const override { return m_ControllStates == ControlllStates::Tutorial; }

  ControlllStates State() const { return m_ControllStates; }
  bool IsPushingStretcher() const { return m_ControllStates == ControlllStates::MedicalStretcher; }
  void ActivateMedicalStretcherController(IPushable& stretcher);
  /// Lets go of the stretcher.
  void ActivateDoctorController();
  /// Hides him while the intro's taxi drives.
  void DisableObjectTutorial();
  /// Puts him down at the end of that drive.
  void EnableObject(const Object& spawnPoint);

  void CheckForUpgrades() override;
  void ActivateSpetcialUpgrade(const SpetcialUpgrade& upgrade);
  void DisableSpetcialUpgrade(const SpetcialUpgrade& upgrade);
  /// Picks the animator's set for what he is doing: pushing, carrying or neither.
  void SetAnimation();

  void OnCreate() override { defaultSets_ = m_AnimatorSets; }
  void OnEnable() override;
  void OnFirstFrame() override { CheckForUpgrades(); }
  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void AfkInterstitialController();
  void Walk();
  void PushStretcher();
  void ApplySpeed();

  ControlllStates m_ControllStates = ControlllStates::DoctorControll;
  IPushable* m_MedicalStretcherController = nullptr;
  bool m_FollowCamera = false;  ///< Despite its name, set while movement is disabled.
  AnimatorSets defaultSets_;
  float m_MovingSpeed = 3.75f;
  bool m_UsingSpetcialMovement = false;
  float m_NoActionTimer = 0;
  bool m_NoActionInterstitialActivated = false;
};

/// What tutorial steps ask about the doctor.
class PlayerTutorial : public Component {
 public:
  NavAgent* m_NavMeshAgent = nullptr;
  MedicineHolder* m_MedicineHolder = nullptr;

  bool PlayerHaveThisMedicine(MedicineType type) const;
  /// He is pushing a stretcher, or hidden in the intro.
  bool IsNavMeshDisable() const;
};

}  // namespace bedside

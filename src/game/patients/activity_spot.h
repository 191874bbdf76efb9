/// The places where patients sit, lie and wait, and the floor's registries of the optional ones.
#pragma once

#include <vector>

#include "engine/core/singleton.h"
#include "game/patients/patient_kinds.h"

namespace bedside {

class AiPatientController;
class Animator;
struct OverrideSet;

class AiPatientActivitie : public Component {
 public:
  enum class EnvironmentType { MedicineActivities, AdditionalActivities };

  static inline Event<AiPatientActivitie&> OnAdditionalAcitivitieActive;

  ActivitiesObjectEnum m_InteractiveObjectName{};
  EnvironmentType m_EnvironmentType = EnvironmentType::MedicineActivities;
  Object* m_StartInteractivePosition = nullptr;  ///< A child of the spot's own object.
  Object* m_WaitingPositionForUnusuableObject = nullptr;
  Object* m_ReceptSpotLabel = nullptr;       ///< Where the bubble stands while the patient lies here.
  Object* m_HardPacientParticals = nullptr;  ///< Optional.
  Animator* m_Animator = nullptr;            ///< The furniture's; optional. It gets the patient's triggers.
  /// The chair or bed that the patient uses, where it is an object of its own; optional. A purchase or a box may
  /// show it later than the spot.
  Object* m_Furniture = nullptr;
  /// The clips that fit this furniture, where those of the spot's kind do not.
  const OverrideSet* m_OwnAnimations = nullptr;
  /// A patient has walked here and begins.
  Event<> m_OnActivitieStart;

  void EnvironmentUsingStarts(AiPatientController& patient) { m_Aicontroller = &patient; }
  void EnvironmentUsingFinish() { m_Aicontroller = nullptr; }
  bool IsUsingEnvironment() const { return m_Aicontroller != nullptr; }
  /// Bought and unboxed: the spot and its furniture both stand in the room. Nobody is given a place before that.
  bool IsInPlace() const;
  /// In place, and nobody's.
  bool IsFree() const { return IsInPlace() && !IsUsingEnvironment(); }
  AiPatientController* ReturnAiController() const { return m_Aicontroller; }
  void ItemUsuable(bool unusable) { m_IsItemUnusable = unusable; }
  bool IsItemUnusuable() const { return m_IsItemUnusable; }

  Object& ReturnInteractivePosition() const { return *m_StartInteractivePosition; }
  Object* ReturnWaitingForUnusablePositionFix() const { return m_WaitingPositionForUnusuableObject; }
  Object* ReturnReceptLabelPosition() const { return m_ReceptSpotLabel; }
  Object* ReturnHardPacientParticals() const { return m_HardPacientParticals; }
  Animator* ReturnAnimator() const { return m_Animator; }
  ActivitiesObjectEnum ReturnObjectTypeName() const { return m_InteractiveObjectName; }
  EnvironmentType ReturnObjectType() const { return m_EnvironmentType; }

  void OnFirstFrame() override;

 private:
  AiPatientController* m_Aicontroller = nullptr;
  bool m_IsItemUnusable = false;
};

/// The first spot that is in place and that nobody uses, or null.
AiPatientActivitie* FirstFreeSpot(const std::vector<AiPatientActivitie*>& spots);

/// The seats to which the reception sends its visitors.
class AiPatientActivitiesManager : public SingletonBase<AiPatientActivitiesManager> {
 public:
  static bool IsLobbySeat(const AiPatientActivitie& spot);

  /// The first free one of that kind, or null.
  AiPatientActivitie* ReturnInteractiveObject(ActivitiesObjectEnum kind) const;
  void AddToListActivitie(AiPatientActivitie& spot);

  void OnEnable() override;

 private:
  std::vector<AiPatientActivitie*> seats_;
};

/// What a patient may do on the way out: toilets and cafe seats.
class AiPatientAdditionalActivities : public SingletonBase<AiPatientAdditionalActivities> {
 public:
  /// Any free one, usable or not; null when all are taken.
  AiPatientActivitie* ReturnAdditionalActivitie() const;
  void AddToListAdditionalActivitie(AiPatientActivitie& spot);

  void OnEnable() override;

 private:
  std::vector<AiPatientActivitie*> m_PatientRoomActivitie;
};

/// The way out for a patient who was given none.
class LeaveHospitalPositions : public Component {
 public:
  Object* m_LeavePosition = nullptr;

  Object* ReturnLeavePosition() const { return m_LeavePosition; }
};

/// On a toilet's spot: where a parent waits for the child.
class ToiletParentActivitie : public Component {
 public:
  AiPatientActivitie* m_ParentToiletActivitie = nullptr;

  AiPatientActivitie* ReturnParentToiletActivitie() const { return m_ParentToiletActivitie; }
};

}  // namespace bedside

/// The rehabilitation room: patients in casts wait on chairs, have the cast cut off on a bed, and are then sent to a
/// free training station, where they exercise, pay and go home.
#pragma once

#include <string>
#include <vector>

#include "game/rooms/room_manager.h"
#include "game/rooms/timed_station.h"
#include "game/rooms/treatment.h"

namespace bedside {

class Animator;
class ParticleEmitter;
class Recept;
class RebilitationStation;
class RebilitationTreatment;
struct OverrideSet;

class GypsumRebilitationManager final : public RoomManager<Component> {
 public:
  /// A training position: its spot and the station that stands there.
  struct RebilitiationPos {
    AiPatientActivitie* m_AiPatientActivitie = nullptr;
    RebilitationStation* m_Station = nullptr;
  };

  GypsumRebilitationManager()
      : RoomManager({.way = RoomDesign::Way::OutToIn,
                     .pick = RoomDesign::Pick::Unlocked,
                     .fallback = MedicineType::Scissors,
                     .hardChance = 0.5f}) {}

  std::vector<RebilitiationPos> m_RebilitationPositions;
  std::vector<AiPatientActivitie*> m_PacientDiagnozeZone;  ///< The cast-removal beds, in order of preference.
  std::vector<RebilitationTreatment*> m_RebilitationTreatment;
  Recept* m_Recep = nullptr;

  /// A bed patient is out of its cast: it goes on to a training station once one is free.
  void ActivateSpawnAfterHealhyPacient(AiPatientController& patient);
  /// The first bed that is bought and free.
  AiPatientActivitie* ReturnEmptyBed() const;
  /// A free training position, drawn at random among those that are bought.
  const RebilitiationPos* ReturnChairFreeAcitivieWaitingMedicine() const;

  void OnEnable() override;
  void OnFirstFrame() override;

 private:
  Routine FillDirectly(bool justOpened) override;
  Routine ActivateGypsumRemoveSpot(AiPatientController& patient);
  Routine SendToTraining(AiPatientController& patient);
  Routine WatchStation(AiPatientController& patient, RebilitationStation& station);
  Routine MoveIntoDiagnoze();
};

/// The base of the training stations: the manager opens one for a patient who has come to it, and its completion sets
/// the patient exercising while the station shrinks away. Each says what the exercise is.
class RebilitationStation : public TimedStation {
 public:
  AiPatientActivitie* m_PatientActivitie = nullptr;
  ParticleEmitter* m_HealhParticalSystem = nullptr;

 protected:
  RebilitationStation() : TimedStation(Rule::BySpeed) {}

  /// The patient has finished: it goes home healthy and pays. The station may be long gone by then.
  void Finish(AiPatientController& patient);
  /// An exercise done in place, for a while of real time, in the given clips; then `done` and Finish.
  void ExerciseInPlace(const OverrideSet* clips, std::function<void(AiPatientController&)> done);

 private:
  void CompleteService() final;
  virtual void Exercise(AiPatientController& patient) = 0;
};

/// Lifts a dumbbell.
class ArmRebilitation final : public RebilitationStation {
 public:
  const OverrideSet* m_ArmRebilitationAnim = nullptr;
  Animator* m_DumbbellAnimator = nullptr;  ///< Triggers "StartActivitie" and "EndActivitie".

  void ActivateArmRebilitation() { Open(); }

 private:
  void Exercise(AiPatientController& patient) override;
};

/// Walks between the bars while the belt under it carries it to the far end.
class LegRebilitation final : public RebilitationStation {
 public:
  const OverrideSet* m_LegRebilitationAnim = nullptr;
  Object* m_AiPatientHoldForAnim = nullptr;  ///< Carries the patient.
  Object* m_MovingDestination = nullptr;

  void ActivateLegRebilitation() { Open(); }

 private:
  void Exercise(AiPatientController& patient) override;
};

/// Stretches on a mat, in one of several poses; the only exercise that counts for the emergency call.
class YogaRebilitation final : public RebilitationStation {
 public:
  bool m_NotEmergencyPatient = false;
  std::vector<const OverrideSet*> m_ArmRebilitationAnim;

  void ActivateYogaRebilitation() { Open(); }

 private:
  void Exercise(AiPatientController& patient) override;
};

/// The bed where a cast is cut off. Once healed the patient stays, still on the bed, until its room finds it a
/// training station.
class RebilitationTreatment final : public Treatment {
 public:
  /// What an item shows on the bed when it lands, and the trigger that it fires on the bed's animator.
  struct MedicineAnimationList {
    MedicineType m_MedicineType{};
    Object* m_Object = nullptr;
    std::string m_AnimatorTrigger;
  };

  Animator* m_BedAnimator = nullptr;
  std::vector<MedicineAnimationList> m_MedicineAnimationList;

  void ActivatePacientTreatment() override;

 private:
  void OnItemLanded(Medicine& item) override;
  Routine LastHealhPacient() override;
};

}  // namespace bedside

/// The therapy rooms of the third floor. A patient is talked to on the couch, looked over at the sleep station or
/// scanned, until the bar is full, and then walks on: to the art or the music room if that is what it needs, or else
/// to one of the room's own places with a prescription, a therapy medicine chair, a sleeping bed or a bed of the scan
/// room. Some couch patients feel better at once and pay on the spot, and everybody scanned pays for the prescription
/// before getting up.
#pragma once

#include <functional>
#include <vector>

#include "game/rooms/room_manager.h"
#include "game/rooms/timed_station.h"
#include "game/rooms/treatment.h"

namespace bedside {

class Animator;
class ArtTherapyManager;
class CleaningBed;
class MusicTherapyManager;
class Label;
class NeedBedLabel;
class ParticleEmitter;
class Recept;
class TherapyStation;

/// Keeps the room's waiting chairs filled and sends the oldest patient to its station when asked.
class TherapyRoomManager : public RoomManager<Component> {
 public:
  TherapyRoomManager() : TherapyRoomManager({.settleSeconds = 2.7f}) {}

  /// Sends the oldest patient to the station's spot, and opens the station once it has settled there.
  void StartMoveIntoTherapyRoom(AiPatientActivitie& spot, TherapyStation& station);

 protected:
  explicit TherapyRoomManager(const RoomDesign& design) : RoomManager(design) {}
};

class SleepingRoomManager final : public TherapyRoomManager {
 public:
  SleepingRoomManager() : TherapyRoomManager({.settleSeconds = 4}) {}
};

/// Any kind of its list may come to be scanned, whether its medicine is unlocked yet or not.
class BrainScanRoomManager final : public TherapyRoomManager {
 public:
  BrainScanRoomManager() : TherapyRoomManager({.pick = RoomDesign::Pick::Any, .settleSeconds = 2}) {}
};

/// How one therapy station differs from the other.
struct TherapyDesign {
  float firstAskSeconds = 0;      ///< Real seconds from its first frame to asking for a patient.
  MedicineType placeKind{};       ///< The icon of the need label when every place is taken.
  float openAfterSeconds = 1;     ///< From the patient's arrival at its place to the place's treatment opening.
  bool placeOpensItself = false;  ///< The place's own clip opens its treatment once the patient lies down.
  bool placeMustBeClean = false;  ///< A place whose cleaning spot is active is dirty and is not given.
  float lookAgainSeconds = 0.5f;  ///< Between looks for a free place.
};

/// The base of the couch and the sleep station: the bar fills with time, whoever serves, while the patient plays its
/// special loop; then the patient is prescribed to and sent to the first free place, and the station asks again.
class TherapyStation : public TimedStation {
 public:
  std::vector<AiPatientActivitie*> m_WaitingMedicinePositions;  ///< The room's places: chairs or beds.
  std::vector<CleaningBed*> m_CleaningBeds;                     ///< Of each place, same order; optional.
  Recept* m_Recept = nullptr;
  AiPatientActivitie* m_PatientActivitie = nullptr;  ///< The couch, or the station's bed.
  TherapyRoomManager* m_TherapyRoomManager = nullptr;
  /// Where patients who need a record or a paint set go; without one they are treated here like the rest.
  MusicTherapyManager* m_MusicTherapyManager = nullptr;
  ArtTherapyManager* m_ArtTherapyManager = nullptr;
  Object* m_NeedBedLabelPosition = nullptr;

  void ActivateTherapy() {
    Settled();
    Open();
  }
  /// Asks the room for its next patient.
  void MovePatientToDiagnoze();
  /// The first place in order that is free (and clean, where that matters), reserved for the patient.
  AiPatientActivitie* ReturnChairFreeAcitivieWaitingMedicine(AiPatientController& patient);
  /// The need label is up: every place is taken.
  bool IsWaitingForPlace() const;

  void ActivateOperationEffect() override;
  void DisableOperationEffect() override;

  void OnCreate() override;
  void OnFirstFrame() override;

 protected:
  explicit TherapyStation(const TherapyDesign& design) : TimedStation(Rule::ByClock), design_(design) {}

  /// The one on the station's spot.
  AiPatientController& Patient() const;
  /// Sends the patient to the art or the music room if it needs one of them and the station has it, or else to one of
  /// its own places with a prescription.
  void SendOn(AiPatientController& patient);
  /// The patient's new place opens its treatment once it has settled there.
  Routine ActivateRecept(AiPatientController& patient);
  /// The patient has settled on the station, which opens next.
  virtual void Settled() {}
  /// The patient has just been given its prescription, and is still on the station.
  virtual void Prescribed(AiPatientController&) {}

 private:
  /// Waits, with the need label up, until `ask` gives a place, and then sends the patient there; the station asks for
  /// its next patient at once. A prescription, if any, is given first.
  Routine FindFreePlace(AiPatientController& patient, std::function<AiPatientActivitie*()> ask, MedicineType icon,
                        bool ownPlace);

  const TherapyDesign design_;
  Label* m_EmptyBed = nullptr;
  NeedBedLabel* m_EmptyBedLabel = nullptr;
};

/// The couch: after the talk three in ten patients who need therapy medicine feel better at once and pay the room;
/// everybody else is sent to a therapy medicine chair.
class TherapyDiagnoze final : public TherapyStation {
 public:
  TherapyDiagnoze() : TherapyStation({.firstAskSeconds = 0.25f, .placeKind = MedicineType::TherapyMedicine}) {}

  static constexpr float kHealedAtOnceChance = 0.3f;
  static constexpr int kHealedAtOncePays = 10;

  ParticleEmitter* m_HealhParticalSystem = nullptr;

 private:
  void CompleteService() override;
  void HealAtOnce(AiPatientController& patient);
};

/// The sleep station: every patient is sent to a clean sleeping bed.
class SleepingTherapy final : public TherapyStation {
 public:
  SleepingTherapy()
      : TherapyStation({.placeKind = MedicineType::SleepingPill, .openAfterSeconds = 4, .placeMustBeClean = true}) {}

 private:
  void CompleteService() override;
};

/// The scanner: the patient slides in, is scanned while the ring turns, pays the room for its prescription, and waits
/// in the scanner for a clean bed of the room, which opens its treatment by itself once the patient lies down.
class BrainScanTherapy final : public TherapyStation {
 public:
  BrainScanTherapy()
      : TherapyStation({.placeKind = MedicineType::Prescription,
                        .placeOpensItself = true,
                        .placeMustBeClean = true,
                        .lookAgainSeconds = 1}) {}

  Animator* m_Animator = nullptr;  ///< Of the scanner: "StartLoop", "WaitForFreeBed" and "EndActivitie".

  /// The ring turns while somebody serves.
  void ActivateOperationEffect() override;
  void DisableOperationEffect() override;

 private:
  void Settled() override;
  void CompleteService() override;
  void Prescribed(AiPatientController& patient) override;
};

/// A sleeping bed: the patient takes its pills, sleeps, gets up healed, pays and leaves the bed to be cleaned.
class SleepingPatientTreatment final : public Treatment {
 public:
  SleepingPatientTreatment() = default;

  CleaningBed* m_CleaningBed = nullptr;
  ParticleEmitter* m_ZParticalSystemHealh = nullptr;  ///< The sleep.
  Animator* m_Animator = nullptr;                     ///< Of the bed: "LoopActivitie" and "EndActivitie".

 private:
  Routine LastHealhPacient() override;
};

}  // namespace bedside

/// The art and music rooms of the third floor. The couch and the sleep station send them the patients who need to
/// paint or to listen to a record; these wait on the room's chairs until a therapy spot calls them, are looked over
/// there until the bar is full and given their prescription, and once its props have been brought they paint a
/// picture or listen to the record, pay and leave.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/model/model_asset.h"
#include "game/rooms/room_manager.h"
#include "game/rooms/timed_station.h"
#include "game/rooms/treatment.h"

namespace bedside {

class Animator;
class Model;
class Recept;
class TherapySpotStation;

/// The chairs of a room that only others fill; each of its spots calls the oldest patient when it is free.
class TherapySpotQueue : public RoomManager<Component> {
 public:
  /// Sends the oldest patient to the spot, and opens the station once it has settled there.
  void StartMoveIntoMusicTherapyRoom(AiPatientActivitie& spot, TherapySpotStation& station);

 protected:
  explicit TherapySpotQueue(float settleSeconds) : RoomManager({.spawns = false, .settleSeconds = settleSeconds}) {}
};

class ArtTherapyManager final : public TherapySpotQueue {
 public:
  ArtTherapyManager() : TherapySpotQueue(0.1f) {}
};

/// Its patients sit down and settle in before the record player is offered.
class MusicTherapyManager final : public TherapySpotQueue {
 public:
  MusicTherapyManager() : TherapySpotQueue(3) {}
};

/// A therapy spot's station: the bar fills with time, whoever serves; then the patient is given its prescription on
/// the spot and the spot's treatment opens. The treatment calls the next patient when it is done.
class TherapySpotStation : public TimedStation {
 public:
  Recept* m_Recept = nullptr;
  AiPatientActivitie* m_PatientActivitie = nullptr;  ///< The spot.
  Treatment* m_Treatment = nullptr;                  ///< Of the spot.
  TherapySpotQueue* m_TherapyManager = nullptr;

  void ActivateMusicTherapy() { Open(); }
  /// Asks the room for its next patient.
  void MovePatientToDiagnoze();
  /// Shown whether or not a patient is ready.

  void OnFirstFrame() override;

 protected:
  TherapySpotStation() : TimedStation(Rule::ByClock, StaffLabel::Always) {}

 private:
  void CompleteService() override;
};

class ArtTherapy final : public TherapySpotStation {};
class MusicTherapy final : public TherapySpotStation {};

/// The easel: a canvas and a paint set are put up as they are brought; then the patient paints one of the pictures
/// in three stages, pays and leaves, and the canvas is cleared before the next patient is called.
class ArtTherapyTreatment final : public Treatment {
 public:
  /// The stages of one picture, shown in turn on the canvas.
  struct Drawing {
    std::vector<ModelHandle> m_Sprites;  ///< At least three.
  };

  ArtTherapyTreatment() { m_PatientTreatmentType = PatientTreatmentType::Art; }

  std::vector<Drawing> m_Drawing;   ///< At least one.
  Model* m_SpriteRender = nullptr;  ///< The picture on the canvas.
  TherapySpotStation* m_ArtTherapyDiagnoze = nullptr;
  Object* m_PaintCanvasMovePosition = nullptr;
  Object* m_PaintSetMovePosition = nullptr;
  Object* m_PaintCanvas = nullptr;  ///< On the easel.
  Object* m_PaintSet = nullptr;     ///< On the table.
  Object* m_PaintPallet = nullptr;  ///< Hung on the easel while nobody paints.

  void ActivatePacientTreatment() override;
  /// Whoever hands the item over, it is recorded here too.
  Tween GiveMedicineToPacient(Medicine& item) override;

 private:
  const Object& LandingPoint(const Medicine& item) override;
  void OnItemLanded(Medicine& item) override;
  Routine LastHealhPacient() override;
};

/// The record player: one record is put on, the patient listens to it, pays and leaves, and the next is called.
class MusicTherapyTreatment final : public Treatment {
 public:
  MusicTherapyTreatment() : Treatment({.givesOnce = true}) { m_PatientTreatmentType = PatientTreatmentType::Music; }

  TherapySpotStation* m_MusicTherapy = nullptr;
  Object* m_VinylBlue = nullptr;  ///< On the turntable; it shows any record but the orange one.
  Object* m_VinylOrange = nullptr;
  Animator* m_Animator = nullptr;  ///< Of the record player: triggers "Start" and "End".

  void ActivatePacientTreatment() override;

 private:
  void OnItemLanded(Medicine& item) override;
  Routine LastHealhPacient() override;
};

}  // namespace bedside

/// The ambulance service: cars that queue along the street, and unload a patient whenever a first-aid slot is free.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "game/foundation/medicine_type.h"
#include "game/foundation/stretcher_type.h"
#include "game/foundation/worker_contracts.h"
#include "game/saving/saveable.h"

namespace bedside {

class AmbulanceCarManager;
class Animator;
class EmergencyPacientTakePlace;
class MedicalStretcherController;
class SplineFollower;

/// Free while its object is inactive.
class Ambulance : public Component {
 public:
  enum class AmbulanceStateController { Drive, SpawnPatient };

  static constexpr float kLength = 4.2f;
  // The gap that it leaves to the car ahead: in the queue, and where a stretcher must have room to roll out.
  static constexpr float kQueueGap = 1.2f;
  static constexpr float kUnloadingGap = 5;

  explicit Ambulance(AmbulanceCarManager& service) : service_(service) {}

  SplineFollower* m_SplineFollower = nullptr;
  Animator* m_Animator = nullptr;
  Object* m_MedicalStretcherSpawnPosition = nullptr;
  float m_MovingSpeed = 8;
  float m_PatientSpawnPosition = 0;  ///< The share of the route at which it unloads.

  bool IsAmbulanceFree() const { return !object().IsActiveSelf(); }
  /// Sends it out, from that share of the route.
  void SetActiveAmbulance(float share = 0);
  void DiActivateAmbulance() { object().SetActive(false); }
  /// One frame of its trip.
  void AmbulanceController();
  /// From its clip: the doors are open.
  void UnParrentMedicalStretcher();

 private:
  void Drive();
  /// How far it may drive before it has to stand.
  float RoomAhead() const;
  void ActivateSpawnCostumer();

  AmbulanceCarManager& service_;
  AmbulanceStateController m_AmbulanceStateController = AmbulanceStateController::Drive;
  MedicalStretcherController* stretcher_ = nullptr;
  bool m_IsPacientSpawned = false;
  float pace_ = 0;
};

/// Its object is the bay in which the stretchers are set down, and is inactive until the service is bought.
class AmbulanceCarManager : public Component, public IWorkerStats, public ISaveable {
 public:
  std::vector<Ambulance*> m_Ambulance;
  Ambulance* m_FirstTimeCars = nullptr;  ///< Drops into view at the purchase, and makes that one trip.
  Object* m_LeavePosition = nullptr;     ///< Where its patients go home.
  EmergencyPacientTakePlace* barrier = nullptr;
  std::vector<MedicineType> m_PinkMedicineTypes, m_PurpleMedicineTypes;

  void Upgrade() override;
  void StopAction() override {}
  void ActivateInGameStart() override;
  /// Sends out the free ambulances, one after another.
  void ActivateAmbulance();
  Ambulance* ReturnFreeAmbulance() const;

  const std::vector<MedicineType>& ReturnNeededMedicineList(MedicalStretcherType type) const {
    return type == MedicalStretcherType::Purple ? m_PurpleMedicineTypes : m_PinkMedicineTypes;
  }

  SaveState CaptureState() const override { return {{"IsPurchared", m_IsPurcharedWorker}}; }
  void RestoreState(const SaveState& state) override { state.Read("IsPurchared", m_IsPurcharedWorker); }

  void OnFrame() override;

 private:
  Routine Arrive();
  Routine Dispatch();

  bool m_IsPurcharedWorker = false;
  bool m_MoveTutorialCar = false;
  RoutineHandle m_SpawnCarEnum;
};

}  // namespace bedside

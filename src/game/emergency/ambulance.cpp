/*
 * Moves the cars along a spline and unloads patients from them. Each frame the manager steps its
 * cars, and a car in Drive advances as far as its stop and the traffic allow. At the stop it
 * claims a first-aid slot, puts a patient on a stretcher and stands until its clip rolls the
 * stretcher out into the bay. The end of that movement lowers the barrier and puts the car back in
 * Drive, so that it can leave.
 */
#include "game/emergency/ambulance.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/particle_emitter.h"
#include "engine/navigation/spline_follower.h"
#include "game/audio/sounds.h"
#include "game/effects/drop_in.h"
#include "game/emergency/bay_barrier.h"
#include "game/emergency/first_aid.h"
#include "game/emergency/stretcher.h"
#include "game/foundation/game_manager.h"
#include "game/items/medicine_manager.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/staff/first_of.h"

namespace bedside {
namespace {

constexpr float kAcceleration = 9;
constexpr float kArrived = 0.02f;

}  // namespace

void Ambulance::SetActiveAmbulance(float share) {
  object().SetActive(true);
  m_SplineFollower->SetShare(share);
  m_AmbulanceStateController = AmbulanceStateController::Drive;
  m_IsPacientSpawned = false;
  pace_ = 0;
}

void Ambulance::AmbulanceController() {
  if (!IsAmbulanceFree() && m_AmbulanceStateController == AmbulanceStateController::Drive) Drive();
}

void Ambulance::Drive() {
  const float toStop = (m_PatientSpawnPosition - m_SplineFollower->Share()) * m_SplineFollower->Length();
  // Once the patient is out, the stop no longer limits the car, only the traffic does. RoomAhead
  // is negative when the car ahead is closer than the gap, and the clamp to 0 keeps the square
  // root below valid.
  const float room = std::max(m_IsPacientSpawned ? RoomAhead() : std::min(RoomAhead(), toStop), 0.f);
  // The last term is the highest speed from which the car can still brake within the room it has.
  // With 2 units left it is sqrt(2 * 9 * 2) = 6, which is below the default top speed of 8.
  pace_ = std::min({m_MovingSpeed, pace_ + kAcceleration * Time::Delta(), std::sqrt(2 * kAcceleration * room)});
  // The car stays in Drive if nothing can be unloaded yet, so the attempt is repeated every frame
  // until it succeeds.
  if (!m_IsPacientSpawned && toStop < kArrived) {
    ActivateSpawnCostumer();
  } else {
    m_SplineFollower->Move(std::min(pace_ * Time::Delta(), room));
  }
}

float Ambulance::RoomAhead() const {
  const float length = m_SplineFollower->Length();
  float room = length;
  const auto heed = [&](const Ambulance& other) {
    const float share = other.m_SplineFollower->Share();
    const float ahead = (share - m_SplineFollower->Share()) * length;
    // Skips cars that are off the road or behind. It also skips this car itself, whose distance to
    // itself is 0.
    if (other.IsAmbulanceFree() || ahead <= 0) return;
    // Also true for a car that has passed the stop, as the difference is then negative. With a car
    // 12 units ahead the room is 12 - 4.2 - 5 = 2.8 near the bay, but 12 - 4.2 - 1.2 = 6.6 in the
    // queue.
    const bool nearBay = (m_PatientSpawnPosition - share) * length < kUnloadingGap;
    room = std::min(room, ahead - kLength - (nearBay ? kUnloadingGap : kQueueGap));
  };
  for (const Ambulance* other : service_.m_Ambulance) heed(*other);
  heed(*service_.m_FirstTimeCars);
  return room;
}

void Ambulance::ActivateSpawnCostumer() {
  if (service_.barrier->IsDown()) return;
  // A patient who is being introduced comes on an orange stretcher, and so waits for an orange slot.
  const DiagnozeZoneManager& slots = *DiagnozeZoneManager::Instance();
  // A reference, so the reset clears the game manager's own value. Without a free orange slot the
  // car settles for any other, and the introduction stays pending for a later one.
  std::optional<MedicineType>& introduced = GameManager::Instance()->m_SpawnFirstPatient;
  DiagnozeEmptyArea* slot =
      introduced ? slots.ReturnActivateEmptyDiagnozeZoneForAmbulance(MedicalStretcherType::Orange) : nullptr;
  if (slot) introduced.reset();
  if (!slot) slot = slots.ReturnActivateEmptyDiagnozeZoneForAmbulance();
  if (!slot) return;
  // Promises the slot while the stretcher is on its way, so that the next car cannot claim it too.
  slot->SetZoneState(false);

  const MedicalStretcherType type = slot->m_MedicalStretcherType;
  stretcher_ = &AiMedicalStretcherSpawner::Instance()->SpawnMedicalStretcher(type);
  stretcher_->object().SetParent(m_MedicalStretcherSpawnPosition);
  stretcher_->object().PlaceAt(*m_MedicalStretcherSpawnPosition);
  stretcher_->object().SetActive(true);

  AiPatientController& patient = AiPatientCharacterSpawner::Instance()->CreateCharacter();
  patient.OnActivateObject(*m_MedicalStretcherSpawnPosition, *service_.m_LeavePosition);
  patient.OnDeseaseActivateCharacter(
      MedicineManager::Instance()->ReturnRandomDiagnozeAreaDesease(service_.ReturnNeededMedicineList(type), type),
      DeseasesType::Hard);
  stretcher_->m_AiPatientActivitie->EnvironmentUsingStarts(patient);
  patient.SetInterenctiveEmergencyPatient(*stretcher_->m_AiPatientActivitie, false);

  // Leaving Drive is what holds the car still during the clip. The flag below stays set for the
  // rest of the trip, so the car does not stop here again when it drives on.
  m_AmbulanceStateController = AmbulanceStateController::SpawnPatient;
  m_IsPacientSpawned = true;
  m_Animator->SetTrigger("SpawnPatient");
  The::Sounds->siren.Play3D(object().Position());
}

void Ambulance::UnParrentMedicalStretcher() {
  constexpr float kRollOut = 2.6f, kRollSeconds = 0.6f, kHopHeight = 0.6f, kHopSeconds = 0.6f;
  Object& stretcher = stretcher_->object();
  const Object& bay = service_.object();
  stretcher.SetParent(nullptr);
  tween::Sequence()
      .SetTarget(stretcher)
      .Append(tween::Move(stretcher, stretcher.Position() - object().Forward() * kRollOut, kRollSeconds)
                  .SetEase(Ease::InOutSine))
      .Append(tween::Jump(stretcher, bay.Position(), kHopHeight, 1, kHopSeconds))
      .Join(tween::Rotate(stretcher, bay.Rotation(), kHopSeconds))
      .OnComplete([this] {
        stretcher_->Park();
        // By now the stretcher stands in the bay. Lowered earlier, the barrier could find the bay
        // clear and lift again at once.
        service_.barrier->ActivateAmbulanceStopCollider();
        stretcher_->ActivateEmergencySiren();
        stretcher_->ActivatePickUpPosition();
        m_AmbulanceStateController = AmbulanceStateController::Drive;
      });
}

void AmbulanceCarManager::Upgrade() {
  m_IsPurcharedWorker = true;
  if (object().IsActiveSelf()) return;
  object().SetActive(true);
  StartRoutine(Arrive());
}

Routine AmbulanceCarManager::Arrive() {
  constexpr float kLandingSeconds = 1;
  // Starts the car at its own stop, where the distance left is 0, so it tries to unload in the
  // first frame it is stepped. It is not stepped until m_MoveTutorialCar is set, after the
  // landing.
  m_FirstTimeCars->SetActiveAmbulance(m_FirstTimeCars->m_PatientSpawnPosition);
  DropIn(m_FirstTimeCars->object());
  PlayParticles("stars", m_FirstTimeCars->object().Position());
  co_await Seconds(kLandingSeconds);
  m_MoveTutorialCar = true;
  ActivateAmbulance();
}

void AmbulanceCarManager::ActivateInGameStart() {
  object().SetActive(true);
  ActivateAmbulance();
}

// Dispatch ends once no car is free, so this has to be called again for cars that return later. A
// call while it still runs changes nothing.
void AmbulanceCarManager::ActivateAmbulance() {
  if (!m_SpawnCarEnum.IsRunning()) m_SpawnCarEnum = StartRoutine(Dispatch());
}

// It looks again after every wait, so a car that comes back during the last one is not left standing.
Routine AmbulanceCarManager::Dispatch() {
  constexpr float kInterval = 5;
  while (Ambulance* car = ReturnFreeAmbulance()) {
    car->SetActiveAmbulance();
    co_await Seconds(kInterval);
  }
}

Ambulance* AmbulanceCarManager::ReturnFreeAmbulance() const {
  return FirstOf(m_Ambulance, [](const Ambulance& car) { return car.IsAmbulanceFree(); });
}

void AmbulanceCarManager::OnFrame() {
  if (m_MoveTutorialCar) m_FirstTimeCars->AmbulanceController();
  for (Ambulance* car : m_Ambulance) car->AmbulanceController();
}

}  // namespace bedside

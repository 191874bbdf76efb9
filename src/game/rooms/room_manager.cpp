#include "game/rooms/room_manager.h"

#include <algorithm>

#include "engine/core/random.h"
#include "game/foundation/game_manager.h"
#include "game/items/medicine_manager.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/patient_pool.h"
#include "game/rooms/elevator_doors.h"
#include "game/rooms/timed_station.h"

namespace bedside {

namespace {

/// Each entry keyed by a fresh draw, sorted by the keys.
std::vector<PatientType> Shuffled(const std::vector<PatientType>& kinds) {
  std::vector<std::pair<float, PatientType>> keyed;
  for (const PatientType& kind : kinds) keyed.emplace_back(Random::Value(), kind);
  std::ranges::stable_sort(keyed, {}, &std::pair<float, PatientType>::first);
  std::vector<PatientType> out;
  for (const auto& [key, kind] : keyed) out.push_back(kind);
  return out;
}

}  // namespace

template <class Host>
void RoomManager<Host>::OnCreate() {
  Host::OnCreate();
  const ElevatorOutInPositions& elevator = *ElevatorOutInPositions::Instance();
  const bool inToOut = design_.way == RoomDesign::Way::InToOut;
  if (!m_ClientSpawnPosition) m_ClientSpawnPosition = inToOut ? elevator.m_InMovePosition : elevator.m_OutMovePosition;
  if (!m_ClientLeavePosition) m_ClientLeavePosition = inToOut ? elevator.m_OutMovePosition : elevator.m_InMovePosition;
  // On a floor without an elevator, patients leave the way they came in.
  if (!m_ClientLeavePosition) m_ClientLeavePosition = m_ClientSpawnPosition;
}

template <class Host>
void RoomManager<Host>::OnFirstFrame() {
  Host::OnFirstFrame();
  ActivateSpawn();
}

template <class Host>
void RoomManager<Host>::ActivateSpawn() {
  if (design_.spawns && !spawning_.IsRunning()) spawning_ = this->StartRoutine(ActivateClients());
}

template <class Host>
int RoomManager<Host>::ReturnSpawnPatientCount() const {
  const int chairs = static_cast<int>(m_WaitingPositions.size());
  return design_.party == RoomDesign::Party::ParentAndChild ? chairs / 2 : chairs;
}

template <class Host>
AiPatientActivitie* RoomManager<Host>::ReturnChairFreeAcitivieWaiting() const {
  return FirstFreeSpot(m_WaitingPositions);
}

template <class Host>
AiPatientActivitie* RoomManager<Host>::ReturnChairFreeAcitivieWaiting(AiPatientController& patient) {
  AiPatientActivitie* chair = FirstFreeSpot(m_WaitingPositions);
  if (!chair) return nullptr;
  chair->EnvironmentUsingStarts(patient);
  m_SpawnedPatientList.push_back({&patient});
  return chair;
}

template <class Host>
void RoomManager<Host>::RemoveFromList(const AiPatientController& patient) {
  const auto entry = std::ranges::find(m_SpawnedPatientList, &patient, &PacientList::m_AiPatientController);
  if (entry != m_SpawnedPatientList.end()) m_SpawnedPatientList.erase(entry);
}

template <class Host>
PatientType RoomManager<Host>::ReturnDeseasesType() {
  using enum RoomDesign::Pick;
  const std::vector<PatientType> shuffled = Shuffled(m_DeseasesTypes);
  if (design_.pick == Any) return shuffled.front();

  std::optional<MedicineType>& introduced = GameManager::Instance()->m_IntriduceMedicineIndex;
  for (const PatientType& kind : shuffled) {
    if (design_.pick == IntroducedOrUnlocked && introduced == kind.m_MedicineType) {
      introduced.reset();
      return kind;
    }
    if (MedicineManager::Instance()->IsMedicine(kind.m_MedicineType)) return kind;
  }
  return design_.fallback ? PatientType{*design_.fallback} : m_DeseasesTypes.front();
}

template <class Host>
AiPatientController& RoomManager<Host>::Newcomer(PatientType kind) {
  AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
  patient.OnActivateObject(*m_ClientSpawnPosition, *m_ClientLeavePosition);
  if (design_.hardChance)
    kind.m_DeseasesType = Random::Value() < *design_.hardChance ? DeseasesType::Hard : DeseasesType::Simple;
  patient.OnDeseaseActivateCharacter(kind.m_MedicineType, kind.m_DeseasesType);
  return patient;
}

template <class Host>
PacientList RoomManager<Host>::Admit(AiPatientActivitie& spot, AiPatientActivitie* childSpot, bool startThere) {
  if (design_.party == RoomDesign::Party::Single) {
    AiPatientController& patient = Newcomer(ReturnDeseasesType());
    SendTo(patient, spot);
    return {&patient};
  }
  // The child is the patient; its parent leads it in, and it takes its own seat once the parent sits.
  AiPatientController& child = m_ChildSpawner();
  child.OnActivateObject(*m_ClientSpawnPosition, *m_ClientLeavePosition);
  const PatientType kind = ReturnDeseasesType();
  child.OnDeseaseActivateCharacter(kind.m_MedicineType, kind.m_DeseasesType);
  childSpot->EnvironmentUsingStarts(child);
  child.SetInteractiveChildObject(*childSpot);
  child.ResetTargetState(false);

  AiPatientController& parent = Newcomer({design_.parentNeeds});
  spot.EnvironmentUsingStarts(parent);
  parent.SetInteractiveWithChildObject(spot, child, startThere);
  return {&parent, &child};
}

template <class Host>
Routine RoomManager<Host>::ActivateClients() {
  const int capacity = ReturnSpawnPatientCount();
  if (m_SpawnedPatientList.empty()) co_await FillDirectly();
  while (std::ssize(m_SpawnedPatientList) < capacity) {
    co_await RealSeconds(m_ClientSpawnTime);
    // A family takes two chairs: the child the first free one, its parent the next.
    AiPatientActivitie* chair = FirstFreeSpot(m_WaitingPositions);
    AiPatientActivitie* childChair = nullptr;
    if (chair && design_.party == RoomDesign::Party::ParentAndChild) {
      childChair = std::exchange(chair, nullptr);
      for (AiPatientActivitie* each : m_WaitingPositions) {
        if (each != childChair && each->IsFree()) chair = each;
        if (chair) break;
      }
    }
    if (!chair) {
      // With someone seated, the next hand-over starts this again; with nobody, the chairs are not bought yet.
      if (m_SpawnedPatientList.empty()) continue;
      co_return;
    }
    m_SpawnedPatientList.push_back(Admit(*chair, childChair, true));
  }
}

template <class Host>
Routine RoomManager<Host>::HandOver(AiPatientActivitie& spot, AiPatientActivitie* childSpot,
                                    std::function<void()> open) {
  while (m_SpawnedPatientList.empty()) co_await Seconds(design_.askAgainSeconds);
  const PacientList party = m_SpawnedPatientList.front();
  m_SpawnedPatientList.erase(m_SpawnedPatientList.begin());

  AiPatientController& patient = *party.m_AiPatientController;
  if (AiPatientController* child = party.m_AiPatientChildController) {
    child->ReturnPacientActivitie()->EnvironmentUsingFinish();
    childSpot->EnvironmentUsingStarts(*child);
    child->SetInteractiveChildObject(*childSpot);
    child->ActivateEndActivitie();
    patient.ReturnPacientActivitie()->EnvironmentUsingFinish();
    spot.EnvironmentUsingStarts(patient);
    patient.SetInteractiveWithChildObject(spot, *child, false);
    patient.ActivateEndActivitie();
  } else {
    SendOn(patient, spot);
  }
  ActivateSpawn();
  co_await WatchArrival(party.m_AiPatientChildController ? *party.m_AiPatientChildController : patient,
                        std::move(open));
}

template <class Host>
Routine RoomManager<Host>::WatchArrival(const AiPatientController& patient, std::function<void()> open) {
  const Object& start = patient.ReturnPacientActivitie()->ReturnInteractivePosition();
  while (Distance(patient.object(), start) > design_.arrivalRadius) co_await NextFrame();
  co_await Seconds(design_.settleSeconds);
  open();
}

template class RoomManager<Component>;
template class RoomManager<TimedStation>;

}  // namespace bedside

/*
 * Brings patients into a room and passes them on from its chairs to its treatment places,
 * following the room's design. The arrival routine waits for the opening level, lets the room fill
 * its places directly if nobody is waiting, then seats parties up to capacity. A hand-over takes
 * the oldest party off the list, restarts the arrivals and opens the station once the patient has
 * come and settled. The list of waiting parties, oldest first, is the shared state: capacity is
 * measured against it.
 */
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
  // Only the keys are compared, so the kinds need no order of their own.
  std::ranges::stable_sort(keyed, {}, &std::pair<float, PatientType>::first);
  std::vector<PatientType> out;
  for (const auto& [key, kind] : keyed) out.push_back(kind);
  return out;
}

int Unlocked() { return GameManager::Instance()->m_HowMuchObjectUnlocked; }

/// The value of the last step that has been reached.
int AtUnlocked(const std::vector<RoomDesign::Step>& steps) {
  // Needs at least one step, and steps in rising order, since the last match wins. With value 2
  // from 0 unlocked and 4 from 5, three unlocked gives 2 and six gives 4.
  int value = steps.front().value;
  for (const RoomDesign::Step& step : steps) {
    if (Unlocked() >= step.fromUnlocked) value = step.value;
  }
  return value;
}

}  // namespace

template <class Host>
void RoomManager<Host>::OnCreate() {
  Host::OnCreate();
  // The elevator is looked up only if a position is missing; one that is already set is kept.
  if (!m_ClientSpawnPosition || !m_ClientLeavePosition) {
    const ElevatorOutInPositions& elevator = *ElevatorOutInPositions::Instance();
    const Object* in = elevator.m_InMovePosition;
    const Object* out = elevator.m_OutMovePosition;
    if (design_.way == RoomDesign::Way::OutToIn) std::swap(in, out);
    if (!m_ClientSpawnPosition) m_ClientSpawnPosition = in;
    if (!m_ClientLeavePosition) m_ClientLeavePosition = out;
  }
  // On a floor without an elevator, patients leave the way they came in.
  if (!m_ClientLeavePosition) m_ClientLeavePosition = m_ClientSpawnPosition;
}

template <class Host>
void RoomManager<Host>::OnFirstFrame() {
  Host::OnFirstFrame();
  if (design_.startsItself) ActivateSpawn();
}

template <class Host>
void RoomManager<Host>::ActivateSpawn() {
  // Can be called after every hand-over: a routine that is still running reads the list's size
  // again on each turn, so it notices the freed place itself.
  if (design_.spawns && !spawning_.IsRunning()) spawning_ = this->StartRoutine(ActivateClients());
}

template <class Host>
int RoomManager<Host>::ReturnSpawnPatientCount() const {
  if (!design_.size.empty() && AtUnlocked(design_.size) != RoomDesign::kAllChairs) return AtUnlocked(design_.size);
  const int chairs = static_cast<int>(m_WaitingPositions.size());
  // A family fills two chairs, so five chairs hold two families and the odd one is not counted.
  return design_.party == RoomDesign::Party::ParentAndChild ? chairs / 2 : chairs;
}

template <class Host>
int RoomManager<Host>::ReturnHowMuchHardPatientSpawn() const {
  return design_.hardQuota ? AtUnlocked(design_.hardQuota->count) : 0;
}

template <class Host>
AiPatientActivitie* RoomManager<Host>::ReturnChairFreeAcitivieWaiting() const {
  return FirstFreeSpot(m_WaitingPositions);
}

// Claims a chair for a patient who already exists and puts it at the back of the waiting list.
// Without a free chair it returns null and changes nothing.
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
  // Matches the party's main patient, which in a family is the parent; one who isn't listed is
  // ignored.
  const auto entry = std::ranges::find(m_SpawnedPatientList, &patient, &PacientList::m_AiPatientController);
  if (entry != m_SpawnedPatientList.end()) m_SpawnedPatientList.erase(entry);
}

template <class Host>
PatientType RoomManager<Host>::ReturnDeseasesType() {
  using enum RoomDesign::Pick;
  if (design_.pick == SimpleDisease) return {MedicineManager::Instance()->ReturnSimpleDeasease()};
  const std::vector<PatientType> shuffled = Shuffled(m_DeseasesTypes);
  // Reads the first entry, so the room must have at least one kind.
  if (design_.pick == Any) return shuffled.front();

  std::optional<MedicineType>& introduced = GameManager::Instance()->m_IntriduceMedicineIndex;
  for (const PatientType& kind : shuffled) {
    // The introduced medicine passes without being unlocked, but only once, as the request is
    // cleared here. An unlocked kind that comes earlier in the shuffle is taken first, and the
    // request then stays for a later draw.
    if (design_.pick == IntroducedOrUnlocked && introduced == kind.m_MedicineType) {
      introduced.reset();
      return kind;
    }
    if (MedicineManager::Instance()->IsMedicine(kind.m_MedicineType)) return kind;
  }
  return design_.fallback ? PatientType{*design_.fallback} : m_DeseasesTypes.front();
}

template <class Host>
AiPatientController& RoomManager<Host>::Arrive(const Object& from) {
  AiPatientController& patient = AiPatientCharacterSpawner::Instance()->SpawnAiCharacter();
  patient.OnActivateObject(from, *m_ClientLeavePosition);
  return patient;
}

template <class Host>
void RoomManager<Host>::FallIll(AiPatientController& patient, PatientType kind, bool byQuota) {
  // A set chance replaces the severity that came with the kind; the quota below can still raise it
  // to Hard.
  if (design_.hardChance)
    kind.m_DeseasesType = Random::Value() < *design_.hardChance ? DeseasesType::Hard : DeseasesType::Simple;
  // The random draw comes last, so it is made only while the quota has room. With a quota of 2 and
  // two already counted, no more are made Hard here until a later step raises the number.
  if (const std::optional<RoomDesign::HardQuota>& quota = design_.hardQuota;
      byQuota && quota && kind.m_MedicineType == quota->medicine &&
      ReturnHowMuchHardPatientSpawn() != m_HowMuchSpawnedHardPatient && Random::Value() <= quota->chance) {
    kind.m_DeseasesType = DeseasesType::Hard;
    ++m_HowMuchSpawnedHardPatient;
  }
  patient.OnDeseaseActivateCharacter(kind.m_MedicineType, kind.m_DeseasesType);
}

template <class Host>
PacientList RoomManager<Host>::Admit(AiPatientActivitie& spot, AiPatientActivitie* childSpot, bool startThere,
                                     const Object* from) {
  // Direct admissions stay outside the hard quota and are not put on the waiting list; the caller
  // gets the party back.
  return AdmitParty(spot, childSpot, startThere, from ? *from : *m_ClientSpawnPosition, false);
}

template <class Host>
PacientList RoomManager<Host>::AdmitParty(AiPatientActivitie& spot, AiPatientActivitie* childSpot, bool startThere,
                                          const Object& from, bool byQuota) {
  if (design_.party == RoomDesign::Party::Single) {
    // A room's own kinds are drawn before the pool picks the patient; a simple disease after.
    const bool drawnLater = design_.pick == RoomDesign::Pick::SimpleDisease;
    const std::optional<PatientType> kind = drawnLater ? std::nullopt : std::optional(ReturnDeseasesType());
    AiPatientController& patient = Arrive(from);
    FallIll(patient, kind ? *kind : ReturnDeseasesType(), byQuota);
    SendTo(patient, spot);
    return {&patient};
  }
  // The child is the patient; its parent leads it in, and it takes its own seat once the parent sits.
  AiPatientController& child = m_ChildSpawner();
  // From here on a family is assumed: the child spawner must be set and childSpot must not be
  // null.
  child.OnActivateObject(from, *m_ClientLeavePosition);
  const PatientType kind = ReturnDeseasesType();
  child.OnDeseaseActivateCharacter(kind.m_MedicineType, kind.m_DeseasesType);
  childSpot->EnvironmentUsingStarts(child);
  child.SetInteractiveChildObject(*childSpot);
  child.ResetTargetState(false);

  AiPatientController& parent = Arrive(from);
  // Only the parent goes through the severity rules; the child keeps the severity that its kind
  // was drawn with.
  FallIll(parent, {design_.parentNeeds}, byQuota);
  spot.EnvironmentUsingStarts(parent);
  parent.SetInteractiveWithChildObject(spot, child, startThere);
  return {&parent, &child};
}

template <class Host>
Routine RoomManager<Host>::ActivateClients() {
  // Taken before the wait, so it tells whether the room opened during this run: with opensAt 10, a
  // start at 8 unlocked gives true and a start at 12 gives false.
  const bool justOpened = design_.opensAt > 0 && Unlocked() < design_.opensAt;
  while (design_.opensAt > 0 && Unlocked() < design_.opensAt) co_await NextFrame();
  // Fixed for the whole run; a step reached later counts from the next start.
  const int capacity = ReturnSpawnPatientCount();
  if (m_SpawnedPatientList.empty()) co_await FillDirectly(justOpened);
  while (std::ssize(m_SpawnedPatientList) < capacity) {
    co_await RealSeconds(m_ClientSpawnTime);
    // A family takes two chairs: the child the first free one, its parent the next.
    AiPatientActivitie* chair = FirstFreeSpot(m_WaitingPositions);
    AiPatientActivitie* childChair = nullptr;
    if (chair && design_.party == RoomDesign::Party::ParentAndChild) {
      // The exchange empties chair, so it stays null unless a second free one is found. With
      // chairs 0 and 3 free, the child gets 0 and the parent 3; with one free, the family doesn't
      // come in.
      childChair = std::exchange(chair, nullptr);
      for (AiPatientActivitie* each : m_WaitingPositions) {
        if (each != childChair && each->IsFree()) chair = each;
        if (chair) break;
      }
    }
    // Tries again after another full spawn interval, as the loop starts with that wait.
    if (!chair && design_.waitsForChair) continue;
    if (!chair) {
      // With someone seated, the next hand-over starts this again; with nobody, the chairs are not bought yet.
      if (m_SpawnedPatientList.empty()) continue;
      co_return;
    }
    m_SpawnedPatientList.push_back(AdmitParty(*chair, childChair, true, *m_ClientSpawnPosition, true));
  }
}

template <class Host>
Routine RoomManager<Host>::HandOver(AiPatientActivitie& spot, AiPatientActivitie* childSpot,
                                    std::function<void()> open) {
  while (m_SpawnedPatientList.empty()) co_await Seconds(design_.askAgainSeconds);
  const PacientList party = SendOldestOn(spot, childSpot);
  // The party has left the list by now, so the arrivals find the room below capacity instead of
  // ending at once.
  ActivateSpawn();
  co_await WatchArrival(
      party.m_AiPatientChildController ? *party.m_AiPatientChildController : *party.m_AiPatientController,
      std::move(open));
}

template <class Host>
PacientList RoomManager<Host>::SendOldestOn(AiPatientActivitie& spot, AiPatientActivitie* childSpot) {
  // A copy, because the erase would leave a reference pointing at the next party. The list must
  // not be empty, and a family needs childSpot.
  const PacientList party = m_SpawnedPatientList.front();
  m_SpawnedPatientList.erase(m_SpawnedPatientList.begin());
  if (AiPatientController* child = party.m_AiPatientChildController) {
    SendFamilyOn(*party.m_AiPatientController, *child, spot, *childSpot);
  } else {
    SendOn(*party.m_AiPatientController, spot);
  }
  return party;
}

template <class Host>
Routine RoomManager<Host>::WatchArrival(const AiPatientController& patient, std::function<void()> open) {
  // The patient must already have been sent to its spot, since the position to watch is read from
  // there once.
  const Object& start = patient.ReturnPacientActivitie()->ReturnInteractivePosition();
  while (Distance(patient.object(), start) > design_.arrivalRadius) co_await NextFrame();
  // Counted from coming within the radius; the prosthesis room, with 4 here, opens its station
  // four seconds after that.
  co_await Seconds(design_.settleSeconds);
  open();
}

// The bodies are visible only here, so a room on another host type needs its own line or it won't
// link.
template class RoomManager<Component>;
template class RoomManager<TimedStation>;

}  // namespace bedside

/*
 * Optional spots announce themselves through a static event on their first frame, and two
 * registries listen for it. IsLobbySeat splits them, so a spot lands in one registry and not in
 * the other. Both must be enabled before that frame, since the event is not repeated. Whether a
 * spot is free is asked at each search, so furniture may appear after its spot has registered.
 */
#include "game/patients/activity_spot.h"

#include "engine/core/random.h"

namespace bedside {

void AiPatientActivitie::OnFirstFrame() {
  if (m_EnvironmentType == EnvironmentType::AdditionalActivities) OnAdditionalAcitivitieActive(*this);
}

bool AiPatientActivitie::IsInPlace() const { return object().IsActive() && (!m_Furniture || m_Furniture->IsActive()); }

AiPatientActivitie* FirstFreeSpot(const std::vector<AiPatientActivitie*>& spots) {
  const auto found = std::ranges::find_if(spots, &AiPatientActivitie::IsFree);
  return found == spots.end() ? nullptr : *found;
}

bool AiPatientActivitiesManager::IsLobbySeat(const AiPatientActivitie& spot) {
  return DescriptorOf(spot.m_InteractiveObjectName).lobbySeat;
}

// Seats are tried in the order they registered. Kinds marked offeredUsableOnly pass over an
// unusable seat and search on; for the others it is returned like any free one.
AiPatientActivitie* AiPatientActivitiesManager::ReturnInteractiveObject(ActivitiesObjectEnum kind) const {
  for (AiPatientActivitie* seat : seats_) {
    if (seat->m_InteractiveObjectName != kind || !seat->IsFree()) continue;
    if (!DescriptorOf(kind).offeredUsableOnly || !seat->IsItemUnusuable()) return seat;
  }
  return nullptr;
}

void AiPatientActivitiesManager::AddToListActivitie(AiPatientActivitie& spot) {
  if (IsLobbySeat(spot)) seats_.push_back(&spot);
}

void AiPatientActivitiesManager::OnEnable() {
  Listen(AiPatientActivitie::OnAdditionalAcitivitieActive, &AiPatientActivitiesManager::AddToListActivitie);
}

AiPatientActivitie* AiPatientAdditionalActivities::ReturnAdditionalActivitie() const {
  // A copy, so the shuffle leaves the registry's order alone. The first free spot of a shuffled
  // list is a random choice among the free ones.
  std::vector<AiPatientActivitie*> spots = m_PatientRoomActivitie;
  Random::Shuffle(spots);
  return FirstFreeSpot(spots);
}

void AiPatientAdditionalActivities::AddToListAdditionalActivitie(AiPatientActivitie& spot) {
  // The reception stalls without its seats.
  if (!AiPatientActivitiesManager::IsLobbySeat(spot)) m_PatientRoomActivitie.push_back(&spot);
}

void AiPatientAdditionalActivities::OnEnable() {
  Listen(AiPatientActivitie::OnAdditionalAcitivitieActive,
         &AiPatientAdditionalActivities::AddToListAdditionalActivitie);
}

}  // namespace bedside

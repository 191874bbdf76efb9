/*
 * Carries a delivery from the mother's arrival in bed to two departing stretchers. SetRecept holds
 * her until she has a ward bed and a blanket, then opens the treatment and tells the station the
 * blanket's kind. CompleteService later starts CheckFreeBeds, which passes that kind on to newborn
 * and mother, and empties the bed only when both stretchers have been taken. The waits are
 * routines that look again every frame.
 */
#include "game/rooms/births.h"

#include "engine/core/random.h"
#include "game/foundation/game_manager.h"
#include "game/hud/label.h"
#include "game/hud/label_manager.h"
#include "game/items/medicine_manager.h"
#include "game/patients/activity_spot.h"
#include "game/patients/patient.h"
#include "game/patients/recipe_table.h"
#include "game/rooms/bed_manager.h"
#include "game/rooms/bedside_devices.h"
#include "game/rooms/mothers.h"
#include "game/rooms/place_view.h"
#include "game/rooms/room_labels.h"
#include "game/rooms/stretcher_contract.h"

namespace bedside {

// An inactive newborn counts as free. The caller must activate the one it gets before asking
// again, or it would be given the same one twice.
AiPatientController& AiBornChildCharacterSpawner::CreateCharacter() {
  for (AiPatientController* newborn : m_AiControllerList) {
    if (!newborn->object().IsActive()) return *newborn;
  }
  const size_t kind = static_cast<size_t>(Random::Range(0, static_cast<int>(m_AiPatientController.size())));
  return *m_AiControllerList.emplace_back(&m_AiPatientController[kind]());
}

void AiBornChildCharacterSpawner::OnCreate() {
  for (const auto& make : m_AiPatientController) m_AiControllerList.push_back(&make());
}

SaveState FirstPatientPickChildBorn::CaptureState() const {
  return {{FIRST_CHILD_PICK, m_FirstChildPick}, {FIRST_WOMEN_PICK, m_FirstWomenPick}};
}

void FirstPatientPickChildBorn::RestoreState(const SaveState& state) {
  state.Read(FIRST_CHILD_PICK, m_FirstChildPick);
  state.Read(FIRST_WOMEN_PICK, m_FirstWomenPick);
}

void FirstPatientPickChildBorn::Show(const Object& target, bool& shown) {
  if (shown) return;
  // The flag belongs to the caller's member and is set and saved before the camera moves. Without
  // a place view the first time is still used up.
  shown = true;
  SaveOne(*this);
  if (m_PlaceView) m_PlaceView->ShowPlace(target, kLookSeconds);
}

void ChildBirthOperation::CompleteService() {
  EndOperation();
  AiPatientController& mother = *Patient();
  PayHere(mother.ReturnCost());
  mother.ChangeSkinAfterDiagnoze();
  // The rest runs on as a routine, since it has to wait for the stretchers.
  StartRoutine(CheckFreeBeds());
}

Routine ChildBirthOperation::CheckFreeBeds() {
  AiPatientController& mother = *Patient();
  AiPatientController& newborn = m_BornChildCharacterSpawner->SpawnAiCharacter();
  newborn.OnActivateObject(*m_ChildBornSpawnPosition, *m_ChildBornSpawnPosition);
  newborn.OnChildBornDeseaseActivateCharacter(m_MedicineType, DeseasesType::Simple, mother.ReturnSkinType());
  newborn.SetMedicineType(MedicineType::MilkBottle);
  newborn_ = &LiftOntoStretcher(newborn, MedicalStretcherType::ChildBirth, *m_ChildBornStretcherSpawnPosition,
                                ActivitiesObjectEnum::BornChildBed);
  co_await Seconds(kMotherAfterSeconds);

  mother.SetChildBornMedicine(m_MedicineType);
  mother.SetMedicineType(MedicineType::CrystalPill);
  m_PaTientActivitie->EnvironmentUsingFinish();
  mother_ = &LiftOntoStretcher(mother, MedicalStretcherType::Orange, *m_MedicalStretcherSpawnPosition,
                               ActivitiesObjectEnum::WomenPatientRoomActivitie);

  // Looked at every frame, as a push may be over between two looks a second apart.
  bool newbornTaken = false, motherTaken = false;
  // Each flag stays true once set, so the two stretchers may go in either order and frames apart.
  while (!newbornTaken || !motherTaken) {
    newbornTaken = newbornTaken || newborn_->IsPacientPick();
    motherTaken = motherTaken || mother_->IsPacientPick();
    if (m_FirstPatientPickChildBorn) {
      // Called on every frame until both are gone; Show ignores the repeats.
      if (newbornTaken) m_FirstPatientPickChildBorn->ShowChildBed();
      if (motherTaken) m_FirstPatientPickChildBorn->ShowWomenBed();
    }
    // Skipped once both are taken, so the bed is freed in that same frame.
    if (!newbornTaken || !motherTaken) co_await NextFrame();
  }
  newborn_ = mother_ = nullptr;
  m_EmptyChildBirthBed->ActivateEmptyBed();
  DisableObject();
}

void EmptyChildBirdBed::OnCreate() {
  m_EmptyBed = &TakeHiddenLabel(m_LabelEmtyBedEnum);
  m_EmptyBedLabel = m_EmptyBed->object().Get<NeedBedLabel>();
}

void EmptyChildBirdBed::MovedIn(AiPatientController& patient) { StartRoutine(SetRecept(patient)); }

// The label doubles as the record of the waiting: it is shown when a bed or a blanket is lacking,
// and hidden when both are found.
bool EmptyChildBirdBed::IsWaitingForBed() const { return m_EmptyBed->IsShown(); }

void EmptyChildBirdBed::ShowNeed() {
  // Makes the call harmless on every frame of a wait.
  if (m_EmptyBed->IsShown()) return;
  m_EmptyBed->LabelActivation(*m_NeedBedLabelPosition);
  if (m_EmptyBedLabel) m_EmptyBedLabel->ActivateIconSprite(MedicineType::Blanket);
}

Routine EmptyChildBirdBed::SetRecept(AiPatientController& patient) {
  // The ward bed is hers before any blanket is drawn, and stays hers while she waits for one.
  while (!PatientBedManager::Instance()->IsEmptyBadOperation()) {
    ShowNeed();
    co_await NextFrame();
  }
  ChildBirthManager& blankets = *ChildBirthManager::Instance();
  const PacientTreatmentRecept* recipe = nullptr;
  // Asks for a recipe whose blanket is not in use, and gets null while there is none. The bed
  // promised above is kept during this wait.
  while (!(recipe = m_Recept->ReturnChildRecept([&](MedicineType kind) { return blankets.IsBlanketUsed(kind); }))) {
    ShowNeed();
    co_await NextFrame();
  }
  const MedicineType blanket = recipe->m_Medicine.front().m_MedicineType;
  // Booked with no wait since the check, so no other bed's routine can draw the same colour in
  // between.
  blankets.AddBlanket(blanket);
  if (m_EmptyBed->IsShown()) m_EmptyBed->DisableLabel();
  SwitchMonitors(true);
  patient.SetRecept(*recipe);
  patient.FollowRecept(false);
  patient.SetPositionLabel(m_AiPatientActivitie->m_ReceptSpotLabel->Position());
  // The station must know the blanket before the treatment opens, as newborn and mother are both
  // given this kind after the delivery.
  m_ChildBirthOperation->SetChildMedicineType(blanket);
  m_OperationTreatment->ActivatePacientTreatment();
}

}  // namespace bedside

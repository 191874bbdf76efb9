#include "game/guidance/tutorial_steps.h"

#include "game/items/medicine_holder.h"
#include "game/items/pick_up_position.h"
#include "game/items/shelf.h"
#include "game/player/player_controller.h"
#include "game/rooms/office.h"

namespace bedside {

// The player may have examined somebody while the step was still on its way.
bool TutorialArrowClientCheck::IsReady() {
  return m_DoctorDiagnozeManager->IsPacientReadyForDiagnoze() || IsActionDone();
}

bool TutorialArrowClientCheck::IsActionDone() { return m_DoctorDiagnozeManager->IsFirstClient(); }

void TutorialArrowClientCheck::ShowDone() {
  TutorialStep::ShowDone();
  m_DisableObject();
}

bool TutorialArrowClientFirstMedicinePick::IsActionDone() { return m_MedicineStack->ReturnIsNeededMedicine(); }

void BinDetour::OnFrame() {
  const Medicine* item = source->MedicinePickUp();
  const MedicineHolder& hands = *PlayerController::Instance()->m_MedicineHolder;
  const bool isBlocked = item && !hands.HasRoomFor(*item) && !hands.IsHolderHaveThisMedicine(source->ReturnType());
  object().SetPosition(Flat((isBlocked ? *binPad : source->object()).Position()));
}

bool TutorialPlayerHaveMedicine::IsReadyForTutorialActivation() {
  return source || m_PlayerTutorial->PlayerHaveThisMedicine(m_MedicineType);
}

void TutorialPlayerHaveMedicine::OnFrame() {
  if (!source) return;
  const bool has_it = m_PlayerTutorial->PlayerHaveThisMedicine(m_MedicineType);
  object().SetPosition(Flat((has_it ? *machine_spot : source->object()).Position()));
}

}  // namespace bedside
